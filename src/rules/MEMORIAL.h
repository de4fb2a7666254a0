#pragma once

#include "rules/LocatorContest.h"

// "Concurso Segovia Memorial EA4QAZ": V-U-SHF contest scored by distance between locators.
class TMEMORIAL final : public TLocatorContest
{
public:
    TMEMORIAL();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
