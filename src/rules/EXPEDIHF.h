#pragma once

#include "rules/RulesModule.h"

// "Expedición HF": HF expedition log of unique QSOs and countries; no score.
class TEXPEDIHF final : public TRulesModule<TEXPEDIHF>
{
public:
    TEXPEDIHF();
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
