#pragma once

#include "rules/AllAsianContest.h"

// "ALL ASIAN DX SSB": international DX contest.
class TALLASIANSSB final : public TAllAsianContest
{
public:
    TALLASIANSSB();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
