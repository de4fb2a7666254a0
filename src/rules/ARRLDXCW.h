#pragma once

#include "rules/ARRLContest.h"
#include "rules/RulesModule.h"

// "ARRL-DX-CW": international DX contest.
class TARRLDXCW final : public TRulesModule<TARRLDXCW, TARRLContest>
{
public:
    TARRLDXCW();
};
