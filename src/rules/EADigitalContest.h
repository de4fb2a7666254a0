#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the EA RTTY and EA PSK31 contests: points by continent and band, entities
// and provinces or call districts as multipliers.
class TEADigitalContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
