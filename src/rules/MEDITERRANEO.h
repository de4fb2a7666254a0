#pragma once

#include "rules/LocatorContest.h"

// "Mediterraneo": V-U-SHF contest scored by distance between locators.
class TMEDITERRANEO final : public TLocatorContest
{
public:
    TMEDITERRANEO();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
