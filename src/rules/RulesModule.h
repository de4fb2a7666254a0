#pragma once

#include "rules/ConcursoBase.h"
#include "rules/ModuleState.h"

#include <memory>

// What every rules module repeats, written once: the virtual constructor and the
// module's unit-level state. A module derives as
//     class TCNCW final : public TRulesModule<TCNCW>                 (own scoring)
//     class TCQWWCW final : public TRulesModule<TCQWWCW, TCQContest>  (family scoring)
// and keeps only its constructor, which fills UnitState().data, and its own overrides.
template <class Derived, class Base = TConcursoBase>
class TRulesModule : public Base
{
public:
    std::unique_ptr<TConcurso> Create() const override { return std::make_unique<Derived>(); }

protected:
    // One set per module class, shared by all its instances and kept across catalogue
    // rebuilds: each new instance overwrites the contest data, while the station data
    // stay until the next SetStation. Each Derived instantiates its own static.
    static TModuleState& UnitState()
    {
        static TModuleState state;
        return state;
    }

    TModuleState& State() const override { return UnitState(); }
};
