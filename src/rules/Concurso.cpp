#include "rules/Concurso.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace Concurso {

bool ReadWholeNumber(QStringView text, qint64* value)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        i = 1;
    if (i == text.size())
        return false;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (text[k] < u'0' || text[k] > u'9')
            return false;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    if (ok && value)
        *value = number;
    return ok;
}

QString ZeroFill(const QString& text, int width)
{
    if (text.size() >= width)
        return text;
    // Zeros go after a sign: "-5" becomes "-05", never "0-5".
    const qsizetype at = (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) ? 1 : 0;
    QString result = text;
    result.insert(at, QString(width - text.size(), u'0'));
    return result;
}

QString NextSerial(qint64 last)
{
    const qint64 next = last < std::numeric_limits<qint64>::max() ? last + 1 : 1;
    return ZeroFill(QString::number(next), 3);
}

QString RunningSerial(const ILogView& log)
{
    const int lastQso = log.RowCount() - 2;
    qint64 last = 0;
    if (lastQso < 0 || !ReadWholeNumber(log.Cell(ILogView::SentColumn, lastQso), &last))
        last = 0;
    return NextSerial(last);
}

QString ProvinceOrSerial(const QString& value, const ILogView& log)
{
    return value == u"DX"_s ? RunningSerial(log) : value;
}

QString NumberFill(const QString& text, int width)
{
    qint64 value = 0;
    if (!ReadWholeNumber(text, &value) || value == 0)
        return text;
    return ZeroFill(text, width);
}

QString ProductScore(const TStatsGrid& stats)
{
    const auto& cells = stats.cells;
    const QString& pointsCell = cells[TStatsGrid::PointsColumn][TStatsGrid::TotalRow];
    if (pointsCell.isEmpty())
        return {};
    qint64 points = 0;
    ReadWholeNumber(pointsCell, &points);
    const QString& firstCell = cells[TStatsGrid::FirstMultColumn][TStatsGrid::TotalRow];
    qint64 score = points;
    if (!firstCell.isEmpty()) {
        qint64 first = 0;
        qint64 second = 0;
        ReadWholeNumber(firstCell, &first);
        ReadWholeNumber(cells[TStatsGrid::SecondMultColumn][TStatsGrid::TotalRow], &second);
        score = points * (first + second);
    }
    return QString::number(score) + u" puntos."_s;
}

const QString& Field(const QStringList& list, int index)
{
    static const QString empty;
    return index < list.size() ? list.at(index) : empty;
}

bool IsSpanishPrefix(QStringView prefix)
{
    return prefix == u"[EA]" || prefix == u"[EA6]" || prefix == u"[EA8]" || prefix == u"[EA9]";
}

bool IsHighBand(QStringView band)
{
    return band == u"10m" || band == u"15m" || band == u"20m";
}

void SetScore(QStringList& score, const QString& points, const QString& firstMult, const QString& secondMult)
{
    // clear() keeps the list's capacity, so rescoring a log reuses the same storage.
    if (score.size() != 3) {
        score.clear();
        score.resize(3);
    }
    score[0] = points;
    score[1] = firstMult;
    score[2] = secondMult;
}

void SetNoScore(QStringList& score)
{
    SetScore(score, Number(0), {}, {});
}

QString Number(qint64 value)
{
    // Literal texts are static data: handing them out costs no allocation.
    static const QString digits[] = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s,
                                     u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
    if (value >= 0 && value <= 9)
        return digits[value];
    return QString::number(value);
}

} // namespace Concurso

void TConcurso::GetCabrillo3Categories(QList<TCabrillo3Category>& list) const
{
    list.clear();
}

QString TConcurso::GetPublishedContestId() const
{
    return {};
}

QString TConcurso::GetSubmissionPage() const
{
    return {};
}

QString TConcurso::GetAdifExchangeField() const
{
    return {};
}

QString TConcurso::GetAdifFirstMultField() const
{
    return {};
}
