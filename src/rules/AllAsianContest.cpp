#include "rules/AllAsianContest.h"

using namespace Qt::StringLiterals;
using namespace Concurso;

void TAllAsianContest::ScoreQso(QStringList& score, const QString& band, const QString&, const QString&,
                                const QString&, const QString&, const QString&, const QString&,
                                QStringList& country) const
{
    if (country.isEmpty() || Field(country, ContinentField) != u"AS"_s) {
        SetNoScore(score);
        return;
    }
    int points = 0;
    if (band == u"10m"_s || band == u"80m"_s)
        points = 2;
    else if (band == u"15m"_s || band == u"20m"_s || band == u"40m"_s)
        points = 1;
    else if (band == u"160m"_s && State().data.bands.contains(band))
        points = 3;     // only where the contest has the band (CW)
    SetScore(score, Number(points), Field(country, PrefixField), {});
}
