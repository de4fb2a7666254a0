#pragma once

#include "rules/LocatorContest.h"

// "Atlántico": V-U-SHF contest scored by distance between locators.
class TATLANTICO final : public TLocatorContest
{
public:
    TATLANTICO();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
