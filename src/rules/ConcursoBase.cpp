#include "rules/ConcursoBase.h"

#include "rules/LocatorRules.h"
#include "rules/ReferenceRules.h"

using namespace Qt::StringLiterals;

namespace {

void Fill(QStringList& list, const QStringList& entries)
{
    list.clear();
    list.append(entries);
}

} // namespace

void TConcursoBase::GetCategories(QStringList& list) const
{
    Fill(list, State().data.categories);
}

void TConcursoBase::GetCabrilloCategories(QStringList& list) const
{
    Fill(list, State().data.cabrilloCategories);
}

void TConcursoBase::GetCabrilloOverlays(QStringList& list) const
{
    Fill(list, State().data.overlays);
}

void TConcursoBase::GetEdiSections(QStringList& list) const
{
    Fill(list, State().data.ediSections);
}

void TConcursoBase::GetBands(QStringList& list) const
{
    Fill(list, State().data.bands);
}

void TConcursoBase::GetModes(QStringList& list) const
{
    Fill(list, State().data.modes);
}

void TConcursoBase::GetLogColumns(QStringList& list) const
{
    Fill(list, State().data.logColumns);
}

QString TConcursoBase::GetSentExchange(const QString& band, const QString& mode, const ILogView& log) const
{
    const TModuleState& state = State();
    switch (state.data.sentExchange) {
    case TSentExchange::Province:
        return state.station.province;
    case TSentExchange::StationField:
        return state.station.stationField;
    case TSentExchange::ProvinceOrSerial:
        return Concurso::ProvinceOrSerial(state.station.province, log);
    case TSentExchange::StationFieldOrSerial:
        return Concurso::ProvinceOrSerial(state.station.stationField, log);
    case TSentExchange::RunningSerial:
        return Concurso::RunningSerial(log);
    case TSentExchange::BandSerial:
        return LocatorRules::BandSerial(log, band);
    case TSentExchange::LargeSquare:
        return state.station.stationField.left(4);
    case TSentExchange::ReportByMode:
        return ReferenceRules::ReportByMode(mode);
    }
    return {};
}

QString TConcursoBase::GetContestId() const
{
    return State().data.contestId;
}

void TConcursoBase::SetStation(const QString& province, const QString& stationField, const QStringList& ownStation)
{
    TStationData& station = State().station;
    station.province = province;
    station.stationField = stationField;
    station.ownStation = ownStation;
}

quint8 TConcursoBase::CountsStarredEntities() const
{
    return State().data.starredEntities;
}

bool TConcursoBase::UsesLocator() const
{
    return State().data.usesLocator;
}

QString TConcursoBase::GetScoreText(const TStatsGrid& stats, const QString& band) const
{
    const TContestData& data = State().data;
    switch (data.scoreText) {
    case TScoreText::Product:
        return Concurso::ProductScore(stats);
    case TScoreText::BandScore:
        return LocatorRules::BandScore(stats, band, data.bands);
    case TScoreText::ThreeBandSum:
        return LocatorRules::ThreeBandScore(stats, false);
    case TScoreText::ThreeBandProducts:
        return LocatorRules::ThreeBandScore(stats, true);
    case TScoreText::ReferenceProduct:
        return ReferenceRules::ReferenceProduct(stats);
    case TScoreText::None:
        return {};
    }
    return {};
}

QString TConcursoBase::GetSubmissionAddress() const
{
    return State().data.submissionAddress;
}

QString TConcursoBase::GetMailSubject() const
{
    return State().data.mailSubject;
}

bool TConcursoBase::UsesCabrillo() const
{
    return State().data.usesCabrillo;
}

QString TConcursoBase::GetStationFieldLabel() const
{
    return State().data.stationFieldLabel;
}

bool TConcursoBase::NeedsProvince() const
{
    return State().data.needsProvince;
}

QString TConcursoBase::GetLogCaption(const ILogView& log, const QString& band) const
{
    const TContestData& data = State().data;
    if (data.logCaption == TLogCaption::BestDistance)
        return LocatorRules::BestDistance(log, band, data.BandFactor(band));
    return {};
}

bool TConcursoBase::FirstMultPerBand() const
{
    return State().data.multPerBand;
}

bool TConcursoBase::SecondMultPerBand() const
{
    return State().data.multPerBand;
}

QString TConcursoBase::NormaliseReceived(const QString& text) const
{
    switch (State().data.normalise) {
    case TNormalise::Unchanged:
        return text;
    case TNormalise::TwoDigitFill:
        return Concurso::NumberFill(text, 2);
    case TNormalise::ThreeDigitFill:
        return Concurso::NumberFill(text, 3);
    case TNormalise::DmeFill:
        return ReferenceRules::DmeFill(text);
    }
    return text;
}

void TConcursoBase::GetCabrillo3Categories(QList<TCabrillo3Category>& list) const
{
    const TContestData& data = State().data;
    list = data.cabrillo3Categories;
    const QString mode = data.Cabrillo3Mode();
    for (TCabrillo3Category& category : list) {
        // A checklog is no entry: it has no classes to state.
        if (category.operatorType != u"CHECKLOG")
            category.mode = mode;
    }
}

QString TConcursoBase::GetPublishedContestId() const
{
    return State().data.publishedContestId;
}

QString TConcursoBase::GetSubmissionPage() const
{
    return State().data.submissionPage;
}

QString TConcursoBase::GetAdifExchangeField() const
{
    return State().data.adifExchangeField;
}

QString TConcursoBase::GetAdifFirstMultField() const
{
    return State().data.adifFirstMultField;
}
