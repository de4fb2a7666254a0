#pragma once

#include "rules/ARRLContest.h"

// "ARRL-DX-CW": international DX contest.
class TARRLDXCW final : public TARRLContest
{
public:
    TARRLDXCW();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
