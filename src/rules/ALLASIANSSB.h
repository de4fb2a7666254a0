#pragma once

#include "rules/AllAsianContest.h"
#include "rules/RulesModule.h"

// "ALL ASIAN DX SSB": international DX contest.
class TALLASIANSSB final : public TRulesModule<TALLASIANSSB, TAllAsianContest>
{
public:
    TALLASIANSSB();
};
