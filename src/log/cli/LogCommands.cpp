// tarvox-cli log FILE.tvx2            every QSO row, columns 0 to 17 separated by tabs
// tarvox-cli stats FILE.tvx2 [BAND]   the statistics grid, the log caption and the score
#include "app/cli/CliCommand.h"
#include "log/ContestSession.h"
#include "refdata/DXCC.h"
#include "rules/Concurso.h"
#include "rules/ContestCatalogue.h"

#include <memory>

namespace {

struct OpenedFile
{
    TContestCatalogue catalogue;
    TDXCC countries;
    std::unique_ptr<ContestSession> session;
};

// Opens FILE as a freshly started program would; prints the reason and returns false
// when it cannot.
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

int RunLog(CliContext& context, const QStringList& args)
{
    if (args.size() != 1) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] log FICHERO.tvx2\n";
        return CliUsage;
    }
    OpenedFile opened;
    if (!OpenFile(context, args.first(), opened))
        return CliFailure;
    const LogGrid& grid = opened.session->Log().Grid();
    for (int r = 1; r <= grid.QsoCount(); ++r) {
        for (int c = 0; c < LogGrid::ColumnCount; ++c) {
            if (c > 0)
                context.out << '\t';
            context.out << grid.At(c, r);
        }
        context.out << '\n';
    }
    return CliOk;
}

int RunStats(CliContext& context, const QStringList& args)
{
    if (args.isEmpty() || args.size() > 2) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] stats FICHERO.tvx2 [BANDA]\n";
        return CliUsage;
    }
    OpenedFile opened;
    if (!OpenFile(context, args.first(), opened))
        return CliFailure;
    const ContestSession& session = *opened.session;
    const QString band = args.size() == 2 ? args.at(1) : session.Header().band;
    const TStatsGrid& stats = session.Log().Statistics();
    for (int r = 0; r < TStatsGrid::RowCount; ++r) {
        for (int c = 0; c < TStatsGrid::ColumnCount; ++c) {
            if (c > 0)
                context.out << '\t';
            context.out << stats.cells[static_cast<size_t>(c)][static_cast<size_t>(r)];
        }
        context.out << '\n';
    }
    context.out << "Log: " << session.Rules()->GetLogCaption(session.Log().Grid(), band) << '\n';
    context.out << session.Rules()->GetScoreText(stats, band) << '\n';
    return CliOk;
}

const CliRegistrar logCommand("log", "log FICHERO.tvx2", &RunLog);
const CliRegistrar statsCommand("stats", "stats FICHERO.tvx2 [BANDA]", &RunStats);

} // namespace
