#pragma once

#include "rules/ConcursoBase.h"

// "DME": Spanish municipality references (Diploma de Municipios Españoles).
class TDME final : public TConcursoBase
{
public:
    TDME();
    std::unique_ptr<TConcurso> Create() const override;
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;

protected:
    TModuleState& State() const override;
};
