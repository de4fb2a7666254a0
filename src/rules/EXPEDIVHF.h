#pragma once

#include "rules/RulesModule.h"

// "Expedición VHF-UHF-Microondas": V-U-SHF expedition log of distances, squares and countries; no score.
class TEXPEDIVHF final : public TRulesModule<TEXPEDIVHF>
{
public:
    TEXPEDIVHF();
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
