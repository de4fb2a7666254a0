#pragma once

#include "rules/RulesModule.h"

// "60 Aniversario Asoral": Spanish HF contest; Spanish stations send their province.
class TANIVERSARIO final : public TRulesModule<TANIVERSARIO>
{
public:
    TANIVERSARIO();
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
