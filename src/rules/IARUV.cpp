#include "rules/IARUV.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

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
