#pragma once

#include "rules/LocatorContest.h"

// "QSL VHF": V-U-SHF contest scored by distance between locators.
class TQSL final : public TLocatorContest
{
public:
    TQSL();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
