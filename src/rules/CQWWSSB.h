#pragma once

#include "rules/CQContest.h"
#include "rules/RulesModule.h"

// "CQ-WW-SSB": international DX contest.
class TCQWWSSB final : public TRulesModule<TCQWWSSB, TCQContest>
{
public:
    TCQWWSSB();
};
