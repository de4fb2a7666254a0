#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Sant Sadurní Capital del País del Cava SSB": V-U-SHF contest scored by distance between locators.
class TSADURNI final : public TRulesModule<TSADURNI, TLocatorContest>
{
public:
    TSADURNI();
};
