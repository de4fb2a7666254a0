#include "rules/CQWW160SSB.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TCQWW160SSB::TCQWW160SSB()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"CQ-160-SSB"_s;
    data.bands = {u"160m"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"DXCC"_s, u"CQ"_s};
    data.mailSubject = u"SSB "_s;
    // Public rules of the CQ 160-Meter Contest (cq160.com): logs by e-mail per mode.
    data.submissionAddress = u"ssb@cq160.com"_s;
    data.publishedContestId = u"CQ-160-SSB"_s;
    data.stationFieldLabel = u"Zona CQ:"_s;
    data.starredEntities = 1;
    data.normalise = TNormalise::TwoDigitFill;
    DXRules::AddCQ160Categories(data, u"SSB"_s, true);
    UnitState().data = std::move(data);
}
