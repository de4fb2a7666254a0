#pragma once

#include "rules/AllAsianContest.h"

// "ALL ASIAN DX CW": international DX contest.
class TALLASIANCW final : public TAllAsianContest
{
public:
    TALLASIANCW();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
