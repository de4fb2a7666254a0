#pragma once

#include "rules/ARRLContest.h"

// "ARRL-DX-SSB": international DX contest.
class TARRLDXSSB final : public TARRLContest
{
public:
    TARRLDXSSB();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
