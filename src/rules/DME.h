#pragma once

#include "rules/RulesModule.h"

// "DME": Spanish municipality references (Diploma de Municipios Españoles).
class TDME final : public TRulesModule<TDME>
{
public:
    TDME();
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
