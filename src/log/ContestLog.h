#pragma once

#include "log/LogGrid.h"
#include "log/MarkLists.h"
#include "rules/StatsGrid.h"

#include <QStringList>

class TConcurso;
class TDXCC;

// The log of the open contest: the log grid, the duplicate and multiplier lists and the
// statistics, kept in step through the open contest's rules module. Appending scores a
// QSO and marks it; replacing and removing run the full rescan.
class ContestLog
{
public:
    explicit ContestLog(const TDXCC& countries);

    // Starts a log for a rules module (nullptr: no contest): empty grid with the
    // contest's titles, empty lists, statistics titles and band rows.
    void Begin(const TConcurso* rules);

    const LogGrid& Grid() const { return m_grid; }
    const MarkLists& Marks() const { return m_marks; }
    const TStatsGrid& Statistics() const { return m_stats; }
    const TConcurso* Rules() const { return m_rules; }
    const QStringList& Bands() const { return m_bands; }
    const QStringList& Modes() const { return m_modes; }

    void Reserve(int qsos) { m_grid.Reserve(qsos); }

    // Scores, normalises and marks a new QSO; returns its row.
    int Append(const QsoValues& values);
    // Rescores a QSO and rescans the whole log.
    void Replace(int row, const QsoValues& values);
    // Removes a QSO and rescans the whole log.
    void Remove(int row);
    // Recomputes columns 10 to 12 of every QSO from the stored scores, in log order.
    void Rescan();

    // Recomputes rows 1 to 10 of the statistics grid.
    void RefreshStatistics();

    // Whether a call typed now would be a duplicate on the band.
    bool IsDuplicate(const QString& call, const QString& band) const;

private:
    void Score(const QsoValues& values, LogGrid::Row& row, QsoValues& stored);
    void Mark(LogGrid::Row& row);
    int FirstMultBand(int bandIndex, bool perBand) const;

    const TDXCC& m_countries;
    const TConcurso* m_rules = nullptr;
    LogGrid m_grid;
    MarkLists m_marks;
    TStatsGrid m_stats;
    QStringList m_bands;
    QStringList m_modes;
    bool m_firstMultPerBand = true;
    bool m_secondMultPerBand = true;
    int m_firstBandIndex = 0;
    // Reused on every QSO so that scoring allocates as little as possible.
    QStringList m_score;
    QStringList m_country;
};
