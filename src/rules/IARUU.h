#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "IARU Región 1 UHF-Microondas": V-U-SHF contest scored by distance between locators.
class TIARUU final : public TRulesModule<TIARUU, TLocatorContest>
{
public:
    TIARUU();
};
