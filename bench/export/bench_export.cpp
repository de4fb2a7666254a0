// Builds and writes the Cabrillo, EDI and ADIF logs of a 10,000-QSO V-U-SHF log, as the
// export buttons do at the end of a long contest, and prints the time of each.
#include "app/TextFile.h"
#include "export/Adif.h"
#include "export/Cabrillo.h"
#include "export/Edi.h"
#include "export/ExportContest.h"
#include "log/LogGrid.h"
#include "rules/ContestCatalogue.h"
#include "rules/StatsGrid.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

int main()
{
    constexpr int QsoCount = 10000;
    TContestCatalogue catalogue;
    catalogue.Build();
    const TConcurso* rules = catalogue.Module(catalogue.Find(u"Nacional de V-U-SHF"_s));
    QStringList categories;
    rules->GetCategories(categories);

    LogGrid grid;
    const QStringList bands{u"144"_s, u"432"_s, u"1.2G"_s};
    for (int i = 0; i < QsoCount; ++i) {
        LogGrid::Row& row = grid.AppendQso({bands.at(i % 3), u"SSB"_s, u"2026-07-04"_s,
                                            u"%1"_s.arg(1400 + i % 60, 4, 10, QLatin1Char('0')),
                                            u"EA%1ABC"_s.arg(i % 10), u"%1"_s.arg(i % 1000, 3, 10, QLatin1Char('0')),
                                            u"IN80DO"_s, u"%1"_s.arg((i * 7) % 1000, 3, 10, QLatin1Char('0')),
                                            u"IN73DM"_s});
        row[LogGrid::PointsColumn] = u"450"_s;
    }
    TStatsGrid statistics;
    ExportContest contest;
    contest.rules = rules;
    contest.log = &grid;
    contest.statistics = &statistics;
    contest.usesLocator = true;
    contest.callsign = u"EA4ZZZ"_s;
    contest.category = categories.value(0);
    contest.stationField = u"IN80DO"_s;

    QTemporaryDir dir;
    QTextStream out(stdout);
    QStringList lines;
    auto measure = [&](const char* name, auto build, const QString& file) {
        QElapsedTimer timer;
        timer.start();
        build();
        const qint64 buildNs = timer.nsecsElapsed();
        timer.restart();
        TextFile::WriteLines(dir.filePath(file), lines);
        const qint64 writeNs = timer.nsecsElapsed();
        out << name << ": " << lines.size() << " lines, built in " << buildNs / 1000000.0 << " ms, written in "
            << writeNs / 1000000.0 << " ms\n";
    };
    measure("Cabrillo 144 (whole grid scanned)", [&] { BuildCabrilloLog(lines, contest, u"144"_s); }, u"a.log"_s);
    measure("EDI 144", [&] { BuildEdiLog(lines, contest, u"144"_s); }, u"a.edi"_s);
    measure("ADIF, all bands", [&] { BuildAdifLog(lines, contest, u"now"_s); }, u"a.adi"_s);
    return 0;
}
