#include "log/ContestLog.h"

#include "log/CountryInformation.h"
#include "refdata/DXCC.h"
#include "rules/Concurso.h"

ContestLog::ContestLog(const TDXCC& countries) : m_countries(countries)
{
    Begin(nullptr);
}

void ContestLog::Begin(const TConcurso* rules)
{
    m_rules = rules;
    m_grid.Reset();
    m_marks.Clear();
    m_stats = TStatsGrid();
    m_bands.clear();
    m_modes.clear();
    if (!rules)
        return;
    QStringList titles;
    rules->GetLogColumns(titles);
    rules->GetBands(m_bands);
    rules->GetModes(m_modes);
    m_grid.SetContestTitles(titles);
    m_firstMultPerBand = rules->FirstMultPerBand();
    m_secondMultPerBand = rules->SecondMultPerBand();
    m_firstBandIndex = m_bands.isEmpty() ? 0 : MarkLists::BandIndex(m_bands.first());

    // Titles: "Q" and the titles of log columns 10 to 12.
    for (int k = 3; k < titles.size() && k - 2 < TStatsGrid::ColumnCount; ++k)
        m_stats.cells[static_cast<size_t>(k - 2)][0] = titles.at(k);
    m_stats.cells[TStatsGrid::QsoColumn][0] = QStringLiteral("Q");
    for (int r = TStatsGrid::FirstBandRow; r <= TStatsGrid::LastBandRow; ++r) {
        const int k = r - TStatsGrid::FirstBandRow;
        m_stats.cells[TStatsGrid::BandColumn][static_cast<size_t>(r)] = k < m_bands.size() ? m_bands.at(k) : QString();
    }
    RefreshStatistics();
}

void ContestLog::Score(const QsoValues& values, LogGrid::Row& row, QsoValues& stored)
{
    m_country = SplitCountryInformation(m_countries.LookupCall(values.call));
    m_rules->ScoreQso(m_score, values.band, values.mode, values.call, values.sent, values.ownLocator,
                      values.received, values.receivedLocator, m_country);
    // A module must leave three items; anything else is scored as nothing.
    if (m_score.size() != 3)
        Concurso::SetNoScore(m_score);
    stored = values;
    stored.received = m_rules->NormaliseReceived(values.received);
    // The file keeps a frequency only beside an empty own locator: the log holds no
    // more than a reopened file would give back.
    if (!stored.ownLocator.isEmpty())
        stored.frequency.clear();
    row[LogGrid::FrequencyColumn] = stored.frequency;
    row[LogGrid::ScoredPointsColumn] = m_score.at(0);
    row[LogGrid::ScoredFirstMultColumn] = m_score.at(1);
    row[LogGrid::ScoredSecondMultColumn] = m_score.at(2);
    row[LogGrid::BaseCallColumn] = MarkLists::BaseCall(values.call);
}

int ContestLog::FirstMultBand(int bandIndex, bool perBand) const
{
    return perBand ? bandIndex : m_firstBandIndex;
}

void ContestLog::Mark(LogGrid::Row& row)
{
    const int band = MarkLists::BandIndex(row[LogGrid::BandColumn]);
    row[LogGrid::PointsColumn] = m_marks.TestWorked(row[LogGrid::BaseCallColumn], band)
                                     ? row[LogGrid::ScoredPointsColumn]
                                     : QStringLiteral("DUP");
    const QString& first = row[LogGrid::ScoredFirstMultColumn];
    row[LogGrid::FirstMultColumn] =
        !first.isEmpty() && m_marks.TestFirstMult(first, FirstMultBand(band, m_firstMultPerBand)) ? first : QString();
    const QString& second = row[LogGrid::ScoredSecondMultColumn];
    row[LogGrid::SecondMultColumn] =
        !second.isEmpty() && m_marks.TestSecondMult(second, FirstMultBand(band, m_secondMultPerBand)) ? second
                                                                                                       : QString();
}

int ContestLog::Append(const QsoValues& values)
{
    if (!m_rules)
        return -1;
    LogGrid::Row scored;
    QsoValues stored;
    Score(values, scored, stored);
    LogGrid::Row& row = m_grid.AppendQso(stored);
    for (int c = LogGrid::SpareColumn; c < LogGrid::ColumnCount; ++c)
        row[static_cast<size_t>(c)] = scored[static_cast<size_t>(c)];
    Mark(row);
    return m_grid.QsoCount();
}

void ContestLog::Replace(int row, const QsoValues& values)
{
    if (!m_rules || !m_grid.IsQsoRow(row))
        return;
    LogGrid::Row& target = m_grid.RowAt(row);
    QsoValues stored;
    Score(values, target, stored);
    m_grid.SetValues(row, stored);
    Rescan();
}

void ContestLog::Remove(int row)
{
    if (!m_grid.IsQsoRow(row))
        return;
    m_grid.RemoveQso(row);
    Rescan();
}

void ContestLog::Rescan()
{
    m_marks.Clear();
    for (int r = 1; r <= m_grid.QsoCount(); ++r)
        Mark(m_grid.RowAt(r));
}

bool ContestLog::IsDuplicate(const QString& call, const QString& band) const
{
    return call.size() > 1 && m_marks.IsWorked(MarkLists::BaseCall(call), MarkLists::BandIndex(band));
}

void ContestLog::RefreshStatistics()
{
    auto& cells = m_stats.cells;
    const bool firstTitled = !cells[TStatsGrid::FirstMultColumn][0].isEmpty();
    const bool secondTitled = !cells[TStatsGrid::SecondMultColumn][0].isEmpty();
    // One pass over the log: each QSO's band index points at its statistics row.
    std::array<int, MarkLists::BandCount> rowOfBand{};
    std::array<int, TStatsGrid::RowCount> qsos{};
    std::array<qint64, TStatsGrid::RowCount> points{};
    for (int r = TStatsGrid::LastBandRow; r >= TStatsGrid::FirstBandRow; --r) {
        const QString& band = cells[TStatsGrid::BandColumn][static_cast<size_t>(r)];
        if (!band.isEmpty())
            rowOfBand[static_cast<size_t>(MarkLists::BandIndex(band))] = r;
    }
    for (int q = 1; q <= m_grid.QsoCount(); ++q) {
        const QString& band = m_grid.At(LogGrid::BandColumn, q);
        const int r = rowOfBand[static_cast<size_t>(MarkLists::BandIndex(band))];
        // Index 0 is shared by every unknown label: count only exact matches.
        if (r == 0 || band != cells[TStatsGrid::BandColumn][static_cast<size_t>(r)])
            continue;
        ++qsos[static_cast<size_t>(r)];
        bool ok = false;
        const qint64 value = m_grid.At(LogGrid::PointsColumn, q).toLongLong(&ok);
        if (ok)
            points[static_cast<size_t>(r)] += value;
    }
    for (int r = TStatsGrid::FirstBandRow; r <= TStatsGrid::LastBandRow; ++r) {
        const QString& band = cells[TStatsGrid::BandColumn][static_cast<size_t>(r)];
        if (band.isEmpty())
            continue;
        cells[TStatsGrid::QsoColumn][static_cast<size_t>(r)] = QString::number(qsos[static_cast<size_t>(r)]);
        cells[TStatsGrid::PointsColumn][static_cast<size_t>(r)] = QString::number(points[static_cast<size_t>(r)]);
        const int index = MarkLists::BandIndex(band);
        if (firstTitled)
            cells[TStatsGrid::FirstMultColumn][static_cast<size_t>(r)] = QString::number(m_marks.FirstMultCount(index));
        if (secondTitled)
            cells[TStatsGrid::SecondMultColumn][static_cast<size_t>(r)] =
                QString::number(m_marks.SecondMultCount(index));
    }
    cells[TStatsGrid::BandColumn][TStatsGrid::TotalRow] = QStringLiteral("Total:");
    const bool noContest = cells[TStatsGrid::BandColumn][TStatsGrid::FirstBandRow].isEmpty();
    for (int c = TStatsGrid::QsoColumn; c < TStatsGrid::ColumnCount; ++c) {
        QString& total = cells[static_cast<size_t>(c)][TStatsGrid::TotalRow];
        total.clear();
        if (noContest)
            continue;
        qint64 sum = 0;
        bool any = false;
        for (int r = TStatsGrid::FirstBandRow; r <= TStatsGrid::LastBandRow; ++r) {
            const QString& cell = cells[static_cast<size_t>(c)][static_cast<size_t>(r)];
            if (cell.isEmpty())
                continue;
            any = true;
            sum += cell.toLongLong();
        }
        if (any || c == TStatsGrid::QsoColumn)
            total = QString::number(sum);
    }
}
