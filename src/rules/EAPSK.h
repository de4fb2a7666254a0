#pragma once

#include "rules/EADigitalContest.h"

// "EA-PSK31": Spanish HF contest; Spanish stations send their province.
class TEAPSK final : public TEADigitalContest
{
public:
    TEAPSK();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
