#pragma once

#include <QString>

// The version label of the configuration page and the settings file's version line.
inline QString VersionLabel()
{
    return QStringLiteral("V 2.7");
}
