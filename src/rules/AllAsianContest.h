#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the ALL ASIAN DX contests: only QSOs with Asia count, points by band,
// entities as multipliers.
class TAllAsianContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
