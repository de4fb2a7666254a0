#pragma once

#include "rules/EADigitalContest.h"
#include "rules/RulesModule.h"

// "EA-RTTY": Spanish HF contest; Spanish stations send their province.
class TEARTTY final : public TRulesModule<TEARTTY, TEADigitalContest>
{
public:
    TEARTTY();
};
