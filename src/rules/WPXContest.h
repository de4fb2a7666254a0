#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the CQ WPX contests: points by continent and band, WPX prefixes as
// multipliers once per contest.
class TWPXContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
