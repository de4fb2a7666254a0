#pragma once

#include <QString>

#include <array>

// The statistics grid of the QSO page: 5 columns x 11 rows of text, addressed
// cells[column][row]. The log subsystem fills it; GetScoreText reads it.
//
// Row 0 holds the titles, rows 1 to 9 the contest's bands in the order of GetBands
// (unused rows empty), row 10 the totals. Columns: 0 band label, 1 QSOs, 2 points,
// 3 first multipliers, 4 second multipliers. A total cell is empty when its column does
// not apply to the contest.
struct TStatsGrid
{
    static constexpr int ColumnCount = 5;
    static constexpr int RowCount = 11;
    static constexpr int FirstBandRow = 1;
    static constexpr int LastBandRow = 9;
    static constexpr int TotalRow = 10;

    enum Column : int { BandColumn = 0, QsoColumn = 1, PointsColumn = 2, FirstMultColumn = 3, SecondMultColumn = 4 };

    std::array<std::array<QString, RowCount>, ColumnCount> cells;
};
