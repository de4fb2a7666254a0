#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "QSL VHF": V-U-SHF contest scored by distance between locators.
class TQSL final : public TRulesModule<TQSL, TLocatorContest>
{
public:
    TQSL();
};
