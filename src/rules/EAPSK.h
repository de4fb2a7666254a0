#pragma once

#include "rules/EADigitalContest.h"
#include "rules/RulesModule.h"

// "EA-PSK31": Spanish HF contest; Spanish stations send their province.
class TEAPSK final : public TRulesModule<TEAPSK, TEADigitalContest>
{
public:
    TEAPSK();
};
