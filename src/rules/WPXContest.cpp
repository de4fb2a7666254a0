#include "rules/WPXContest.h"

#include "rules/DXRules.h"

using namespace Qt::StringLiterals;
using namespace Concurso;

void TWPXContest::ScoreQso(QStringList& score, const QString& band, const QString&, const QString& call,
                           const QString&, const QString&, const QString&, const QString&,
                           QStringList& country) const
{
    if (country.isEmpty()) {
        SetNoScore(score);
        return;
    }
    const QStringList& own = State().station.ownStation;
    const bool high = IsHighBand(band);
    int points = 1;
    if (Field(country, ContinentField) != Field(own, ContinentField))
        points = high ? 3 : 6;
    else if (Field(country, PrefixField) != Field(own, PrefixField))
        points = high ? 1 : 2;
    SetScore(score, Number(points), DXRules::WpxPrefix(call), {});
}
