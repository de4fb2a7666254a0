#include "rules/SMReyContest.h"

#include "rules/SpanishHF.h"

using namespace Qt::StringLiterals;
using namespace Concurso;

void TSMReyContest::ScoreQso(QStringList& score, const QString& band, const QString&, const QString&,
                             const QString&, const QString&, const QString& received, const QString&,
                             QStringList& country) const
{
    // Without an entity neither the continent nor the multiplier is known.
    if (country.isEmpty()) {
        SetNoScore(score);
        return;
    }
    SpanishHF::MergeSpanishPrefix(country);
    const QStringList& own = State().station.ownStation;
    const QString& worked = Field(country, PrefixField);
    const bool workedSpain = worked == u"[EA]"_s;
    const bool high = IsHighBand(band);
    int points = 0;
    if (workedSpain && Field(own, PrefixField) == u"[EA]"_s)
        points = high ? 3 : 2;
    else if (Field(country, ContinentField) == Field(own, ContinentField))
        points = workedSpain ? (high ? 2 : 5) : (high ? 1 : 3);
    else
        points = workedSpain ? (high ? 4 : 8) : (high ? 3 : 6);
    SetScore(score, Number(points), workedSpain ? received : worked, {});
}
