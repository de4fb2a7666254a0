#include "rules/NACIONALVU.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TNACIONALVU::TNACIONALVU()
{
    TContestData data = LocatorRules::CommonData();
    data.contestId = u"Nacional de V-U-SHF"_s;
    data.bands = {u"1.2G"_s, u"432"_s, u"144"_s};
    data.modes = {u"SSB"_s, u"CW"_s, u"FM"_s};
    data.logColumns = {u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, u"Cuad."_s, QString()};
    data.mailSubject = u"NACIONAL V-U-SHF Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.publishedContestId = u"EA-VHF-EA"_s;
    LocatorRules::AddFixedPortableCategories(data);
    UnitState().data = std::move(data);
}
