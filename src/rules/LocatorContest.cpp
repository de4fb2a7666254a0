#include "rules/LocatorContest.h"

#include "rules/LocatorRules.h"

void TLocatorContest::ScoreQso(QStringList& score, const QString& band, const QString&, const QString&,
                               const QString&, const QString& ownLocator, const QString&,
                               const QString& receivedLocator, QStringList&) const
{
    LocatorRules::ScoreDistance(score, ownLocator, receivedLocator, State().data.BandFactor(band));
}
