#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Atlántico": V-U-SHF contest scored by distance between locators.
class TATLANTICO final : public TRulesModule<TATLANTICO, TLocatorContest>
{
public:
    TATLANTICO();
};
