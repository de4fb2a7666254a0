#pragma once

#include <QByteArray>
#include <QList>

class LogGrid;

// The QSO part of a contest file as it is written (nine CR LF lines per QSO, in
// Windows-1252), kept in step with the log grid: logging a QSO then encodes that QSO
// alone, and the file is written from these bytes instead of re-encoding the whole log.
// Rows count from 1 as in the grid.
class EncodedQsos
{
public:
    // Encodes every QSO of the grid.
    void Rebuild(const LogGrid& grid);
    void Clear();

    // The grid's last QSO was just appended.
    void Append(const LogGrid& grid);
    // The values of a QSO row changed.
    void Replace(const LogGrid& grid, int row);
    // A QSO row was removed from the grid.
    void Remove(int row);

    int QsoCount() const { return static_cast<int>(m_ends.size()); }
    const QByteArray& Bytes() const { return m_bytes; }

    // The nine lines of a QSO row as the file holds them.
    static QByteArray Encode(const LogGrid& grid, int row);

private:
    qsizetype Start(int row) const { return row == 1 ? 0 : m_ends.at(row - 2); }
    void Shift(int fromRow, qsizetype delta);

    QByteArray m_bytes;
    // Where each QSO's bytes end: QSO r ends at m_ends[r - 1].
    QList<qsizetype> m_ends;
};
