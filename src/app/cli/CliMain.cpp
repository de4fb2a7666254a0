#include "app/ProgramFolder.h"
#include "app/Version.h"
#include "app/cli/CliCommand.h"

#include <QCoreApplication>
#include <QStringConverter>

#include <algorithm>
#include <cstdio>

namespace {

QList<CliCommandEntry>& Commands()
{
    static QList<CliCommandEntry> commands;
    return commands;
}

void PrintUsage(QTextStream& stream)
{
    stream << "Uso: tarvox-cli [--dir CARPETA] ORDEN [argumentos]\n"
           << "     tarvox-cli --version\n\nÓrdenes:\n";
    QList<CliCommandEntry> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommandEntry& a, const CliCommandEntry& b) { return a.name < b.name; });
    for (const CliCommandEntry& command : sorted)
        stream << "  " << command.usage << '\n';
}

} // namespace

CliRegistrar::CliRegistrar(const char* name, const char* usage, CliHandler handler)
{
    Commands().append({QString::fromUtf8(name), QString::fromUtf8(usage), handler});
}

const QList<CliCommandEntry>& RegisteredCliCommands()
{
    return Commands();
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = QCoreApplication::arguments();
    bool missingDir = false;
    const QString dir = ProgramFolder::TakeDirOption(args, &missingDir);
    if (missingDir) {
        err << "Falta la carpeta tras --dir\n";
        return CliUsage;
    }
    args.removeFirst();
    if (args.isEmpty()) {
        PrintUsage(err);
        return CliUsage;
    }
    const QString name = args.takeFirst();
    if (name == u"--version") {
        out << "Tarvox " << VersionLabel() << '\n';
        return CliOk;
    }
    if (name == u"--help" || name == u"-h") {
        PrintUsage(out);
        return CliOk;
    }
    CliContext context{dir.isEmpty() ? QString() : ProgramFolder::WithTrailingSlash(dir), out, err};
    for (const CliCommandEntry& command : Commands()) {
        if (command.name == name) {
            const int code = command.handler(context, args);
            out.flush();
            err.flush();
            return code;
        }
    }
    err << "Orden desconocida: " << name << "\n\n";
    PrintUsage(err);
    return CliUsage;
}
