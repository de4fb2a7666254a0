#include "rules/EADigitalContest.h"

#include "rules/SpanishHF.h"

using namespace Qt::StringLiterals;
using namespace Concurso;

void TEADigitalContest::ScoreQso(QStringList& score, const QString& band, const QString&, const QString&,
                                 const QString&, const QString&, const QString& received, const QString&,
                                 QStringList& country) const
{
    if (country.isEmpty()) {
        SetScore(score, {}, {}, {});
        return;
    }
    const QStringList& own = State().station.ownStation;
    const QString& worked = Field(country, PrefixField);
    const bool high = IsHighBand(band);
    const bool sameContinent = Field(country, ContinentField) == Field(own, ContinentField);
    const int points = sameContinent ? (high ? 1 : 3) : (high ? 2 : 6);
    QString second;
    if (IsSpanishPrefix(worked))
        second = received;
    else if (worked == u"[K]"_s || worked == u"[VK]"_s || worked == u"[VE]"_s || worked == u"[JA]"_s)
        second = SpanishHF::CallDistrict(country);
    SetScore(score, Number(points), worked, second);
}
