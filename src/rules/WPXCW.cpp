#include "rules/WPXCW.h"

#include "rules/DXRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TWPXCW::TWPXCW()
{
    TContestData data = DXRules::CommonData();
    data.contestId = u"CQ-WPX-CW"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"CW"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Prefijo"_s, QString()};
    data.mailSubject = u"WPX CW Log de "_s;
    // Public log-submission page of the CQ WPX Contest (cqwpx.com): Cabrillo logs by e-mail per mode.
    data.submissionAddress = u"cw@cqwpx.com"_s;
    data.publishedContestId = u"CQ-WPX-CW"_s;
    data.adifFirstMultField = u"PFX"_s;
    data.starredEntities = 0;
    DXRules::AddWPXCategories(data, u"CW"_s);
    data.sentExchange = TSentExchange::RunningSerial;
    data.multPerBand = false;  // a prefix counts once in the whole contest
    UnitState().data = std::move(data);
}
