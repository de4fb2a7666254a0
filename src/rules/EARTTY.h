#pragma once

#include "rules/EADigitalContest.h"

// "EA-RTTY": Spanish HF contest; Spanish stations send their province.
class TEARTTY final : public TEADigitalContest
{
public:
    TEARTTY();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
