#pragma once

#include "rules/ConcursoBase.h"

// "Expedición HF": HF expedition log of unique QSOs and countries; no score.
class TEXPEDIHF final : public TConcursoBase
{
public:
    TEXPEDIHF();
    std::unique_ptr<TConcurso> Create() const override;
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;

protected:
    TModuleState& State() const override;
};
