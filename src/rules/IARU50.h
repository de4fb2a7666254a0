#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "IARU Región 1 50 MHz": V-U-SHF contest scored by distance between locators.
class TIARU50 final : public TRulesModule<TIARU50, TLocatorContest>
{
public:
    TIARU50();
};
