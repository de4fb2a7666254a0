#include "rules/EXPEDIHF.h"

#include <utility>

using namespace Qt::StringLiterals;

TEXPEDIHF::TEXPEDIHF()
{
    TContestData data = TContestData();
    data.contestId = u"Expedición HF"_s;
    data.bands = {u"10m"_s, u"12m"_s, u"15m"_s, u"17m"_s, u"20m"_s, u"30m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    data.modes = {u"FM"_s, u"SSB"_s, u"CW"_s, u"RTTY"_s, u"PSK"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Únicos"_s, u"DXCC"_s, QString()};
    data.mailSubject = u"EXPEDICION Log de "_s;
    // An expedition log is not a contest: nothing to submit.
    data.submissionAddress = QString();
    data.AddCategory(u"Expedición"_s, u"Expedition"_s, {}, {}, Cabrillo3::AtStation({}, u"EXPEDITION"_s));
    data.sentExchange = TSentExchange::ReportByMode;
    data.normalise = TNormalise::Unchanged;
    data.scoreText = TScoreText::None;
    UnitState().data = std::move(data);
}

void TEXPEDIHF::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                         const QString&, const QString&, const QString&, QStringList& country) const
{
    // Every QSO counts once ("Únicos"); a call without entity brings no country.
    Concurso::SetScore(score, Concurso::Number(1), Concurso::Field(country, Concurso::PrefixField), {});
}
