#pragma once

#include "rules/WPXContest.h"

// "CQ-WPX-RTTY": international DX contest.
class TWPXRTTY final : public TWPXContest
{
public:
    TWPXRTTY();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
