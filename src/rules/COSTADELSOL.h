#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Costa del Sol": V-U-SHF contest scored by distance between locators.
class TCOSTADELSOL final : public TRulesModule<TCOSTADELSOL, TLocatorContest>
{
public:
    TCOSTADELSOL();
};
