#include "rules/IARUV.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The module state: one set for the class, shared by all its instances.
TModuleState& UnitState()
{
    static TModuleState state;
    return state;
}

} // namespace

TIARUV::TIARUV()
{
    TContestData data = LocatorRules::CommonData();
    data.contestId = u"IARU Región 1 VHF"_s;
    data.bands = {u"144"_s};
    data.modes = {u"FM"_s, u"SSB"_s, u"CW"_s};
    data.logColumns = {u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, QString(), QString()};
    data.mailSubject = u"IARU VHF Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    LocatorRules::AddIaruCategories(data);
    data.usesCabrillo = false;  // mailed as EDI files, one per band
    UnitState().data = std::move(data);
}

std::unique_ptr<TConcurso> TIARUV::Create() const
{
    return std::make_unique<TIARUV>();
}

TModuleState& TIARUV::State() const
{
    return UnitState();
}
