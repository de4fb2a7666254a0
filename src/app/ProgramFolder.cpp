#include "app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace ProgramFolder {

QString WithTrailingSlash(const QString& folder)
{
    if (folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

QString DesktopEntryName()
{
    return QStringLiteral("es.tarvox.Tarvox.desktop");
}

static QString Ensure(const QString& folder, QString* error)
{
    const QString absolute = QDir(folder).absolutePath();
    if (!QDir().mkpath(absolute)) {
        if (error)
            *error = QStringLiteral("No se ha podido crear la carpeta del programa %1").arg(absolute);
        return {};
    }
    return WithTrailingSlash(absolute);
}

bool IsInstalled(const QString& executableFolder)
{
    return QFileInfo::exists(executableFolder + QStringLiteral("/../share/applications/") + DesktopEntryName());
}

QString Resolve(const QString& explicitFolder, const QString& executableFolder, QString* error)
{
    if (!explicitFolder.isEmpty())
        return Ensure(explicitFolder, error);
    const QString fromEnvironment = qEnvironmentVariable("TARVOX_DIR");
    if (!fromEnvironment.isEmpty())
        return Ensure(fromEnvironment, error);
    if (!executableFolder.isEmpty() && !IsInstalled(executableFolder)
        && ::access(QFile::encodeName(executableFolder).constData(), W_OK) == 0)
        return WithTrailingSlash(QDir(executableFolder).absolutePath());
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return Ensure(dataHome + QStringLiteral("/tarvox"), error);
}

QString TakeDirOption(QStringList& args, bool* missingValue)
{
    if (missingValue)
        *missingValue = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--dir") {
            if (i + 1 >= args.size()) {
                if (missingValue)
                    *missingValue = true;
                args.removeAt(i);
                return {};
            }
            const QString value = args.at(i + 1);
            args.remove(i, 2);
            return value;
        }
        if (arg.startsWith(u"--dir=")) {
            const QString value = arg.mid(6);
            args.removeAt(i);
            if (value.isEmpty() && missingValue)
                *missingValue = true;
            return value;
        }
        if (arg == u"--")
            break;
    }
    return {};
}

} // namespace ProgramFolder
