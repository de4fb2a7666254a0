#include "rules/IARU50.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TIARU50::TIARU50()
{
    TContestData data = LocatorRules::CommonData();
    data.contestId = u"IARU Región 1 50 MHz"_s;
    data.bands = {u"50"_s};
    data.modes = {u"FM"_s, u"SSB"_s, u"CW"_s};
    data.logColumns = {u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, QString(), QString()};
    data.mailSubject = u"IARU 50 MHz Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    LocatorRules::AddIaruCategories(data);
    data.usesCabrillo = false;  // mailed as EDI files, one per band
    UnitState().data = std::move(data);
}
