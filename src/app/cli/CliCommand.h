#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// What every tarvox-cli subcommand receives. Output is UTF-8; errors are written in
// Spanish to err.
struct CliContext
{
    QString programFolder;     // from --dir, with trailing "/"; empty when not given
    QTextStream& out;
    QTextStream& err;
};

// Exit codes shared by all subcommands.
enum CliExit : int { CliOk = 0, CliFailure = 1, CliUsage = 2 };

using CliHandler = int (*)(CliContext& context, const QStringList& args);

// A subcommand registers itself with a static CliRegistrar in its own source file,
// which is compiled straight into tarvox-cli (see src/CMakeLists.txt).
struct CliRegistrar
{
    CliRegistrar(const char* name, const char* usage, CliHandler handler);
};

struct CliCommandEntry
{
    QString name;
    QString usage;
    CliHandler handler;
};

const QList<CliCommandEntry>& RegisteredCliCommands();
