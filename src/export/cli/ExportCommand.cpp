// tarvox-cli export cabrillo|edi|adif|cabrillo3|adif3 FILE.tvx2 OUTPUT
//   writes the files the window's export writes when OUTPUT is the name chosen in its
//   save dialog, and prints the written files one per line. An OUTPUT that is the contest
//   file, or any .tvx2 file, is refused with nothing written. cabrillo3 and adif3 are the
//   forms "Cabrillo 3.0" and "ADIF 3" of the export box; for a contest whose sponsor
//   takes logs only on its web page, cabrillo3 says where on the error output.
#include "app/cli/CliCommand.h"
#include "export/Adif.h"
#include "export/ExportContest.h"
#include "export/LogExport.h"
#include "log/cli/OpenedContestFile.h"

#include <QDateTime>
#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

int Fail(CliContext& context, QString text)
{
    context.err << text.replace(u'\r', u'\n') << '\n';
    return CliFailure;
}

int RunExport(CliContext& context, const QStringList& args)
{
    static const QStringList formats{u"cabrillo"_s, u"edi"_s, u"adif"_s, u"cabrillo3"_s, u"adif3"_s};
    if (args.size() != 3 || !formats.contains(args.at(0))) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] export cabrillo|edi|adif|cabrillo3|adif3 FICHERO.tvx2 SALIDA\n";
        return CliUsage;
    }
    const QString& format = args.at(0);
    const QString& output = args.at(2);
    OpenedContestFile opened;
    if (!opened.Open(context, args.at(1)))
        return CliFailure;
    const ExportContest contest = ExportContest::FromSession(*opened.session, context.programFolder);

    ExportOutcome outcome;
    if (format == u"cabrillo" || format == u"cabrillo3") {
        if (const QString refusal = LogExport::CabrilloRefusal(contest); !refusal.isEmpty())
            return Fail(context, refusal);
        outcome = format == u"cabrillo" ? LogExport::WriteCabrillo(contest, output)
                                        : LogExport::WriteCabrillo3(contest, output);
    } else if (format == u"adif3") {
        if (const QString refusal = LogExport::Adif3Refusal(contest); !refusal.isEmpty())
            return Fail(context, refusal);
        outcome = LogExport::WriteAdif3(contest, output, AdifExportMoment(QDateTime::currentDateTime()));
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
    // The written paths stay alone on the output, for scripts.
    if (format == u"cabrillo3") {
        if (QString note = LogExport::SubmissionPageNote(contest).trimmed(); !note.isEmpty())
            context.err << note.replace(u'\r', u'\n') << '\n';
    }
    return CliOk;
}

const CliRegistrar exportCommand("export", "export cabrillo|edi|adif|cabrillo3|adif3 FICHERO.tvx2 SALIDA",
                                  &RunExport);

} // namespace
