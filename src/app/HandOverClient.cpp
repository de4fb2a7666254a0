#include "app/HandOverClient.h"

#include "app/HandOverServer.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace HandOverClient {

bool Send(const QString& socketPath, const QString& path, int timeoutMs)
{
    const QByteArray message = HandOverServer::Message(path);
    if (socketPath.isEmpty() || HandOverServer::PathOf(message).isEmpty())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))
        || !HandOverServer::PeerIsThisUser(socket.socketDescriptor()))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 16) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    answer += socket.readAll();
    return answer.startsWith("OK\n");
}

} // namespace HandOverClient
