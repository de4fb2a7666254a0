#include "rules/CQWW160CW.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TCQWW160CW::TCQWW160CW()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"CQ-160-CW"_s;
    data.bands = {u"160m"_s};
    data.modes = {u"CW"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"DXCC"_s, u"CQ"_s};
    data.mailSubject = u"CW "_s;
    // Public rules of the CQ 160-Meter Contest (cq160.com): logs by e-mail per mode.
    data.submissionAddress = u"cw@cq160.com"_s;
    data.publishedContestId = u"CQ-160-CW"_s;
    data.stationFieldLabel = u"Zona CQ:"_s;
    data.starredEntities = 1;
    data.normalise = TNormalise::TwoDigitFill;
    DXRules::AddCQ160Categories(data, u"CW"_s, true);
    UnitState().data = std::move(data);
}
