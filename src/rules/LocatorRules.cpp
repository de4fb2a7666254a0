#include "rules/LocatorRules.h"

#include "refdata/Locator.h"
#include "rules/Concurso.h"

using namespace Qt::StringLiterals;

namespace LocatorRules {

namespace {

qint64 ReadOrZero(const QString& text)
{
    qint64 value = 0;
    return Concurso::ReadWholeNumber(text, &value) ? value : 0;
}

// Row of the statistics grid that holds band, or -1.
int StatsRow(const TStatsGrid& stats, const QString& band)
{
    for (int row = TStatsGrid::FirstBandRow; row <= TStatsGrid::LastBandRow; ++row) {
        if (stats.cells[TStatsGrid::BandColumn][row] == band)
            return row;
    }
    return -1;
}

} // namespace

TContestData CommonData()
{
    TContestData data;
    data.stationFieldLabel = u"Locator:"_s;
    data.needsProvince = false;
    data.usesLocator = true;
    data.usesCabrillo = true;
    data.multPerBand = true;
    data.sentExchange = TSentExchange::BandSerial;
    data.normalise = TNormalise::ThreeDigitFill;
    data.scoreText = TScoreText::BandScore;
    data.logCaption = TLogCaption::BestDistance;
    return data;
}

bool IsValidLocator(const QString& locator)
{
    return Locator::IsValidLocator(locator);
}

int Distance(const QString& from, const QString& to)
{
    // Stations a quarter of the earth apart (cosine exactly 0) get 6367 x pi/2 = 10001 km.
    return Locator::LocatorDistance(from, to);
}

void ScoreDistance(QStringList& score, const QString& ownLocator, const QString& receivedLocator, int factor,
                   const QString& secondMult)
{
    if (!IsValidLocator(ownLocator) || !IsValidLocator(receivedLocator)) {
        Concurso::SetScore(score, Concurso::Number(0), {}, secondMult);
        return;
    }
    const qint64 points = qint64(Distance(ownLocator, receivedLocator)) * factor;
    Concurso::SetScore(score, Concurso::Number(points), receivedLocator.left(4), secondMult);
}

QString BandSerial(const ILogView& log, const QString& band)
{
    for (int row = log.RowCount() - 2; row >= 1; --row) {
        if (log.Cell(ILogView::BandColumn, row) != band)
            continue;
        qint64 sent = 0;
        if (Concurso::ReadWholeNumber(log.Cell(ILogView::SentColumn, row), &sent))
            return Concurso::NextSerial(sent);
    }
    return u"001"_s;
}

QString BandScore(const TStatsGrid& stats, const QString& band, const QStringList& bands)
{
    if (band.isEmpty() || !bands.contains(band))
        return {};
    const int row = StatsRow(stats, band);
    const qint64 points = row < 0 ? 0 : ReadOrZero(stats.cells[TStatsGrid::PointsColumn][row]);
    return u"Clasificación ("_s + band + u"): "_s + QString::number(points) + u" puntos."_s;
}

QString ThreeBandScore(const TStatsGrid& stats, bool withSquares)
{
    qint64 total = 0;
    for (const QString& band : {u"144"_s, u"432"_s, u"1.2G"_s}) {
        const int row = StatsRow(stats, band);
        if (row < 0)
            continue;
        qint64 points = ReadOrZero(stats.cells[TStatsGrid::PointsColumn][row]);
        if (withSquares)
            points *= ReadOrZero(stats.cells[TStatsGrid::FirstMultColumn][row]);
        total += points;
    }
    return QString::number(total) + u" puntos."_s;
}

QString BestDistance(const ILogView& log, const QString& band, int factor)
{
    int bestRow = -1;
    qint64 bestPoints = 0;
    for (int row = 1; row <= log.RowCount() - 2; ++row) {
        if (log.Cell(ILogView::BandColumn, row) != band)
            continue;
        const QString points = log.Cell(ILogView::PointsColumn, row);
        if (points == u"DUP"_s)
            continue;
        const qint64 value = ReadOrZero(points);
        if (value > bestPoints) {
            bestPoints = value;
            bestRow = row;
        }
    }
    if (bestRow < 0)
        return {};
    const qint64 km = bestPoints / (factor > 0 ? factor : 1);
    return u"Máxima distancia "_s + band + u": "_s + log.Cell(ILogView::CallColumn, bestRow) + u" ("_s
           + log.Cell(ILogView::ReceivedLocatorColumn, bestRow) + u") "_s + QString::number(km) + u" Km."_s;
}

void AddFixedPortableCategories(TContestData& data)
{
    data.AddCategory(u"Monooperador Fijo"_s, u"FIJA"_s, {}, u"Single"_s,
                     Cabrillo3::AtStation(u"SINGLE-OP"_s, u"FIXED"_s));
    data.AddCategory(u"Monooperador Portable"_s, u"MONO-PORTABLE"_s, {}, u"Single"_s,
                     Cabrillo3::AtStation(u"SINGLE-OP"_s, u"PORTABLE"_s));
    data.AddCategory(u"Multioperador Portable"_s, u"MULTI-PORTABLE"_s, {}, u"Multi"_s,
                     Cabrillo3::AtStation(u"MULTI-OP"_s, u"PORTABLE"_s));
    data.AddCategory(u"Lista de Control"_s, u"CONTROL"_s, {}, u"Checklog"_s, Cabrillo3::Checklog());
}

void AddIaruCategories(TContestData& data)
{
    data.AddCategory(u"Monooperador"_s, u"MONO"_s, {}, u"Single"_s, Cabrillo3::SingleOp({}));
    data.AddCategory(u"Multioperador"_s, u"MULTI"_s, {}, u"Multi"_s, Cabrillo3::MultiOp({}, {}));
    data.AddCategory(u"Lista de Control"_s, u"CONTROL"_s, {}, u"Checklog"_s, Cabrillo3::Checklog());
}

} // namespace LocatorRules
