#include "rules/ARRLDXCW.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TARRLDXCW::TARRLDXCW()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"ARRL-DX-CW"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"CW"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Estado"_s, QString()};
    data.mailSubject = u"CW "_s;
    // ARRL contest branch announcement of the International DX Contest log addresses (CQ-Contest list, 2002).
    data.submissionAddress = u"dxcw@arrl.org"_s;
    data.publishedContestId = u"ARRL-DX-CW"_s;
    data.stationFieldLabel = u"Potencia:"_s;
    data.starredEntities = 0;
    DXRules::AddCQWWCategories(data, u"CW"_s);
    UnitState().data = std::move(data);
}
