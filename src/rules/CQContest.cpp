#include "rules/CQContest.h"

using namespace Qt::StringLiterals;
using namespace Concurso;

void TCQContest::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                          const QString&, const QString& received, const QString&, QStringList& country) const
{
    // Without an entity neither the continent nor the country is known: nothing to score.
    if (country.isEmpty()) {
        SetNoScore(score);
        return;
    }
    const QStringList& own = State().station.ownStation;
    const QString& worked = Field(country, PrefixField);
    int points = 0;
    if (Field(country, ContinentField) != Field(own, ContinentField))
        points = 3;
    else if (worked != Field(own, PrefixField))
        points = 1;
    QString zone;
    if (ReadWholeNumber(received))
        zone = received.size() == 1 ? u'0' + received : received;
    SetScore(score, Number(points), worked, zone);
}
