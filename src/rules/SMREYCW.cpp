#include "rules/SMREYCW.h"

#include "rules/SpanishHF.h"

#include <utility>

using namespace Qt::StringLiterals;

TSMREYCW::TSMREYCW()
{
    TContestData data = SpanishHF::CommonData();
    data.contestId = u"S.M. El Rey De España CW"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"CW"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Mult."_s, QString()};
    data.mailSubject = u"SMREY-CW Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.publishedContestId = u"EA-MAJESTAD-CW"_s;
    // URE takes the logs of its HF contests only by upload on its contest site (rules and
    // log page of concursos.ure.es as read in 2024); no mail address reads them.
    data.submissionPage = u"https://concursos.ure.es/en/logs/"_s;
    data.starredEntities = 1;
    SpanishHF::AddSMReyCategories(data);
    UnitState().data = std::move(data);
}
