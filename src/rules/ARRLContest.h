#pragma once

#include "rules/ConcursoBase.h"

// Scoring of the ARRL DX and ARRL 160 contests: only QSOs with the USA and Canada count,
// their states and provinces are the multipliers.
class TARRLContest : public TConcursoBase
{
public:
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
