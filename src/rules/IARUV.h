#pragma once

#include "rules/LocatorContest.h"

// "IARU Región 1 VHF": V-U-SHF contest scored by distance between locators.
class TIARUV final : public TLocatorContest
{
public:
    TIARUV();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
