#pragma once

#include "rules/ConcursoBase.h"

// "Expedición VHF-UHF-Microondas": V-U-SHF expedition log of distances, squares and countries; no score.
class TEXPEDIVHF final : public TConcursoBase
{
public:
    TEXPEDIVHF();
    std::unique_ptr<TConcurso> Create() const override;
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;

protected:
    TModuleState& State() const override;
};
