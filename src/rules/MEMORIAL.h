#pragma once

#include "rules/LocatorContest.h"
#include "rules/RulesModule.h"

// "Concurso Segovia Memorial EA4QAZ": V-U-SHF contest scored by distance between locators.
class TMEMORIAL final : public TRulesModule<TMEMORIAL, TLocatorContest>
{
public:
    TMEMORIAL();
};
