#pragma once

#include "rules/ARRLContest.h"
#include "rules/RulesModule.h"

// "ARRL-160": international DX contest.
class TARRLDX160 final : public TRulesModule<TARRLDX160, TARRLContest>
{
public:
    TARRLDX160();
};
