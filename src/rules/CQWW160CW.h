#pragma once

#include "rules/CQContest.h"
#include "rules/RulesModule.h"

// "CQ-160-CW": international DX contest.
class TCQWW160CW final : public TRulesModule<TCQWW160CW, TCQContest>
{
public:
    TCQWW160CW();
};
