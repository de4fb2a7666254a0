#include "rules/TTLOCHF.h"

#include "rules/ReferenceRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TTTLOCHF::TTTLOCHF()
{
    TContestData data = TContestData();
    data.contestId = u"EA-TTLoc HF"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Loc."_s, QString()};
    data.mailSubject = u"EA TTLOC HF log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.stationFieldLabel = u"Locator:"_s;
    data.AddCategory(u"Monooperador Multibanda"_s, u"SINGLE-OP ALL"_s, {}, {}, Cabrillo3::SingleOp(u"ALL"_s));
    data.AddCategory(u"Lista de Control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
    data.sentExchange = TSentExchange::LargeSquare;
    UnitState().data = std::move(data);
}

void TTTLOCHF::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString& received, const QString&, QStringList&) const
{
    if (ReferenceRules::IsLargeSquare(received))
        Concurso::SetScore(score, Concurso::Number(1), received, {});
    else
        Concurso::SetNoScore(score);
}
