#pragma once

#include "export/ExportContest.h"
#include "log/LogGrid.h"
#include "rules/Concurso.h"
#include "rules/StatsGrid.h"

#include <memory>

using namespace Qt::StringLiterals;

// A rules module whose export answers a test can set: two categories, a score text that
// shows the band filter it was given, and the locator, Cabrillo and mail answers.
class ExportRules final : public TConcurso
{
public:
    bool locator = false;
    bool cabrillo = true;
    QString address = u"logs@example.org"_s;
    QString subject = u"PRUEBA Log de "_s;
    QString contestId = u"PRUEBA-CW"_s;
    QString page; // the sponsor's log page, for a contest that takes logs only there

    std::unique_ptr<TConcurso> Create() const override { return std::make_unique<ExportRules>(*this); }
    void GetCategories(QStringList& l) const override { l = {u"Monooperador"_s, u"Multioperador"_s}; }
    void GetCabrilloCategories(QStringList& l) const override { l = {u"SINGLE-OP ALL LOW"_s, u"MULTI-ONE"_s}; }
    void GetCabrilloOverlays(QStringList& l) const override { l = {QString(), u"ROOKIE"_s}; }
    void GetEdiSections(QStringList& l) const override { l = {u"SINGLE"_s, u"MULTI"_s}; }
    void GetBands(QStringList& l) const override { l = {u"20m"_s, u"144"_s}; }
    void GetModes(QStringList& l) const override { l = {u"CW"_s, u"SSB"_s}; }
    void GetLogColumns(QStringList& l) const override { l = {u"Env"_s, u"Loc"_s, u"Rec"_s, u"LocR"_s, u"Pts"_s, QString(), QString()}; }
    QString GetSentExchange(const QString&, const QString&, const ILogView&) const override { return {}; }
    void ScoreQso(QStringList& score, const QString&, const QString&, const QString&, const QString&,
                  const QString&, const QString&, const QString&, QStringList&) const override
    {
        Concurso::SetNoScore(score);
    }
    QString GetContestId() const override { return contestId; }
    void SetStation(const QString&, const QString&, const QStringList&) override {}
    quint8 CountsStarredEntities() const override { return 0; }
    bool UsesLocator() const override { return locator; }
    QString GetScoreText(const TStatsGrid&, const QString& band) const override
    {
        return band.isEmpty() ? u"1234"_s : u"567 ("_s + band + u')';
    }
    QString GetSubmissionAddress() const override { return address; }
    QString GetMailSubject() const override { return subject; }
    bool UsesCabrillo() const override { return cabrillo; }
    QString GetStationFieldLabel() const override { return {}; }
    bool NeedsProvince() const override { return false; }
    QString GetLogCaption(const ILogView&, const QString&) const override { return {}; }
    bool FirstMultPerBand() const override { return true; }
    bool SecondMultPerBand() const override { return true; }
    QString NormaliseReceived(const QString& text) const override { return text; }
    QString GetSubmissionPage() const override { return page; }
};

// A log grid with the exporter's view of an open contest around it.
struct ExportFixture
{
    ExportRules rules;
    LogGrid grid;
    TStatsGrid statistics;

    ExportContest Contest()
    {
        ExportContest contest;
        contest.rules = &rules;
        contest.log = &grid;
        contest.statistics = &statistics;
        contest.usesLocator = rules.locator;
        contest.callsign = u"EA4ZZZ"_s;
        contest.name = u"Pepe Muñoz"_s;
        contest.address = u"C/ Mayor, 1"_s;
        contest.postalCodeAndTown = u"28001 Madrid"_s;
        contest.provinceAndCountry = u"Madrid - España"_s;
        contest.category = u"Monooperador"_s;
        contest.stationField = u"IN80DO"_s;
        contest.operators = u"EA4ZZZ "_s;
        contest.comments = u"Buena propagación"_s;
        return contest;
    }

    // A QSO row with its points cell.
    void Add(const QString& band, const QString& mode, const QString& date, const QString& time, const QString& call,
             const QString& sent, const QString& ownLocator, const QString& received, const QString& receivedLocator,
             const QString& points = u"1"_s)
    {
        LogGrid::Row& row = grid.AppendQso({band, mode, date, time, call, sent, ownLocator, received, receivedLocator});
        row[LogGrid::PointsColumn] = points;
    }
};
