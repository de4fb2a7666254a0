#include "rules/EXPEDIVHF.h"

#include "rules/LocatorRules.h"

#include <utility>

using namespace Qt::StringLiterals;

TEXPEDIVHF::TEXPEDIVHF()
{
    TContestData data = TContestData();
    data.contestId = u"Expedición VHF-UHF-Microondas"_s;
    data.bands = {u"47G"_s, u"24G"_s, u"10G"_s, u"5.7G"_s, u"2.3G"_s, u"1.2G"_s, u"432"_s, u"144"_s, u"50"_s};
    data.modes = {u"FM"_s, u"SSB"_s, u"CW"_s, u"RTTY"_s, u"PSK"_s};
    data.logColumns = {u"Env."_s, QString(), u"Rec."_s, QString(), u"Km"_s, u"Loc."_s, u"DXCC"_s};
    data.mailSubject = u"EXPEDICION Log de "_s;
    // An expedition log is not a contest: nothing to submit.
    data.submissionAddress = QString();
    data.stationFieldLabel = u"Locator:"_s;
    data.AddCategory(u"Expedición"_s, u"Expedition"_s, {}, u"Expedition"_s, Cabrillo3::AtStation({}, u"EXPEDITION"_s));
    data.sentExchange = TSentExchange::ReportByMode;
    data.normalise = TNormalise::Unchanged;
    data.scoreText = TScoreText::None;
    data.usesLocator = true;
    data.logCaption = TLogCaption::BestDistance;
    UnitState().data = std::move(data);
}

void TEXPEDIVHF::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                          const QString& ownLocator, const QString&, const QString& receivedLocator,
                          QStringList& country) const
{
    // Distances count without band factor; a call without entity brings no country.
    LocatorRules::ScoreDistance(score, ownLocator, receivedLocator, 1,
                                Concurso::Field(country, Concurso::PrefixField));
}
