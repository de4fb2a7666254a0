#pragma once

#include "rules/LocatorContest.h"

// "IARU Región 1 50 MHz": V-U-SHF contest scored by distance between locators.
class TIARU50 final : public TLocatorContest
{
public:
    TIARU50();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
