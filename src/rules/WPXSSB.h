#pragma once

#include "rules/WPXContest.h"

// "CQ-WPX-SSB": international DX contest.
class TWPXSSB final : public TWPXContest
{
public:
    TWPXSSB();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
