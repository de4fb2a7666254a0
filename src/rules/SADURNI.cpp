#include "rules/SADURNI.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TSADURNI::TSADURNI()
{
    TContestData data = LocatorRules::CommonData();
    data.contestId = u"Sant Sadurní Capital del País del Cava SSB"_s;
    data.bands = {u"1.2G"_s, u"432"_s, u"144"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, u"Cuad."_s, QString()};
    data.mailSubject = u"SANT SADURNI Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.publishedContestId = u"EA-VHF-SADURNI"_s;
    LocatorRules::AddFixedPortableCategories(data);
    UnitState().data = std::move(data);
}
