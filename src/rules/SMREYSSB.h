#pragma once

#include "rules/SMReyContest.h"

// "S.M. El Rey De España SSB": Spanish HF contest; Spanish stations send their province.
class TSMREYSSB final : public TSMReyContest
{
public:
    TSMREYSSB();
    std::unique_ptr<TConcurso> Create() const override;

protected:
    TModuleState& State() const override;
};
