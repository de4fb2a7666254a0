#pragma once

#include "rules/LocatorContest.h"

// "Nacional de V-U-SHF": V-U-SHF contest scored by distance between locators.
class TNACIONALVU final : public TLocatorContest
{
public:
    TNACIONALVU();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
