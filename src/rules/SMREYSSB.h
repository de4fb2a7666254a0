#pragma once

#include "rules/SMReyContest.h"
#include "rules/RulesModule.h"

// "S.M. El Rey De España SSB": Spanish HF contest; Spanish stations send their province.
class TSMREYSSB final : public TRulesModule<TSMREYSSB, TSMReyContest>
{
public:
    TSMREYSSB();
};
