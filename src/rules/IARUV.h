#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "IARU Región 1 VHF": V-U-SHF contest scored by distance between locators.
class TIARUV final : public TRulesModule<TIARUV, TLocatorContest>
{
public:
    TIARUV();
};
