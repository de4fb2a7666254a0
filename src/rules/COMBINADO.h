#pragma once

#include "rules/LocatorContest.h"

// "Combinado de Marzo": V-U-SHF contest scored by distance between locators.
class TCOMBINADO final : public TLocatorContest
{
public:
    TCOMBINADO();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
