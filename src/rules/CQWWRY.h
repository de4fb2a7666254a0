#pragma once

#include "rules/CQContest.h"

// "CQ-WW-RTTY": international DX contest.
class TCQWWRY final : public TCQContest
{
public:
    TCQWWRY();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
