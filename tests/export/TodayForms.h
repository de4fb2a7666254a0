/*
 * Builds a small, fixed log for one contest family, tied to the module the catalogue supplies, and
 * hands it out as the view the exporters take. The constructor picks a branch by name, looks the
 * module up, then fills the rows. Points, multipliers and totals are entered by hand, not worked
 * out by the rules. The view points into the object, which must outlive it.
 */
#pragma once

#include "export/ExportContest.h"
#include "log/LogGrid.h"
#include "rules/ContestCatalogue.h"
#include "rules/StatsGrid.h"

#include <QTest>

using namespace Qt::StringLiterals;

// One contest of each rules family, with the catalogue's own module and a small log, for
// the golden files of today's forms.
struct FamilyLog
{
    TContestCatalogue catalogue;
    LogGrid grid;
    TStatsGrid statistics;
    // Set by Use and not owned here. Contest() calls through it, so it must not be null by then.
    const TConcurso* rules = nullptr;
    QString category;
    QString station;

    // name: "cncw" (Spanish HF), "wpx" (international DX), "vushf" (V-U-SHF locator
    // contest), "dme" (reference log).
    explicit FamilyLog(const QString& name)
    {
        // The catalogue has to be built before Use looks up an id in it.
        catalogue.Build();
        // Fixed totals, the same for each family; they are not the sum of the rows, which carry
        // one point each.
        statistics.cells[TStatsGrid::PointsColumn][TStatsGrid::TotalRow] = u"12"_s;
        statistics.cells[TStatsGrid::FirstMultColumn][TStatsGrid::TotalRow] = u"3"_s;
        statistics.cells[TStatsGrid::SecondMultColumn][TStatsGrid::TotalRow] = u"2"_s;
        if (name == u"cncw") {
            Use(u"CNCW"_s, u"Monooperador Multibanda QRP"_s);
            Add({u"20m"_s, u"CW"_s, u"2026-07-18"_s, u"1200"_s, u"EA1AAA"_s, u"M"_s, {}, u"LE"_s, {}});
            Add({u"40m"_s, u"CW"_s, u"2026-07-18"_s, u"1207"_s, u"EA8/DL1ABC"_s, u"M"_s, {}, u"TF"_s, {}});
            Add({u"80m"_s, u"CW"_s, u"2026-07-19"_s, u"0501"_s, u"EA5ZZ"_s, u"M"_s, {}, {}, {}});
        } else if (name == u"wpx") {
            Use(u"CQ-WPX-SSB"_s, u"Monooperador Multibanda Baja Potencia Asistido (Rookie)"_s);
            // The last argument is the prefix that the ADIF 3 tests expect back as PFX. It is
            // supplied here, not derived from the call.
            Add({u"20m"_s, u"SSB"_s, u"2026-03-28"_s, u"0001"_s, u"K1ABC"_s, u"001"_s, {}, u"015"_s, {}}, u"K1"_s);
            Add({u"10m"_s, u"SSB"_s, u"2026-03-28"_s, u"0915"_s, u"JA1XYZ"_s, u"002"_s, {}, u"1234"_s, {}}, u"JA1"_s);
            Add({u"15m"_s, u"SSB"_s, u"2026-03-29"_s, u"2359"_s, u"VP2V/W1AW"_s, u"003"_s, {}, u"7"_s, {}}, u"VP2"_s);
        } else if (name == u"vushf") {
            Use(u"Nacional de V-U-SHF"_s, u"Monooperador Portable"_s);
            station = u"IN80DO"_s;
            // Sent numbers run per band: 144 has 001 and 002, while 432 has its own 001.
            Add({u"144"_s, u"SSB"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"007"_s,
                 u"IN73DM"_s});
            Add({u"432"_s, u"CW"_s, u"2026-07-04"_s, u"1412"_s, u"EA2BBB/P"_s, u"001"_s, u"IN80DO"_s, u"012"_s,
                 u"IN83FE"_s});
            Add({u"144"_s, u"FM"_s, u"2026-07-04"_s, u"1530"_s, u"EA4CCC"_s, u"002"_s, u"IN80DO"_s, u"003"_s, u"X"_s});
        } else {
            // Reached by dme and by any name not matched above.
            Use(u"DME"_s, u"Monooperador Multibanda"_s);
            station = u"28079"_s;
            Add({u"40m"_s, u"SSB"_s, u"2026-05-16"_s, u"0830"_s, u"EA7XX"_s, u"59"_s, {}, u"41091"_s, {}});
            Add({u"20m"_s, u"SSB"_s, u"2026-05-16"_s, u"0902"_s, u"EA3YY"_s, u"59"_s, {}, u"08019"_s, {}});
        }
    }

    void Use(const QString& id, const QString& categoryName)
    {
        rules = catalogue.Module(catalogue.Find(id));
        // On a failed lookup QVERIFY2 reports the id and leaves Use before the category is set.
        QVERIFY2(rules, qPrintable(id));
        category = categoryName;
    }

    // values holds band, mode, date, time, call, sent exchange, own locator, received exchange and
    // received locator, in that order.
    void Add(const QsoValues& values, const QString& scoredFirstMult = {})
    {
        LogGrid::Row& row = grid.AppendQso(values);
        row[LogGrid::PointsColumn] = u"1"_s;
        row[LogGrid::ScoredFirstMultColumn] = scoredFirstMult;
    }

    ExportContest Contest() const
    {
        ExportContest contest;
        contest.rules = rules;
        contest.log = &grid;
        contest.statistics = &statistics;
        contest.usesLocator = rules->UsesLocator();
        contest.callsign = u"EA4ZZZ"_s;
        contest.name = u"Pepe Muñoz"_s;
        contest.address = u"C/ Mayor, 1"_s;
        contest.postalCodeAndTown = u"28001 Madrid"_s;
        contest.provinceAndCountry = u"Madrid - España"_s;
        contest.category = category;
        contest.stationField = station;
        contest.operators = u"EA4ZZZ "_s;
        contest.comments = u"Buena propagación"_s;
        return contest;
    }
};

inline QStringList FamilyNames()
{
    // Each name becomes a row of the golden file test, so a new one needs a constructor branch and
    // a file such as adif3-wpx.adi.
    return {u"cncw"_s, u"wpx"_s, u"vushf"_s, u"dme"_s};
}
