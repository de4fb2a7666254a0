#pragma once

#include "rules/ARRLContest.h"

// "ARRL-160": international DX contest.
class TARRLDX160 final : public TARRLContest
{
public:
    TARRLDX160();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
