#pragma once

#include "rules/CQContest.h"

// "CQ-160-SSB": international DX contest.
class TCQWW160SSB final : public TCQContest
{
public:
    TCQWW160SSB();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
