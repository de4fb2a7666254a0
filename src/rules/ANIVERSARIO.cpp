#include "rules/ANIVERSARIO.h"

#include "rules/SpanishHF.h"

#include <utility>

using namespace Qt::StringLiterals;

TANIVERSARIO::TANIVERSARIO()
{
    TContestData data = SpanishHF::CommonData();
    data.contestId = u"60 Aniversario Asoral"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"SSB"_s, u"CW"_s, u"PSK"_s, u"RTTY"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Mult."_s, QString()};
    data.mailSubject = u"Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.starredEntities = 1;
    data.AddCategory(u"Monooperador Multibanda"_s, u"SINGLE-OP ALL"_s, {}, {}, Cabrillo3::SingleOp(u"ALL"_s));
    data.AddCategory(u"Lista de Control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
    UnitState().data = std::move(data);
}

void TANIVERSARIO::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                            const QString&, const QString& received, const QString&, QStringList& country) const
{
    // Every QSO counts, a call without entity too; only Spanish stations bring their province.
    SpanishHF::MergeSpanishPrefix(country);
    const bool spanish = Concurso::Field(country, Concurso::PrefixField) == u"[EA]"_s;
    Concurso::SetScore(score, Concurso::Number(1), spanish ? received : QString(), {});
}
