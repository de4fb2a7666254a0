#pragma once

#include "rules/CQContest.h"
#include "rules/RulesModule.h"

// "CQ-WW-CW": international DX contest.
class TCQWWCW final : public TRulesModule<TCQWWCW, TCQContest>
{
public:
    TCQWWCW();
};
