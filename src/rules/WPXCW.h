#pragma once

#include "rules/WPXContest.h"

// "CQ-WPX-CW": international DX contest.
class TWPXCW final : public TWPXContest
{
public:
    TWPXCW();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
