#pragma once

#include "rules/SMReyContest.h"

// "S.M. El Rey De España CW": Spanish HF contest; Spanish stations send their province.
class TSMREYCW final : public TSMReyContest
{
public:
    TSMREYCW();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
