// tarvox-cli log FILE.tvx2            every QSO row, columns 0 to 17 separated by tabs
// tarvox-cli stats FILE.tvx2 [BAND]   the statistics grid, the log caption and the score
#include "app/cli/CliCommand.h"
#include "log/cli/OpenedContestFile.h"
#include "rules/Concurso.h"

namespace {

int RunLog(CliContext& context, const QStringList& args)
{
    if (args.size() != 1) {
        context.err << "Uso: tarvox-cli [--dir CARPETA] log FICHERO.tvx2\n";
        return CliUsage;
    }
    OpenedContestFile opened;
    if (!opened.Open(context, args.first()))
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
    OpenedContestFile opened;
    if (!opened.Open(context, args.first()))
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
