#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Nacional de V-U-SHF": V-U-SHF contest scored by distance between locators.
class TNACIONALVU final : public TRulesModule<TNACIONALVU, TLocatorContest>
{
public:
    TNACIONALVU();
};
