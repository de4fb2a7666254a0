#pragma once

#include "rules/WPXContest.h"
#include "rules/RulesModule.h"

// "CQ-WPX-SSB": international DX contest.
class TWPXSSB final : public TRulesModule<TWPXSSB, TWPXContest>
{
public:
    TWPXSSB();
};
