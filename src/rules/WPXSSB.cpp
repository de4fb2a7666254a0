#include "rules/WPXSSB.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TWPXSSB::TWPXSSB()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"CQ-WPX-SSB"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Prefijo"_s, QString()};
    data.mailSubject = u"WPX SSB Log de "_s;
    // Public log-submission page of the CQ WPX Contest (cqwpx.com): Cabrillo logs by e-mail per mode.
    data.submissionAddress = u"ssb@cqwpx.com"_s;
    data.publishedContestId = u"CQ-WPX-SSB"_s;
    data.adifFirstMultField = u"PFX"_s;
    data.starredEntities = 0;
    DXRules::AddWPXCategories(data, u"SSB"_s);
    data.sentExchange = TSentExchange::RunningSerial;
    data.multPerBand = false;  // a prefix counts once in the whole contest
    UnitState().data = std::move(data);
}
