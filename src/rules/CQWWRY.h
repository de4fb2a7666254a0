#pragma once

#include "rules/CQContest.h"
#include "rules/RulesModule.h"

// "CQ-WW-RTTY": international DX contest.
class TCQWWRY final : public TRulesModule<TCQWWRY, TCQContest>
{
public:
    TCQWWRY();
};
