#pragma once

#include "rules/Concurso.h"

// A rules module whose scoring a test can read at a glance: 1 point per QSO, the first
// multiplier is the received exchange, the second the call's first letter.
class FakeRules final : public TConcurso
{
public:
    bool perBand = true;
    QStringList titles{QStringLiteral("Env"), QStringLiteral("Loc"), QStringLiteral("Rec"), QString(),
                       QStringLiteral("Pts"), QStringLiteral("Prov"), QStringLiteral("Letra")};

    std::unique_ptr<TConcurso> Create() const override { return std::make_unique<FakeRules>(); }
    void GetCategories(QStringList& l) const override { l = {QStringLiteral("Monooperador")}; }
    void GetCabrilloCategories(QStringList& l) const override { l = {QStringLiteral("SINGLE-OP")}; }
    void GetCabrilloOverlays(QStringList& l) const override { l = {QString()}; }
    void GetEdiSections(QStringList& l) const override { l = {QStringLiteral("SINGLE")}; }
    void GetBands(QStringList& l) const override { l = {QStringLiteral("10m"), QStringLiteral("20m"), QStringLiteral("40m")}; }
    void GetModes(QStringList& l) const override { l = {QStringLiteral("CW"), QStringLiteral("SSB")}; }
    void GetLogColumns(QStringList& l) const override { l = titles; }
    QString GetSentExchange(const QString&, const QString&, const ILogView& log) const override
    {
        return Concurso::RunningSerial(log);
    }
    void ScoreQso(QStringList& score, const QString&, const QString&, const QString& call, const QString&,
                  const QString&, const QString& received, const QString&, QStringList&) const override
    {
        Concurso::SetScore(score, QStringLiteral("1"), received, call.left(1));
    }
    QString GetContestId() const override { return QStringLiteral("Prueba"); }
    void SetStation(const QString&, const QString&, const QStringList&) override {}
    quint8 CountsStarredEntities() const override { return 0; }
    bool UsesLocator() const override { return false; }
    QString GetScoreText(const TStatsGrid& stats, const QString&) const override { return Concurso::ProductScore(stats); }
    QString GetSubmissionAddress() const override { return {}; }
    QString GetMailSubject() const override { return {}; }
    bool UsesCabrillo() const override { return true; }
    QString GetStationFieldLabel() const override { return {}; }
    bool NeedsProvince() const override { return false; }
    QString GetLogCaption(const ILogView&, const QString&) const override { return {}; }
    bool FirstMultPerBand() const override { return perBand; }
    bool SecondMultPerBand() const override { return perBand; }
    QString NormaliseReceived(const QString& text) const override { return Concurso::NumberFill(text, 3); }
};
