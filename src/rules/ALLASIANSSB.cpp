#include "rules/ALLASIANSSB.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TALLASIANSSB::TALLASIANSSB()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"ALL ASIAN DX SSB"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"DXCC"_s, QString()};
    data.mailSubject = u"SSB "_s;
    // Public rules of the JARL ALL ASIAN DX Contest (jarl.org): logs by e-mail per mode.
    data.submissionAddress = u"aaph@jarl.org"_s;
    data.publishedContestId = u"ALL-ASIAN-DX-PHONE"_s;
    data.stationFieldLabel = u"Edad:"_s;
    data.starredEntities = 0;
    DXRules::AddAllAsianCategories(data, u"SSB"_s);
    UnitState().data = std::move(data);
}
