#pragma once

#include "rules/CQContest.h"

// "CQ-WW-CW": international DX contest.
class TCQWWCW final : public TCQContest
{
public:
    TCQWWCW();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
