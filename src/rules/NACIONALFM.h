#pragma once

#include "rules/LocatorContest.h"

// "Nacional de FM": V-U-SHF contest scored by distance between locators.
class TNACIONALFM final : public TLocatorContest
{
public:
    TNACIONALFM();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
