#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Combinado de Marzo": V-U-SHF contest scored by distance between locators.
class TCOMBINADO final : public TRulesModule<TCOMBINADO, TLocatorContest>
{
public:
    TCOMBINADO();
};
