#pragma once

#include "rules/LogView.h"
#include "rules/StatsGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

// A log grid for the rules tests: title row, the QSOs given, entry row.
class TTestLog final : public ILogView
{
public:
    struct Qso
    {
        QString band;
        QString sent;
        QString call = {};
        QString receivedLocator = {};
        QString points = {};
    };

    TTestLog() = default;
    explicit TTestLog(QList<Qso> qsos) : m_qsos(std::move(qsos)) {}

    void Add(const Qso& qso) { m_qsos.append(qso); }

    int RowCount() const override { return int(m_qsos.size()) + 2; }

    QString Cell(int column, int row) const override
    {
        if (row == 0)
            return column == SentColumn ? QStringLiteral("Env.") : QString();
        if (row < 1 || row > m_qsos.size())
            return {};
        const Qso& qso = m_qsos.at(row - 1);
        switch (column) {
        case BandColumn: return qso.band;
        case CallColumn: return qso.call;
        case SentColumn: return qso.sent;
        case ReceivedLocatorColumn: return qso.receivedLocator;
        case PointsColumn: return qso.points;
        default: return {};
        }
    }

private:
    QList<Qso> m_qsos;
};

// A country information list in LookupCall's field order; fields not given are plausible
// fillers the rules never read.
inline QStringList Country(const QString& call, const QString& prefix, const QString& continent)
{
    return {call, prefix, QStringLiteral("Entidad"), QStringLiteral("14"), QStringLiteral("37"), continent,
            QStringLiteral("40.0"), QStringLiteral("3.0"), QStringLiteral("-1.0")};
}

// Own-station lists used across the tests.
inline QStringList OwnEA4() { return Country(QStringLiteral("EA4ZZZ"), QStringLiteral("[EA]"), QStringLiteral("EU")); }
inline QStringList OwnEA8() { return Country(QStringLiteral("EA8ZZZ"), QStringLiteral("[EA8]"), QStringLiteral("AF")); }

// A statistics grid with the given band rows (label, points, first multipliers) and totals.
inline TStatsGrid Stats(const QList<QStringList>& bandRows, const QStringList& totals = {})
{
    TStatsGrid grid;
    for (int i = 0; i < bandRows.size(); ++i) {
        for (int column = 0; column < bandRows[i].size(); ++column) {
            static const int columns[] = {TStatsGrid::BandColumn, TStatsGrid::PointsColumn, TStatsGrid::FirstMultColumn};
            grid.cells[columns[column]][TStatsGrid::FirstBandRow + i] = bandRows[i][column];
        }
    }
    for (int i = 0; i < totals.size(); ++i)
        grid.cells[TStatsGrid::PointsColumn + i][TStatsGrid::TotalRow] = totals[i];
    return grid;
}
