#include "rules/IARUU.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TIARUU::TIARUU()
{
    TContestData data = LocatorRules::CommonData();
    data.contestId = u"IARU Región 1 UHF-Microondas"_s;
    data.bands = {u"47G"_s, u"24G"_s, u"10G"_s, u"5.7G"_s, u"2.3G"_s, u"1.2G"_s, u"432"_s};
    data.modes = {u"FM"_s, u"SSB"_s, u"CW"_s};
    data.logColumns = {u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, QString(), QString()};
    data.mailSubject = u"IARU UHF Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    LocatorRules::AddIaruCategories(data);
    data.bandFactors.append({u"47G"_s, 2});
    data.usesCabrillo = false;  // mailed as EDI files, one per band
    UnitState().data = std::move(data);
}
