#pragma once

#include "rules/LocatorContest.h"

// "IARU Región 1 UHF-Microondas": V-U-SHF contest scored by distance between locators.
class TIARUU final : public TLocatorContest
{
public:
    TIARUU();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
