#pragma once

#include "rules/LogView.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The nine values of a QSO that the contest file keeps (log columns 1 to 9).
struct QsoValues
{
    QString band;
    QString mode;
    QString date;            // aaaa-mm-dd
    QString time;            // hhmm
    QString call;
    QString sent;
    QString ownLocator;      // "" outside locator contests
    QString received;
    QString receivedLocator; // "X" when the locator field was shown and left empty
    QString frequency = {};  // kHz the QSO was worked on, "" when not known (QsoFrequency)

    bool operator==(const QsoValues&) const = default;
};

// The log grid: the program's only in-memory log. 18 text columns; row 0 holds the
// titles, rows 1..n the QSOs (row index = QSO number) and row n + 1 the entry row,
// "-->" in column 0.
//
// Columns: 0 number, 1 band, 2 mode, 3 date, 4 time, 5 call, 6 sent, 7 own locator,
// 8 received, 9 received locator, 10 points or "DUP", 11 new first multiplier,
// 12 new second multiplier, 13 the frequency in kHz when it is known (else empty),
// 14-16 the score as scored, 17 base call.
class LogGrid final : public ILogView
{
public:
    static constexpr int ColumnCount = 18;
    enum Column : int {
        NumberColumn = 0, BandColumn, ModeColumn, DateColumn, TimeColumn, CallColumn, SentColumn,
        OwnLocatorColumn, ReceivedColumn, ReceivedLocatorColumn, PointsColumn, FirstMultColumn,
        SecondMultColumn, SpareColumn, FrequencyColumn = SpareColumn, ScoredPointsColumn, ScoredFirstMultColumn, ScoredSecondMultColumn,
        BaseCallColumn
    };
    using Row = std::array<QString, ColumnCount>;

    LogGrid();

    // Two rows: the fixed titles of columns 0 to 5 (6 to 12 empty) and the entry row.
    void Reset();

    // Titles of columns 6 to 12 (the contest's seven log titles).
    void SetContestTitles(const QStringList& titles);

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    QString Cell(int column, int row) const override;
    const QString& At(int column, int row) const;
    int QsoCount() const { return RowCount() - 2; }
    bool IsQsoRow(int row) const { return row >= 1 && row <= QsoCount(); }

    // Turns the entry row into QSO row n + 1 holding values, adds a new entry row and
    // returns the new QSO's row.
    Row& AppendQso(const QsoValues& values);
    Row& RowAt(int row) { return m_rows[row]; }
    const Row& RowAt(int row) const { return m_rows[row]; }

    // The nine stored values of a QSO row.
    QsoValues Values(int row) const;
    void SetValues(int row, const QsoValues& values);

    // Removes a QSO; the rows below move up and keep their numbers 1..n.
    void RemoveQso(int row);

    // Makes room for a log of that many QSOs (opening a file).
    void Reserve(int qsos) { m_rows.reserve(qsos + 2); }

private:
    static Row EntryRow();

    QList<Row> m_rows;
};

// Rows move in memory when the grid grows: QString is relocatable, so a row is too.
Q_DECLARE_TYPEINFO(LogGrid::Row, Q_RELOCATABLE_TYPE);
