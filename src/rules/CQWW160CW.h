#pragma once

#include "rules/CQContest.h"

// "CQ-160-CW": international DX contest.
class TCQWW160CW final : public TCQContest
{
public:
    TCQWW160CW();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
