#pragma once

#include "rules/RulesModule.h"

// "EA-TTLoc HF": large locator squares worked on HF.
class TTTLOCHF final : public TRulesModule<TTTLOCHF>
{
public:
    TTTLOCHF();
    void ScoreQso(QStringList& score, const QString& band, const QString& mode, const QString& call,
                  const QString& sent, const QString& ownLocator, const QString& received,
                  const QString& receivedLocator, QStringList& country) const override;
};
