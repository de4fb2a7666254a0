#pragma once

#include "rules/LocatorContest.h"

// "Sant Sadurní Capital del País del Cava SSB": V-U-SHF contest scored by distance between locators.
class TSADURNI final : public TLocatorContest
{
public:
    TSADURNI();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
