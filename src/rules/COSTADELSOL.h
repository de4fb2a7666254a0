#pragma once

#include "rules/LocatorContest.h"

// "Costa del Sol": V-U-SHF contest scored by distance between locators.
class TCOSTADELSOL final : public TLocatorContest
{
public:
    TCOSTADELSOL();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
