#pragma once

#include "rules/AllAsianContest.h"
#include "rules/RulesModule.h"

// "ALL ASIAN DX CW": international DX contest.
class TALLASIANCW final : public TRulesModule<TALLASIANCW, TAllAsianContest>
{
public:
    TALLASIANCW();
};
