// tarvox-cli export cabrillo|edi|adif FILE.tvx2 OUTPUT
//   writes the files the window's export writes when OUTPUT is the name chosen in its
//   save dialog, and prints the written files one per line.
#include "app/cli/CliCommand.h"
#include "export/Adif.h"
#include "export/ExportContest.h"
#include "export/LogExport.h"
#include "log/ContestSession.h"
#include "refdata/DXCC.h"
#include "rules/ContestCatalogue.h"

#include <QDateTime>
#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct OpenedFile
{
    TContestCatalogue catalogue;
    TDXCC countries;
    std::unique_ptr<ContestSession> session;
};

bool OpenFile(CliContext& context, const QString& path, OpenedFile& opened)
{
    opened.catalogue.Build();
    opened.countries.LoadCountryFile(ContestSession::CountryFilePath(context.programFolder), 0);
    opened.session = std::make_unique<ContestSession>(opened.catalogue, opened.countries, context.programFolder);
    QString error;
    if (!opened.session->Open(path, &error)) {
        context.err << error.replace(u'\r', u'\n') << '\n';
        return false;
    }
    return true;
}

int Fail(CliContext& context, QString text)
{
    context.err << text.replace(u'\r', u'\n') << '\n';
    return CliFailure;
}

int RunExport(CliContext& context, const QStringList& args)
{
    static const QStringList formats{u"cabrillo"_s, u"edi"_s, u"adif"_s};
    if (args.size() != 3 || !formats.contains(args.at(0))) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] export cabrillo|edi|adif FICHERO.tvx2 SALIDA\n";
        return CliUsage;
    }
    const QString& format = args.at(0);
    const QString& output = args.at(2);
    OpenedFile opened;
    if (!OpenFile(context, args.at(1), opened))
        return CliFailure;
    const ExportContest contest = ExportContest::FromSession(*opened.session, context.programFolder);

    ExportOutcome outcome;
    if (format == u"cabrillo") {
        if (const QString refusal = LogExport::CabrilloRefusal(contest); !refusal.isEmpty())
            return Fail(context, refusal);
        outcome = LogExport::WriteCabrillo(contest, output);
    } else if (format == u"edi") {
        QString refusal = LogExport::EdiRefusal(contest);
        if (refusal.isEmpty())
            refusal = LogExport::EdiLocatorRefusal(contest);
        if (!refusal.isEmpty())
            return Fail(context, refusal);
        outcome = LogExport::WriteEdi(contest, output);
    } else {
        if (const QString refusal = LogExport::AdifRefusal(contest); !refusal.isEmpty())
            return Fail(context, refusal);
        outcome = LogExport::WriteAdif(contest, output, AdifExportMoment(QDateTime::currentDateTime()));
    }
    for (const QString& path : std::as_const(outcome.writtenPaths))
        context.out << QDir::toNativeSeparators(path) << '\n';
    if (!outcome.Ok())
        return Fail(context, outcome.error);
    return CliOk;
}

const CliRegistrar exportCommand("export", "export cabrillo|edi|adif FICHERO.tvx2 SALIDA", &RunExport);

} // namespace
