#pragma once

#include "rules/WPXContest.h"
#include "rules/RulesModule.h"

// "CQ-WPX-RTTY": international DX contest.
class TWPXRTTY final : public TRulesModule<TWPXRTTY, TWPXContest>
{
public:
    TWPXRTTY();
};
