#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Mediterraneo": V-U-SHF contest scored by distance between locators.
class TMEDITERRANEO final : public TRulesModule<TMEDITERRANEO, TLocatorContest>
{
public:
    TMEDITERRANEO();
};
