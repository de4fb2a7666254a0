#pragma once

#include "rules/RulesModule.h"

// "CNCW": Spanish HF contest; Spanish stations send their province.
class TCNCW final : public TRulesModule<TCNCW>
{
public:
    TCNCW();
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
