#include "rules/DME.h"

#include <utility>

using namespace Qt::StringLiterals;

TDME::TDME()
{
    TContestData data = TContestData();
    data.contestId = u"DME"_s;
    data.bands = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    data.modes = {u"SSB"_s};
    data.logColumns = {u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, u"Mult."_s, QString()};
    data.mailSubject = u"DME Log de "_s;
    // Unconfirmed: no public log address was found for this contest; URE's contest desk
    // stands in, and the operator can change it in the mail program before sending.
    data.submissionAddress = u"concursos@ure.es"_s;
    data.publishedContestId = u"EA-DME"_s;
    data.stationFieldLabel = u"DME (DX para no EA):"_s;
    data.AddCategory(u"Monooperador Multibanda"_s, u"SINGLE-OP ALL"_s, {}, {}, Cabrillo3::SingleOp(u"ALL"_s));
    data.AddCategory(u"Lista de Control"_s, u"CHECKLOG"_s, {}, {}, Cabrillo3::Checklog());
    data.sentExchange = TSentExchange::StationFieldOrSerial;
    data.normalise = TNormalise::DmeFill;
    data.scoreText = TScoreText::ReferenceProduct;
    UnitState().data = std::move(data);
}

void TDME::ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                    const QString&, const QString& received, const QString&, QStringList& country) const
{
    using namespace Concurso;
    // Only Spanish stations bring a reference, and only a municipality number (1 and up)
    // is one: an empty or mistyped exchange must not become a multiplier such as "00000".
    qint64 reference = 0;
    const bool spanish = !country.isEmpty() && IsSpanishPrefix(Field(country, PrefixField));
    const bool isReference = ReadWholeNumber(received, &reference) && reference >= 1;
    SetScore(score, Number(1), spanish && isReference ? ZeroFill(received, 5) : QString(), {});
}
