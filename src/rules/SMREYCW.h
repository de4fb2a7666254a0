#pragma once

#include "rules/SMReyContest.h"
#include "rules/RulesModule.h"

// "S.M. El Rey De España CW": Spanish HF contest; Spanish stations send their province.
class TSMREYCW final : public TRulesModule<TSMREYCW, TSMReyContest>
{
public:
    TSMREYCW();
};
