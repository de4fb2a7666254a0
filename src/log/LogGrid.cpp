#include "log/LogGrid.h"

namespace {
const QString Empty;
}

LogGrid::LogGrid()
{
    Reset();
}

LogGrid::Row LogGrid::EntryRow()
{
    Row row;
    row[NumberColumn] = QStringLiteral("-->");
    return row;
}

void LogGrid::Reset()
{
    Row titles;
    titles[0] = QStringLiteral("QSO");
    titles[1] = QStringLiteral("Banda");
    titles[2] = QStringLiteral("Modo");
    titles[3] = QStringLiteral("Fecha");
    titles[4] = QStringLiteral("Hora");
    titles[5] = QStringLiteral("Indicativo");
    m_rows.clear();
    m_rows.append(titles);
    m_rows.append(EntryRow());
}

void LogGrid::SetContestTitles(const QStringList& titles)
{
    for (int k = 0; k < 7; ++k)
        m_rows[0][static_cast<size_t>(SentColumn + k)] = k < titles.size() ? titles.at(k) : QString();
}

QString LogGrid::Cell(int column, int row) const
{
    return At(column, row);
}

const QString& LogGrid::At(int column, int row) const
{
    if (column < 0 || column >= ColumnCount || row < 0 || row >= RowCount())
        return Empty;
    return m_rows[row][static_cast<size_t>(column)];
}

LogGrid::Row& LogGrid::AppendQso(const QsoValues& values)
{
    const int row = RowCount() - 1;
    Row& qso = m_rows[row];
    qso = Row();
    qso[NumberColumn] = QString::number(row);
    m_rows.append(EntryRow());
    SetValues(row, values);
    return m_rows[row];
}

QsoValues LogGrid::Values(int row) const
{
    const Row& r = m_rows[row];
    return {r[BandColumn], r[ModeColumn], r[DateColumn], r[TimeColumn], r[CallColumn],
            r[SentColumn], r[OwnLocatorColumn], r[ReceivedColumn], r[ReceivedLocatorColumn],
            r[FrequencyColumn]};
}

void LogGrid::SetValues(int row, const QsoValues& values)
{
    Row& r = m_rows[row];
    r[BandColumn] = values.band;
    r[ModeColumn] = values.mode;
    r[DateColumn] = values.date;
    r[TimeColumn] = values.time;
    r[CallColumn] = values.call;
    r[SentColumn] = values.sent;
    r[OwnLocatorColumn] = values.ownLocator;
    r[ReceivedColumn] = values.received;
    r[ReceivedLocatorColumn] = values.receivedLocator;
    r[FrequencyColumn] = values.frequency;
}

void LogGrid::RemoveQso(int row)
{
    if (!IsQsoRow(row))
        return;
    m_rows.removeAt(row);
    // Numbers stay 1..n: column 0 does not move with the rest of the row.
    for (int r = row; r < RowCount() - 1; ++r)
        m_rows[r][NumberColumn] = QString::number(r);
    m_rows.last() = EntryRow();
}
