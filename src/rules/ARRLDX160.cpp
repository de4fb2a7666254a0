#include "rules/ARRLDX160.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TARRLDX160::TARRLDX160()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"ARRL-160"_s;
    data.bands = {u"160m"_s};
    data.modes = {u"CW"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Estado"_s, QString()};
    data.mailSubject = u"160m "_s;
    // Public rules of the ARRL 160-Meter Contest (arrl.org).
    data.submissionAddress = u"160meter@arrl.org"_s;
    data.publishedContestId = u"ARRL-160"_s;
    data.stationFieldLabel = u"Potencia:"_s;
    data.starredEntities = 0;
    DXRules::AddCQ160Categories(data, u"CW"_s, false);
    UnitState().data = std::move(data);
}
