#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the CQ WW and CQ 160 contests: points by continent and entity, entities and
// CQ zones as multipliers.
class TCQContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
