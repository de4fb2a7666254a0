#include "rules/CNCW.h"

#include "rules/SpanishHF.h"

#include <utility>

using namespace Qt::StringLiterals;

TCNCW::TCNCW()
{
    TContestData data = SpanishHF::CommonData();
    data.contestId = u"CNCW"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    data.modes = {u"CW"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Prov."_s, u"Dist."_s};
    data.mailSubject = u"CNCW Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.publishedContestId = u"EA-CNCW"_s;
    // URE takes the logs of its HF contests only by upload on its contest site (rules and
    // log page of concursos.ure.es as read in 2024); no mail address reads them.
    data.submissionPage = u"https://concursos.ure.es/en/logs/"_s;
    data.starredEntities = 0;
    data.AddCategory(u"Monooperador Multibanda"_s, u"SINGLE-OP ALL"_s, {}, {}, Cabrillo3::SingleOp(u"ALL"_s));
    data.AddCategory(u"Monooperador Multibanda QRP"_s, u"SINGLE-OP ALL QRP"_s, {}, {},
                     Cabrillo3::SingleOp(u"ALL"_s, u"QRP"_s));
    for (const QString& band : {u"10M"_s, u"15M"_s, u"20M"_s, u"40M"_s, u"80M"_s})
        data.AddCategory(u"Monooperador Monobanda "_s + band, u"SINGLE-OP "_s + band, {}, {}, Cabrillo3::SingleOp(band));
    data.AddCategory(u"Multioperador Multibanda"_s, u"MULTI-MULTI ALL"_s, {}, {},
                     Cabrillo3::MultiOp(u"ALL"_s, u"UNLIMITED"_s));
    data.AddCategory(u"Lista de Control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
    data.sentExchange = TSentExchange::Province;  // "DX" outside Spain
    UnitState().data = std::move(data);
}

void TCNCW::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString& sent,
                     const QString&, const QString& received, const QString&, QStringList& country) const
{
    // A call without entity is no Spanish station: nothing to score.
    if (country.isEmpty()) {
        Concurso::SetNoScore(score);
        return;
    }
    const bool spanish = Concurso::IsSpanishPrefix(Concurso::Field(country, Concurso::PrefixField));
    const QString& area = SpanishHF::CallArea(received);
    // The own province and texts that are no province code ("DX") bring nothing.
    const QString province = (received != sent && !area.isEmpty()) ? received : QString();
    const QString district = area != SpanishHF::CallArea(sent) ? area : QString();
    Concurso::SetScore(score, Concurso::Number(spanish ? 1 : 0), province, district);
}
