#pragma once

#include <QString>

// The second start's side of HandOverServer.
namespace HandOverClient {

// Hands the absolute path to the copy listening on socketPath. True when that copy
// took it; false when nobody listens there, it runs as another user, refused the
// message or did not answer within timeoutMs.
bool Send(const QString& socketPath, const QString& path, int timeoutMs = 5000);

} // namespace HandOverClient
