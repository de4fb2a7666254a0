#pragma once

#include "rules/CQContest.h"

// "CQ-WW-SSB": international DX contest.
class TCQWWSSB final : public TCQContest
{
public:
    TCQWWSSB();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
