/*
 * Reduces the command line to a folder and at most one contest file, returning at the first
 * mistake with error set. TakeDirOption has to run before the loop, which would refuse a remaining
 * --dir as an unknown option.
 */
#include "app/StartArguments.h"

#include "app/ProgramFolder.h"

#include <QDir>

QString StartArguments::Usage()
{
    return QStringLiteral("Uso: tarvox [--dir CARPETA] [FICHERO.tvx2]");
}

StartArguments StartArguments::Parse(QStringList args, const QString& workingFolder)
{
    StartArguments result;
    bool missingDir = false;
    result.folder = ProgramFolder::TakeDirOption(args, &missingDir);
    if (missingDir) {
        result.error = QStringLiteral("Falta la carpeta tras --dir");
        return result;
    }
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // Only the first "--" is dropped; a second one counts as a file name.
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // Qt's own options (-platform, -style ...) are gone by now: anything else that
        // looks like an option is a mistake, not a file name.
        if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            result.error = QStringLiteral("Opción desconocida: %1\r%2").arg(arg, Usage());
            return result;
        }
        // A lone "-" also gets here, as a file name.
        files << arg;
    }
    if (files.size() > 1) {
        result.error = QStringLiteral("Solo se puede abrir un fichero de concurso cada vez.\r%1").arg(Usage());
        return result;
    }
    if (!files.isEmpty()) {
        // An empty name would resolve to the working folder itself.
        if (files.first().isEmpty()) {
            result.error = Usage();
            return result;
        }
        // "../a.tvx2" started from "/home/log" becomes "/home/a.tvx2".
        result.contestFile = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(files.first()));
    }
    return result;
}
