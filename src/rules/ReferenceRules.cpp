#include "rules/ReferenceRules.h"

#include "rules/Concurso.h"

using namespace Qt::StringLiterals;

namespace ReferenceRules {

QString DmeFill(const QString& text)
{
    qint64 value = 0;
    if (Concurso::ReadWholeNumber(text, &value) && value >= 1 && value <= 999)
        return Concurso::ZeroFill(text, 3);
    return Concurso::ZeroFill(text, 5);
}

QString ReferenceProduct(const TStatsGrid& stats)
{
    qint64 points = 0;
    qint64 references = 0;
    const bool ok = Concurso::ReadWholeNumber(stats.cells[TStatsGrid::PointsColumn][TStatsGrid::TotalRow], &points)
                    && Concurso::ReadWholeNumber(stats.cells[TStatsGrid::FirstMultColumn][TStatsGrid::TotalRow],
                                                 &references);
    return QString::number(ok ? points * references : 0) + u" puntos."_s;
}

QString ReportByMode(const QString& mode)
{
    if (mode == u"CW"_s || mode == u"RTTY"_s || mode == u"PSK"_s)
        return u"599"_s;
    return u"59"_s;
}

bool IsLargeSquare(const QString& text)
{
    const auto in = [](QChar c, char16_t first, char16_t last) { return c.unicode() >= first && c.unicode() <= last; };
    return text.size() == 4 && in(text[0], u'A', u'R') && in(text[1], u'A', u'R') && in(text[2], u'0', u'9')
           && in(text[3], u'0', u'9');
}

} // namespace ReferenceRules
