#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Nacional de FM": V-U-SHF contest scored by distance between locators.
class TNACIONALFM final : public TRulesModule<TNACIONALFM, TLocatorContest>
{
public:
    TNACIONALFM();
};
