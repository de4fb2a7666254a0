#include "log/EncodedQsos.h"

#include "app/TextFile.h"
#include "log/LogGrid.h"
#include "log/QsoFrequency.h"

QByteArray EncodedQsos::Encode(const LogGrid& grid, int row)
{
    QStringList lines;
    lines.reserve(LogGrid::ReceivedLocatorColumn - LogGrid::BandColumn + 1);
    for (int c = LogGrid::BandColumn; c <= LogGrid::ReceivedLocatorColumn; ++c)
        lines << (c == LogGrid::OwnLocatorColumn
                      ? QsoFrequency::StoredOwnLocator(grid.At(c, row), grid.At(LogGrid::FrequencyColumn, row))
                      : grid.At(c, row));
    return TextFile::EncodeLines(lines);
}

void EncodedQsos::Rebuild(const LogGrid& grid)
{
    Clear();
    m_ends.reserve(grid.QsoCount());
    // About 40 bytes a QSO: one allocation for a typical log.
    m_bytes.reserve(qsizetype(grid.QsoCount()) * 48);
    for (int row = 1; row <= grid.QsoCount(); ++row) {
        m_bytes += Encode(grid, row);
        m_ends.append(m_bytes.size());
    }
}

void EncodedQsos::Clear()
{
    m_bytes.clear();
    m_ends.clear();
}

void EncodedQsos::Append(const LogGrid& grid)
{
    m_bytes += Encode(grid, grid.QsoCount());
    m_ends.append(m_bytes.size());
}

void EncodedQsos::Replace(const LogGrid& grid, int row)
{
    if (row < 1 || row > QsoCount())
        return;
    const QByteArray bytes = Encode(grid, row);
    const qsizetype start = Start(row);
    const qsizetype length = m_ends.at(row - 1) - start;
    m_bytes.replace(start, length, bytes);
    Shift(row, bytes.size() - length);
}

void EncodedQsos::Remove(int row)
{
    if (row < 1 || row > QsoCount())
        return;
    const qsizetype start = Start(row);
    const qsizetype length = m_ends.at(row - 1) - start;
    m_bytes.remove(start, length);
    m_ends.removeAt(row - 1);
    Shift(row, -length);
}

void EncodedQsos::Shift(int fromRow, qsizetype delta)
{
    if (delta == 0)
        return;
    for (qsizetype i = fromRow - 1; i < m_ends.size(); ++i)
        m_ends[i] += delta;
}
