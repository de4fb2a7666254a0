#include "rules/EAPSK.h"

#include "rules/SpanishHF.h"

#include <utility>

using namespace Qt::StringLiterals;

TEAPSK::TEAPSK()
{
    TContestData data = SpanishHF::CommonData();
    data.contestId = u"EA-PSK31"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    data.modes = {u"PSK"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"EADX"_s, u"Prov."_s};
    data.mailSubject = u"EAPSK Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    // The society runs its PSK contest in PSK63 today, under this identifier.
    data.publishedContestId = u"EA-PSK63"_s;
    // URE takes the logs of its HF contests only by upload on its contest site (rules and
    // log page of concursos.ure.es as read in 2024); no mail address reads them.
    data.submissionPage = u"https://concursos.ure.es/en/logs/"_s;
    data.starredEntities = 1;
    SpanishHF::AddEADigitalCategories(data);
    UnitState().data = std::move(data);
}
