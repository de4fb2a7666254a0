// tarvox-cli subcommands over the country file, the master call list and locators.
#include "app/cli/CliCommand.h"
#include "refdata/DXCC.h"
#include "refdata/Locator.h"
#include "refdata/MastCall.h"
#include "refdata/MasterFileWriter.h"
#include "export/LogExport.h"
#include "refdata/cli/ReferenceFiles.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

void PrintError(CliContext& context, const QString& text)
{
    // Messages keep "\r" as their line break; on a terminal it must be a real one.
    QString message = text;
    message.replace(u'\r', u'\n');
    context.err << message << '\n';
}

bool ReadableOrError(CliContext& context, const QString& path)
{
    if (ReferenceFiles::IsEmbedded(path) && !QFileInfo::exists(path)) {
        PrintError(context, ReferenceFiles::MissingEmbeddedMessage(path));
        return false;
    }
    return true;
}

int Lookup(CliContext& context, const QStringList& args)
{
    QStringList calls = args;
    const bool starred = calls.removeAll(u"--starred"_s) > 0;
    if (calls.isEmpty()) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] lookup [--starred] INDICATIVO...\n";
        return CliUsage;
    }
    const QString path = ReferenceFiles::CountryFile(context.programFolder);
    if (!ReadableOrError(context, path))
        return CliFailure;
    TDXCC dxcc;
    QString error;
    if (!dxcc.LoadCountryFile(path, starred ? 1 : 0, &error)) {
        PrintError(context, error);
        return CliFailure;
    }
    for (const QString& call : calls)
        context.out << dxcc.LookupCall(call) << '\n';
    return CliOk;
}

int Scp(CliContext& context, const QStringList& args)
{
    QString dta;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--dta") {
            if (i + 1 >= args.size()) {
                context.err << "Falta el fichero tras --dta\n";
                return CliUsage;
            }
            dta = args[++i];
        } else if (args[i].startsWith(u"--dta=")) {
            dta = args[i].mid(6);
        } else {
            rest.append(args[i]);
        }
    }
    if (rest.size() != 1) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] scp [--dta FICHERO] FRAGMENTO\n";
        return CliUsage;
    }
    const QString path = ReferenceFiles::MasterFile(context.programFolder, dta);
    if (!ReadableOrError(context, path))
        return CliFailure;
    TMasterCallDB master;
    QString error;
    if (!master.LoadMasterFile(path, &error)) {
        PrintError(context, error);
        return CliFailure;
    }
    master.SearchPartial(rest.first());
    for (const QString& call : master.Matches())
        context.out << call << '\n';
    return CliOk;
}

int MakeDta(CliContext& context, const QStringList& args)
{
    if (args.size() != 2) {
        context.err << "Uso: tarvox-cli mkdta ENTRADA SALIDA\n";
        return CliUsage;
    }
    // A master file written over a contest would lose its QSOs.
    if (const QString refusal = LogExport::ProtectedFileRefusal(args[1], QString()); !refusal.isEmpty()) {
        PrintError(context, refusal);
        return CliFailure;
    }
    qsizetype count = 0;
    qsizetype rejected = 0;
    QString error;
    if (!MasterFileWriter::WriteFromCallList(args[0], args[1], &count, &rejected, &error)) {
        PrintError(context, error);
        return CliFailure;
    }
    if (rejected > 0)
        context.err << "Aviso: se han descartado " << rejected << " líneas que no son indicativos\n";
    context.out << count << '\n';
    return CliOk;
}

int Distance(CliContext& context, const QStringList& args)
{
    if (args.size() != 2) {
        context.err << "Uso: tarvox-cli distance LOCATOR1 LOCATOR2\n";
        return CliUsage;
    }
    const QString from = args[0].trimmed().toUpper();
    const QString to = args[1].trimmed().toUpper();
    if (!Locator::IsValidLocator(from) || !Locator::IsValidLocator(to)) {
        context.err << "Locator(s) no válidos\n";
        return CliFailure;
    }
    context.out << Locator::DistanceBearingText(from, to) << '\n';
    return CliOk;
}

const CliRegistrar lookupCommand("lookup", "lookup [--starred] INDICATIVO...   país de cada indicativo", Lookup);
const CliRegistrar scpCommand("scp", "scp [--dta FICHERO] FRAGMENTO       indicativos de la lista master que lo contienen", Scp);
const CliRegistrar mkdtaCommand("mkdta", "mkdta ENTRADA SALIDA                fichero master (.dta) desde una lista de indicativos", MakeDta);
const CliRegistrar distanceCommand("distance", "distance LOCATOR1 LOCATOR2          distancia y rumbo entre dos locators", Distance);

} // namespace
