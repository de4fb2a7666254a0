#pragma once

#include "rules/WPXContest.h"
#include "rules/RulesModule.h"

// "CQ-WPX-CW": international DX contest.
class TWPXCW final : public TRulesModule<TWPXCW, TWPXContest>
{
public:
    TWPXCW();
};
