#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the S.M. El Rey de España contests (CW and SSB): points by continent and
// band, provinces and entities as multipliers.
class TSMReyContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
