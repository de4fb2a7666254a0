#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the V-U-SHF locator contests: points by distance (times the band's factor),
// large squares as multipliers.
class TLocatorContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
