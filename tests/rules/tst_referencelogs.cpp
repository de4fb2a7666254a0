#include "RulesFixtures.h"

#include "rules/ContestCatalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The reference and expedition logs: DME, EA-TTLoc HF, Expedición HF and VHF.
class TestReferenceLogs : public QObject
{
    Q_OBJECT

private slots:
    void Scoring_data();
    void Scoring();
    void DmeFill_data();
    void DmeFill();
    void SentExchange();
    void ScoreText_data();
    void ScoreText();
    void ExpeditionBestDistance();
    void FixedData_data();
    void FixedData();

private:
    TConcurso& Module(const QString& id) { return *m_catalogue.Module(m_catalogue.Find(id)); }

    TContestCatalogue m_catalogue;
};

void TestReferenceLogs::Scoring_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("country");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("receivedLocator");
    QTest::addColumn<QStringList>("score");

    const QStringList ea4 = Country(u"EA4ABC"_s, u"[EA]"_s, u"EU"_s);
    const QStringList ea8 = Country(u"EA8ABC"_s, u"[EA8]"_s, u"AF"_s);
    const QStringList f5 = Country(u"F5ABC"_s, u"[F]"_s, u"EU"_s);
    const QString dme = u"DME"_s;
    QTest::newRow("DME reference filled") << dme << ea4 << u"1001"_s << QString()
                                          << QStringList{u"1"_s, u"01001"_s, QString()};
    QTest::newRow("DME full reference") << dme << ea8 << u"38038"_s << QString()
                                        << QStringList{u"1"_s, u"38038"_s, QString()};
    QTest::newRow("DME stored form") << dme << ea4 << u"01001"_s << QString()
                                     << QStringList{u"1"_s, u"01001"_s, QString()};
    QTest::newRow("DME foreign station") << dme << f5 << u"12"_s << QString()
                                         << QStringList{u"1"_s, QString(), QString()};
    QTest::newRow("DME no entity") << dme << QStringList() << u"28079"_s << QString()
                                   << QStringList{u"1"_s, QString(), QString()};
    QTest::newRow("DME empty exchange is no reference") << dme << ea4 << QString() << QString()
                                                        << QStringList{u"1"_s, QString(), QString()};
    QTest::newRow("DME zero is no reference") << dme << ea4 << u"00000"_s << QString()
                                              << QStringList{u"1"_s, QString(), QString()};
    QTest::newRow("DME text is no reference") << dme << ea4 << u"M"_s << QString()
                                              << QStringList{u"1"_s, QString(), QString()};

    const QString ttloc = u"EA-TTLoc HF"_s;
    QTest::newRow("TTLoc square") << ttloc << ea4 << u"IN80"_s << QString() << QStringList{u"1"_s, u"IN80"_s, QString()};
    QTest::newRow("TTLoc short") << ttloc << ea4 << u"IN8"_s << QString() << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("TTLoc lower case") << ttloc << ea4 << u"in80"_s << QString()
                                      << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("TTLoc full locator") << ttloc << ea4 << u"IN80DO"_s << QString()
                                        << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("TTLoc field out of range") << ttloc << ea4 << u"SN80"_s << QString()
                                              << QStringList{u"0"_s, QString(), QString()};

    const QString hf = u"Expedición HF"_s;
    QTest::newRow("Expedition HF") << hf << f5 << u"59"_s << QString() << QStringList{u"1"_s, u"[F]"_s, QString()};
    QTest::newRow("Expedition HF no entity") << hf << QStringList() << u"59"_s << QString()
                                             << QStringList{u"1"_s, QString(), QString()};

    const QString vhf = u"Expedición VHF-UHF-Microondas"_s;
    QTest::newRow("Expedition VHF same square") << vhf << ea4 << u"59"_s << u"IN80DO"_s
                                                << QStringList{u"0"_s, u"IN80"_s, u"[EA]"_s};
    QTest::newRow("Expedition VHF distance") << vhf << f5 << u"59"_s << u"JN11CK"_s
                                             << QStringList{u"504"_s, u"JN11"_s, u"[F]"_s};
    QTest::newRow("Expedition VHF no locator") << vhf << f5 << u"59"_s << u"X"_s
                                               << QStringList{u"0"_s, QString(), u"[F]"_s};
    QTest::newRow("Expedition VHF no entity") << vhf << QStringList() << u"59"_s << u"JN11CK"_s
                                              << QStringList{u"504"_s, u"JN11"_s, QString()};
}

void TestReferenceLogs::Scoring()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, country);
    QFETCH(QString, received);
    QFETCH(QString, receivedLocator);
    QFETCH(QStringList, score);
    TConcurso& module = Module(contest);
    module.SetStation(u"DX"_s, u"IN80DO"_s, OwnEA4());
    const QString ownLocator = module.UsesLocator() ? u"IN80DO"_s : QString();
    QStringList result;
    module.ScoreQso(result, u"144"_s, u"SSB"_s, Concurso::Field(country, 0), u"59"_s, ownLocator, received,
                    receivedLocator, country);
    QCOMPARE(result, score);
}

void TestReferenceLogs::DmeFill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("serial") << u"15"_s << u"015"_s;
    QTest::newRow("largest serial") << u"999"_s << u"999"_s;
    QTest::newRow("four-digit reference") << u"1001"_s << u"01001"_s;
    QTest::newRow("five-digit reference") << u"28079"_s << u"28079"_s;
    QTest::newRow("zero") << u"0"_s << u"00000"_s;
    QTest::newRow("text") << u"M"_s << u"0000M"_s;
    QTest::newRow("already stored") << u"01001"_s << u"01001"_s;
}

void TestReferenceLogs::DmeFill()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(Module(u"DME"_s).NormaliseReceived(text), stored);
}

void TestReferenceLogs::SentExchange()
{
    TTestLog log;
    TConcurso& dme = Module(u"DME"_s);
    dme.SetStation(u"DX"_s, u"28079"_s, {});
    QCOMPARE(dme.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"28079"_s);
    log.Add({u"20m"_s, u"28079"_s});
    QCOMPARE(dme.GetSentExchange(u"40m"_s, u"SSB"_s, log), u"28079"_s);
    dme.SetStation(u"M"_s, u"DX"_s, {});
    TTestLog dxLog;
    QCOMPARE(dme.GetSentExchange(u"20m"_s, u"SSB"_s, dxLog), u"001"_s);
    dxLog.Add({u"20m"_s, u"001"_s});
    QCOMPARE(dme.GetSentExchange(u"40m"_s, u"SSB"_s, dxLog), u"002"_s);

    TConcurso& ttloc = Module(u"EA-TTLoc HF"_s);
    ttloc.SetStation(u"DX"_s, u"IN80DO"_s, {});
    QCOMPARE(ttloc.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"IN80"_s);

    for (const QString& id : {u"Expedición HF"_s, u"Expedición VHF-UHF-Microondas"_s}) {
        TConcurso& expedition = Module(id);
        QCOMPARE(expedition.GetSentExchange(u"20m"_s, u"CW"_s, log), u"599"_s);
        QCOMPARE(expedition.GetSentExchange(u"20m"_s, u"RTTY"_s, log), u"599"_s);
        QCOMPARE(expedition.GetSentExchange(u"144"_s, u"PSK"_s, log), u"599"_s);
        QCOMPARE(expedition.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"59"_s);
        QCOMPARE(expedition.GetSentExchange(u"144"_s, u"FM"_s, log), u"59"_s);
        QCOMPARE(expedition.GetSentExchange(u"144"_s, QString(), log), u"59"_s);
    }
}

void TestReferenceLogs::ScoreText_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("text");
    QTest::newRow("DME") << u"DME"_s << QStringList{u"120"_s, u"45"_s, QString()} << u"5400 puntos."_s;
    QTest::newRow("DME empty statistics") << u"DME"_s << QStringList() << u"0 puntos."_s;
    QTest::newRow("DME garbage") << u"DME"_s << QStringList{u"120"_s, u"x"_s, QString()} << u"0 puntos."_s;
    QTest::newRow("TTLoc product") << u"EA-TTLoc HF"_s << QStringList{u"120"_s, u"45"_s, QString()}
                                   << u"5400 puntos."_s;
    QTest::newRow("expedition HF") << u"Expedición HF"_s << QStringList{u"120"_s, u"45"_s, QString()} << QString();
    QTest::newRow("expedition VHF") << u"Expedición VHF-UHF-Microondas"_s
                                    << QStringList{u"120"_s, u"45"_s, u"7"_s} << QString();
}

void TestReferenceLogs::ScoreText()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, totals);
    QFETCH(QString, text);
    QCOMPARE(Module(contest).GetScoreText(Stats({{u"20m"_s, u"120"_s, u"45"_s}}, totals), u"20m"_s), text);
}

void TestReferenceLogs::ExpeditionBestDistance()
{
    const TTestLog log({{u"432"_s, u"59"_s, u"F6ABC"_s, u"JN11CK"_s, u"504"_s},
                        {u"432"_s, u"59"_s, u"EA5XYZ"_s, u"IM99SK"_s, u"305"_s}});
    // No band factor: the points are the distance.
    QCOMPARE(Module(u"Expedición VHF-UHF-Microondas"_s).GetLogCaption(log, u"432"_s),
             u"Máxima distancia 432: F6ABC (JN11CK) 504 Km."_s);
    QCOMPARE(Module(u"Expedición HF"_s).GetLogCaption(log, u"432"_s), QString());
}

void TestReferenceLogs::FixedData_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("locator");
    QTest::addColumn<QStringList>("cabrillo");
    QTest::addColumn<QStringList>("edi");
    QTest::addColumn<QString>("subject");

    const QStringList allModes{u"FM"_s, u"SSB"_s, u"CW"_s, u"RTTY"_s, u"PSK"_s};
    const QStringList two{u"SINGLE-OP ALL"_s, u"CHECKLOG"_s};
    QTest::newRow("DME") << u"DME"_s << QStringList{u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s}
                         << QStringList{u"SSB"_s}
                         << QStringList{u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, u"Mult."_s, QString()}
                         << u"DME (DX para no EA):"_s << false << two << two << u"DME Log de "_s;
    QTest::newRow("TTLoc") << u"EA-TTLoc HF"_s
                           << QStringList{u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s}
                           << QStringList{u"SSB"_s}
                           << QStringList{u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Loc."_s, QString()}
                           << u"Locator:"_s << false << two << two << u"EA TTLOC HF log de "_s;
    QTest::newRow("Expedition HF") << u"Expedición HF"_s
                                   << QStringList{u"10m"_s, u"12m"_s, u"15m"_s, u"17m"_s, u"20m"_s, u"30m"_s,
                                                  u"40m"_s, u"80m"_s, u"160m"_s}
                                   << allModes
                                   << QStringList{u"Env."_s, QString(), u"Rec."_s, QString(), u"Únicos"_s, u"DXCC"_s,
                                                  QString()}
                                   << QString() << false << QStringList{u"Expedition"_s}
                                   << QStringList{u"Expedition"_s} << u"EXPEDICION Log de "_s;
    QTest::newRow("Expedition VHF") << u"Expedición VHF-UHF-Microondas"_s
                                    << QStringList{u"47G"_s, u"24G"_s, u"10G"_s, u"5.7G"_s, u"2.3G"_s, u"1.2G"_s,
                                                   u"432"_s, u"144"_s, u"50"_s}
                                    << allModes
                                    << QStringList{u"Env."_s, QString(), u"Rec."_s, QString(), u"Km"_s, u"Loc."_s,
                                                   u"DXCC"_s}
                                    << u"Locator:"_s << true << QStringList{u"Expedition"_s}
                                    << QStringList{u"Expedition"_s} << u"EXPEDICION Log de "_s;
}

void TestReferenceLogs::FixedData()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, bands);
    QFETCH(QStringList, modes);
    QFETCH(QStringList, titles);
    QFETCH(QString, label);
    QFETCH(bool, locator);
    QFETCH(QStringList, cabrillo);
    QFETCH(QStringList, edi);
    QFETCH(QString, subject);
    const TConcurso& module = Module(contest);
    QStringList list;
    module.GetBands(list);
    QCOMPARE(list, bands);
    module.GetModes(list);
    QCOMPARE(list, modes);
    module.GetLogColumns(list);
    QCOMPARE(list, titles);
    QCOMPARE(module.GetStationFieldLabel(), label);
    QCOMPARE(module.UsesLocator(), locator);
    module.GetCabrilloCategories(list);
    QCOMPARE(list, cabrillo);
    module.GetEdiSections(list);
    QCOMPARE(list, edi);
    QCOMPARE(module.GetMailSubject(), subject);
    QVERIFY(!module.NeedsProvince());
    QVERIFY(module.UsesCabrillo());
    QVERIFY(module.FirstMultPerBand());
    QCOMPARE(int(module.CountsStarredEntities()), 0);
    QCOMPARE(module.GetSubmissionAddress().isEmpty(), contest.startsWith(u"Expedición"_s));
}

QTEST_APPLESS_MAIN(TestReferenceLogs)
#include "tst_referencelogs.moc"
