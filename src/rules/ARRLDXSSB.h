#pragma once

#include "rules/ARRLContest.h"
#include "rules/RulesModule.h"

// "ARRL-DX-SSB": international DX contest.
class TARRLDXSSB final : public TRulesModule<TARRLDXSSB, TARRLContest>
{
public:
    TARRLDXSSB();
};
