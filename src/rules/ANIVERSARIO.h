#pragma once

#include "rules/ConcursoBase.h"

// "60 Aniversario Asoral": Spanish HF contest; Spanish stations send their province.
class TANIVERSARIO final : public TConcursoBase
{
public:
    TANIVERSARIO();
    std::unique_ptr<TConcurso> Create() const override;
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;

protected:
    TModuleState& State() const override;
};
