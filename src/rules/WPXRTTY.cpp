#include "rules/WPXRTTY.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TWPXRTTY::TWPXRTTY()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"CQ-WPX-RTTY"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    data.modes = {u"RTTY"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Prefijo"_s, QString()};
    data.mailSubject = u"WPX RTTY Log de "_s;
    // Public rules of the CQ WPX RTTY Contest (cqwpxrtty.com).
    data.submissionAddress = u"rtty@cqwpxrtty.com"_s;
    data.publishedContestId = u"CQ-WPX-RTTY"_s;
    data.adifFirstMultField = u"PFX"_s;
    data.starredEntities = 0;
    DXRules::AddWPXRttyCategories(data);
    data.sentExchange = TSentExchange::RunningSerial;
    data.multPerBand = false;  // a prefix counts once in the whole contest
    UnitState().data = std::move(data);
}
