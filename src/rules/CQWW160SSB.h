#pragma once

#include "rules/CQContest.h"
#include "rules/RulesModule.h"

// "CQ-160-SSB": international DX contest.
class TCQWW160SSB final : public TRulesModule<TCQWW160SSB, TCQContest>
{
public:
    TCQWW160SSB();
};
