#include "rules/CQWWSSB.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TCQWWSSB::TCQWWSSB()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"CQ-WW-SSB"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"DXCC"_s, u"CQ"_s};
    data.mailSubject = u"SSB "_s;
    // Public rules of the CQ World Wide DX Contest (cqww.com): logs by e-mail to the mode's robot.
    data.submissionAddress = u"ssb@cqww.com"_s;
    data.publishedContestId = u"CQ-WW-SSB"_s;
    data.adifExchangeField = u"CQZ"_s;
    data.stationFieldLabel = u"Zona CQ:"_s;
    data.starredEntities = 0;
    data.normalise = TNormalise::TwoDigitFill;
    DXRules::AddCQWWCategories(data, u"SSB"_s);
    UnitState().data = std::move(data);
}
