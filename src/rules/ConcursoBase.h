#pragma once

#include "rules/Concurso.h"
#include "rules/ModuleState.h"

// The operations every rules module answers from its data alone. A module supplies its
// unit-level state and its virtual constructor (both through TRulesModule) and its
// ScoreQso; the family modules share their scoring through the functions of their family
// unit.
class TConcursoBase : public TConcurso
{
public:
    void GetCategories(QStringList& list) const override;
    void GetCabrilloCategories(QStringList& list) const override;
    void GetCabrilloOverlays(QStringList& list) const override;
    void GetEdiSections(QStringList& list) const override;
    void GetBands(QStringList& list) const override;
    void GetModes(QStringList& list) const override;
    void GetLogColumns(QStringList& list) const override;
    QString GetSentExchange(const QString& band, const QString& mode, const ILogView& log) const override;
    QString GetContestId() const override;
    void SetStation(const QString& province, const QString& stationField, const QStringList& ownStation) override;
    quint8 CountsStarredEntities() const override;
    bool UsesLocator() const override;
    QString GetScoreText(const TStatsGrid& stats, const QString& band) const override;
    QString GetSubmissionAddress() const override;
    QString GetMailSubject() const override;
    bool UsesCabrillo() const override;
    QString GetStationFieldLabel() const override;
    bool NeedsProvince() const override;
    QString GetLogCaption(const ILogView& log, const QString& band) const override;
    bool FirstMultPerBand() const override;
    bool SecondMultPerBand() const override;
    QString NormaliseReceived(const QString& text) const override;
    void GetCabrillo3Categories(QList<TCabrillo3Category>& list) const override;
    QString GetPublishedContestId() const override;
    QString GetSubmissionPage() const override;
    QString GetAdifExchangeField() const override;
    QString GetAdifFirstMultField() const override;

protected:
    // The module's unit-level state.
    virtual TModuleState& State() const = 0;
};
