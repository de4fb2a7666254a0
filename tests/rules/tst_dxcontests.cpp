#include "RulesFixtures.h"

#include "rules/ContestCatalogue.h"
#include "rules/DXRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The international DX contests: CQ WW, CQ 160, ARRL DX, ALL ASIAN and CQ WPX.
class TestDXContests : public QObject
{
    Q_OBJECT

private slots:
    void Scoring_data();
    void Scoring();
    void WpxPrefix_data();
    void WpxPrefix();
    void SentExchange();
    void NormaliseReceived_data();
    void NormaliseReceived();
    void FixedData_data();
    void FixedData();
    void Categories_data();
    void Categories();
    void WpxOverlays();

private:
    TConcurso& Module(const QString& id) { return *m_catalogue.Module(m_catalogue.Find(id)); }

    TContestCatalogue m_catalogue;
};

void TestDXContests::Scoring_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("country");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("score");

    const QStringList dl = Country(u"DL1ABC"_s, u"[DL]"_s, u"EU"_s);
    const QStringList ea3 = Country(u"EA3ABC"_s, u"[EA]"_s, u"EU"_s);
    const QStringList w1 = Country(u"W1ABC"_s, u"[K]"_s, u"NA"_s);
    const QStringList ja = Country(u"JA1ABC"_s, u"[JA]"_s, u"AS"_s);
    const QString cq = u"CQ-WW-SSB"_s;
    QTest::newRow("CQ same continent") << cq << u"20m"_s << u"DL1ABC"_s << dl << u"14"_s
                                       << QStringList{u"1"_s, u"[DL]"_s, u"14"_s};
    QTest::newRow("CQ own country") << cq << u"20m"_s << u"EA3ABC"_s << ea3 << u"14"_s
                                    << QStringList{u"0"_s, u"[EA]"_s, u"14"_s};
    QTest::newRow("CQ other continent, zone filled") << cq << u"40m"_s << u"W1ABC"_s << w1 << u"5"_s
                                                     << QStringList{u"3"_s, u"[K]"_s, u"05"_s};
    QTest::newRow("CQ zone not a number") << cq << u"20m"_s << u"DL1ABC"_s << dl << u"5A"_s
                                          << QStringList{u"1"_s, u"[DL]"_s, QString()};
    QTest::newRow("CQ zone empty") << cq << u"20m"_s << u"DL1ABC"_s << dl << QString()
                                   << QStringList{u"1"_s, u"[DL]"_s, QString()};
    QTest::newRow("CQ no entity") << cq << u"20m"_s << u"XX9XX"_s << QStringList() << u"14"_s
                                  << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("CQ RTTY alike") << u"CQ-WW-RTTY"_s << u"10m"_s << u"JA1ABC"_s << ja << u"25"_s
                                   << QStringList{u"3"_s, u"[JA]"_s, u"25"_s};
    QTest::newRow("CQ 160") << u"CQ-160-CW"_s << u"160m"_s << u"W1ABC"_s << w1 << u"5"_s
                            << QStringList{u"3"_s, u"[K]"_s, u"05"_s};

    const QString arrl = u"ARRL-DX-CW"_s;
    QTest::newRow("ARRL Canada") << arrl << u"20m"_s << u"VE3ABC"_s << Country(u"VE3ABC"_s, u"[VE]"_s, u"NA"_s)
                                 << u"ON"_s << QStringList{u"3"_s, u"ON"_s, QString()};
    QTest::newRow("ARRL USA") << u"ARRL-160"_s << u"160m"_s << u"W1ABC"_s << w1 << u"MA"_s
                              << QStringList{u"3"_s, u"MA"_s, QString()};
    QTest::newRow("ARRL elsewhere") << arrl << u"20m"_s << u"JA1ABC"_s << ja << u"100"_s
                                    << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("ARRL no entity") << u"ARRL-DX-SSB"_s << u"20m"_s << u"W1ABC"_s << QStringList() << u"MA"_s
                                    << QStringList{u"0"_s, QString(), QString()};

    const QString asiaCw = u"ALL ASIAN DX CW"_s;
    QTest::newRow("Asia 160m CW") << asiaCw << u"160m"_s << u"JA1ABC"_s << ja << u"42"_s
                                  << QStringList{u"3"_s, u"[JA]"_s, QString()};
    QTest::newRow("Asia 15m") << asiaCw << u"15m"_s << u"UA9ABC"_s << Country(u"UA9ABC"_s, u"[UA9]"_s, u"AS"_s)
                              << u"42"_s << QStringList{u"1"_s, u"[UA9]"_s, QString()};
    QTest::newRow("Asia 10m") << asiaCw << u"10m"_s << u"JA1ABC"_s << ja << u"42"_s
                              << QStringList{u"2"_s, u"[JA]"_s, QString()};
    QTest::newRow("Asia 80m") << asiaCw << u"80m"_s << u"JA1ABC"_s << ja << u"42"_s
                              << QStringList{u"2"_s, u"[JA]"_s, QString()};
    QTest::newRow("Asia Europe") << asiaCw << u"20m"_s << u"DL1ABC"_s << dl << u"42"_s
                                 << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("Asia SSB has no 160m") << u"ALL ASIAN DX SSB"_s << u"160m"_s << u"JA1ABC"_s << ja << u"42"_s
                                          << QStringList{u"0"_s, u"[JA]"_s, QString()};
    QTest::newRow("Asia no entity") << asiaCw << u"20m"_s << u"JA1ABC"_s << QStringList() << u"42"_s
                                    << QStringList{u"0"_s, QString(), QString()};

    const QString wpx = u"CQ-WPX-CW"_s;
    QTest::newRow("WPX own country") << wpx << u"20m"_s << u"EA3ABC"_s << ea3 << u"001"_s
                                     << QStringList{u"1"_s, u"EA3"_s, QString()};
    QTest::newRow("WPX own country low") << wpx << u"80m"_s << u"EA3ABC"_s << ea3 << u"001"_s
                                         << QStringList{u"1"_s, u"EA3"_s, QString()};
    QTest::newRow("WPX same continent low") << wpx << u"40m"_s << u"DL1ABC"_s << dl << u"001"_s
                                            << QStringList{u"2"_s, u"DL1"_s, QString()};
    QTest::newRow("WPX same continent high") << wpx << u"15m"_s << u"DL1ABC"_s << dl << u"001"_s
                                             << QStringList{u"1"_s, u"DL1"_s, QString()};
    QTest::newRow("WPX other continent low") << wpx << u"80m"_s << u"W1XYZ/4"_s << w1 << u"001"_s
                                             << QStringList{u"6"_s, u"W4"_s, QString()};
    QTest::newRow("WPX other continent high") << u"CQ-WPX-RTTY"_s << u"10m"_s << u"W1XYZ"_s << w1 << u"001"_s
                                              << QStringList{u"3"_s, u"W1"_s, QString()};
    QTest::newRow("WPX no entity") << u"CQ-WPX-SSB"_s << u"20m"_s << u"W1XYZ"_s << QStringList() << u"001"_s
                                   << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("WPX prefix may be empty") << wpx << u"20m"_s << u"VP2E/W1XYZ"_s << w1 << u"001"_s
                                             << QStringList{u"3"_s, QString(), QString()};
}

void TestDXContests::Scoring()
{
    QFETCH(QString, contest);
    QFETCH(QString, band);
    QFETCH(QString, call);
    QFETCH(QStringList, country);
    QFETCH(QString, received);
    QFETCH(QStringList, score);
    TConcurso& module = Module(contest);
    module.SetStation(u"M"_s, u"14"_s, OwnEA4());
    QStringList result;
    module.ScoreQso(result, band, u"CW"_s, call, u"14"_s, QString(), received, QString(), country);
    QCOMPARE(result, score);
}

void TestDXContests::WpxPrefix_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("plain") << u"EA4XYZ"_s << u"EA4"_s;
    QTest::newRow("one-letter prefix") << u"W1XYZ"_s << u"W1"_s;
    QTest::newRow("digit first") << u"9A1XYZ"_s << u"9A1"_s;
    QTest::newRow("two-digit prefix") << u"4X44XYZ"_s << u"4X44"_s;
    QTest::newRow("no digit") << u"ABCD"_s << u"AB0"_s;
    QTest::newRow("prefix before") << u"EA8/EA4XYZ"_s << u"EA8"_s;
    QTest::newRow("portable") << u"EA4XYZ/P"_s << u"EA4"_s;
    QTest::newRow("mobile") << u"EA4XYZ/M"_s << u"EA4"_s;
    QTest::newRow("maritime mobile") << u"EA4XYZ/MM"_s << u"EA4"_s;
    QTest::newRow("area digit") << u"W1XYZ/4"_s << u"W4"_s;
    QTest::newRow("area digit and portable") << u"W1XYZ/4/P"_s << u"W4"_s;
    QTest::newRow("one letter") << u"F/G3XYZ"_s << u"F0"_s;
    QTest::newRow("two letters") << u"DL/W1XYZ"_s << u"DL0"_s;
    QTest::newRow("two characters ending in a digit") << u"W1XYZ/K6"_s << u"K6"_s;
    QTest::newRow("three characters") << u"KH6/W1XYZ"_s << u"KH6"_s;
    QTest::newRow("three letters") << u"W1XYZ/QRP"_s << u"QRP0"_s;
    QTest::newRow("four characters") << u"VP2E/W1XYZ"_s << QString();
    QTest::newRow("three parts") << u"EA8/EA4XYZ/QRP"_s << QString();
    QTest::newRow("short call") << u"K1"_s << u"K1"_s;
    QTest::newRow("short parts") << u"K1/4"_s << u"K4"_s;
    QTest::newRow("trailing slash") << u"EA4XYZ/"_s << u"EA4"_s;
    QTest::newRow("only designators") << u"P/M"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("slashes only") << u"///"_s << QString();
    // Two passes order up to three parts fully; the designators go after ordering.
    QTest::newRow("designator first") << u"P/W1XYZ/4"_s << u"W4"_s;
}

void TestDXContests::WpxPrefix()
{
    QFETCH(QString, call);
    QFETCH(QString, prefix);
    QCOMPARE(DXRules::WpxPrefix(call), prefix);
}

void TestDXContests::SentExchange()
{
    TTestLog log;
    TConcurso& cq = Module(u"CQ-WW-CW"_s);
    cq.SetStation(u"DX"_s, u"14"_s, OwnEA4());
    QCOMPARE(cq.GetSentExchange(u"20m"_s, u"CW"_s, log), u"14"_s);
    TConcurso& asia = Module(u"ALL ASIAN DX SSB"_s);
    asia.SetStation(u"DX"_s, u"45"_s, OwnEA4());
    QCOMPARE(asia.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"45"_s);
    TConcurso& wpx = Module(u"CQ-WPX-SSB"_s);
    wpx.SetStation(u"M"_s, QString(), OwnEA4());
    QCOMPARE(wpx.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"001"_s);
    log.Add({u"20m"_s, u"001"_s});
    log.Add({u"40m"_s, u"002"_s});
    QCOMPARE(wpx.GetSentExchange(u"10m"_s, u"SSB"_s, log), u"003"_s);
}

void TestDXContests::NormaliseReceived_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("CQ zone filled") << u"CQ-WW-CW"_s << u"5"_s << u"05"_s;
    QTest::newRow("CQ zone kept") << u"CQ-WW-CW"_s << u"14"_s << u"14"_s;
    QTest::newRow("CQ zero kept") << u"CQ-160-SSB"_s << u"0"_s << u"0"_s;
    QTest::newRow("CQ text kept") << u"CQ-WW-RTTY"_s << u"5A"_s << u"5A"_s;
    QTest::newRow("ARRL state kept") << u"ARRL-DX-SSB"_s << u"MA"_s << u"MA"_s;
    QTest::newRow("ARRL power filled") << u"ARRL-DX-CW"_s << u"5"_s << u"005"_s;
    QTest::newRow("WPX serial filled") << u"CQ-WPX-CW"_s << u"42"_s << u"042"_s;
}

void TestDXContests::NormaliseReceived()
{
    QFETCH(QString, contest);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(Module(contest).NormaliseReceived(text), stored);
}

void TestDXContests::FixedData_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("starred");
    QTest::addColumn<bool>("perBand");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("categories");

    const QStringList five{u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    const QStringList six = five + QStringList{u"160m"_s};
    const QStringList top{u"160m"_s};
    QTest::newRow("CQ-WW-SSB") << u"CQ-WW-SSB"_s << six << u"SSB"_s << u"Zona CQ:"_s << u"DXCC"_s << u"CQ"_s << 0
                               << true << u"SSB "_s << 46;
    QTest::newRow("CQ-WW-CW") << u"CQ-WW-CW"_s << six << u"CW"_s << u"Zona CQ:"_s << u"DXCC"_s << u"CQ"_s << 0
                              << true << u"CW "_s << 46;
    QTest::newRow("CQ-WW-RTTY") << u"CQ-WW-RTTY"_s << six << u"RTTY"_s << u"Zona CQ:"_s << u"DXCC"_s << u"CQ"_s
                                << 0 << true << u"RTTY "_s << 46;
    QTest::newRow("CQ-160-CW") << u"CQ-160-CW"_s << top << u"CW"_s << u"Zona CQ:"_s << u"DXCC"_s << u"CQ"_s << 1
                               << true << u"CW "_s << 8;
    QTest::newRow("CQ-160-SSB") << u"CQ-160-SSB"_s << top << u"SSB"_s << u"Zona CQ:"_s << u"DXCC"_s << u"CQ"_s
                                << 1 << true << u"SSB "_s << 8;
    QTest::newRow("ARRL-DX-SSB") << u"ARRL-DX-SSB"_s << six << u"SSB"_s << u"Potencia:"_s << u"Estado"_s
                                 << QString() << 0 << true << u"SSB "_s << 46;
    QTest::newRow("ARRL-DX-CW") << u"ARRL-DX-CW"_s << six << u"CW"_s << u"Potencia:"_s << u"Estado"_s << QString()
                                << 0 << true << u"CW "_s << 46;
    QTest::newRow("ARRL-160") << u"ARRL-160"_s << top << u"CW"_s << u"Potencia:"_s << u"Estado"_s << QString() << 0
                              << true << u"160m "_s << 7;
    QTest::newRow("ALL ASIAN DX SSB") << u"ALL ASIAN DX SSB"_s << five << u"SSB"_s << u"Edad:"_s << u"DXCC"_s
                                      << QString() << 0 << true << u"SSB "_s << 9;
    QTest::newRow("ALL ASIAN DX CW") << u"ALL ASIAN DX CW"_s << six << u"CW"_s << u"Edad:"_s << u"DXCC"_s
                                     << QString() << 0 << true << u"CW "_s << 9;
    QTest::newRow("CQ-WPX-SSB") << u"CQ-WPX-SSB"_s << six << u"SSB"_s << QString() << u"Prefijo"_s << QString()
                                << 0 << false << u"WPX SSB Log de "_s << 94;
    QTest::newRow("CQ-WPX-CW") << u"CQ-WPX-CW"_s << six << u"CW"_s << QString() << u"Prefijo"_s << QString() << 0
                               << false << u"WPX CW Log de "_s << 94;
    QTest::newRow("CQ-WPX-RTTY") << u"CQ-WPX-RTTY"_s << five << u"RTTY"_s << QString() << u"Prefijo"_s
                                 << QString() << 0 << false << u"WPX RTTY Log de "_s << 18;
}

void TestDXContests::FixedData()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, bands);
    QFETCH(QString, mode);
    QFETCH(QString, label);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, starred);
    QFETCH(bool, perBand);
    QFETCH(QString, subject);
    QFETCH(int, categories);
    const TConcurso& module = Module(contest);
    QStringList list;
    module.GetBands(list);
    QCOMPARE(list, bands);
    module.GetModes(list);
    QCOMPARE(list, QStringList{mode});
    QCOMPARE(module.GetStationFieldLabel(), label);
    module.GetLogColumns(list);
    QCOMPARE(list, (QStringList{u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, first, second}));
    QCOMPARE(int(module.CountsStarredEntities()), starred);
    QCOMPARE(module.FirstMultPerBand(), perBand);
    QCOMPARE(module.SecondMultPerBand(), perBand);
    QCOMPARE(module.GetMailSubject(), subject);
    module.GetCategories(list);
    QCOMPARE(list.size(), categories);
    QCOMPARE(list.last(), u"Lista de control"_s);
    QStringList cabrillo, sections;
    module.GetCabrilloCategories(cabrillo);
    module.GetEdiSections(sections);
    QCOMPARE(sections, cabrillo);
    QVERIFY(!module.NeedsProvince());
    QVERIFY(!module.UsesLocator());
    QVERIFY(module.UsesCabrillo());
    TTestLog log;
    QCOMPARE(module.GetLogCaption(log, bands.first()), QString());
}

void TestDXContests::Categories_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cabrillo");
    QTest::addColumn<QString>("overlay");
    QTest::newRow("CQ WW first") << u"CQ-WW-SSB"_s << 0 << u"Monooperador Multibanda Alta Potencia"_s
                                 << u"SINGLE-OP ALL HIGH SSB"_s << QString();
    QTest::newRow("CQ WW single band") << u"CQ-WW-CW"_s << 6 << u"Monooperador Monobanda 160M Alta Potencia"_s
                                       << u"SINGLE-OP 160M HIGH CW"_s << QString();
    QTest::newRow("CQ WW QRP") << u"CQ-WW-CW"_s << 14 << u"Monooperador Multibanda QRP"_s
                               << u"SINGLE-OP ALL QRP CW"_s << QString();
    QTest::newRow("CQ WW assisted") << u"CQ-WW-SSB"_s << 30 << u"Monooperador Monobanda 15M Baja Potencia Asistido"_s
                                    << u"SINGLE-OP-ASSISTED 15M LOW SSB"_s << QString();
    QTest::newRow("CQ WW RTTY word") << u"CQ-WW-RTTY"_s << 42 << u"Multioperador Multibanda 1 Transmisor"_s
                                     << u"MULTI-ONE ALL HIGH RY"_s << QString();
    QTest::newRow("CQ WW multi-multi") << u"CQ-WW-RTTY"_s << 44 << u"Multioperador Multibanda Multi Transmisor"_s
                                       << u"MULTI-MULTI ALL HIGH RY"_s << QString();
    QTest::newRow("CQ WW check log") << u"CQ-WW-CW"_s << 45 << u"Lista de control"_s << u"CHECKLOG"_s << QString();
    QTest::newRow("ARRL as CQ WW") << u"ARRL-DX-SSB"_s << 43 << u"Multioperador Multibanda 2 Transmisor"_s
                                   << u"MULTI-TWO ALL HIGH SSB"_s << QString();
    QTest::newRow("CQ 160 assisted QRP") << u"CQ-160-SSB"_s << 5 << u"Monooperador Monobanda 160M QRP Asistido"_s
                                         << u"SINGLE-OP-ASSISTED 160M QRP SSB"_s << QString();
    QTest::newRow("CQ 160 multi") << u"CQ-160-CW"_s << 6 << u"Multioperador Multibanda 1 Transmisor"_s
                                  << u"MULTI-ONE ALL HIGH CW"_s << QString();
    QTest::newRow("ARRL 160 has no multi") << u"ARRL-160"_s << 6 << u"Lista de control"_s << u"CHECKLOG"_s
                                           << QString();
    QTest::newRow("ARRL 160 first") << u"ARRL-160"_s << 0 << u"Monooperador Monobanda 160M Alta Potencia"_s
                                    << u"SINGLE-OP 160M HIGH CW"_s << QString();
    QTest::newRow("Asia single band") << u"ALL ASIAN DX CW"_s << 5 << u"Monooperador Monobanda 80M Alta Potencia"_s
                                      << u"SINGLE-OP 80M HIGH CW"_s << QString();
    QTest::newRow("Asia multi-multi") << u"ALL ASIAN DX SSB"_s << 7 << u"Multioperador Multibanda Multi Transmisor"_s
                                      << u"MULTI-MULTI ALL HIGH SSB"_s << QString();
    QTest::newRow("WPX rookie") << u"CQ-WPX-SSB"_s << 1 << u"Monooperador Multibanda Alta Potencia (Rookie)"_s
                                << u"SINGLE-OP ALL HIGH SSB"_s << u"ROOKIE"_s;
    QTest::newRow("WPX wires") << u"CQ-WPX-SSB"_s << 2 << u"Monooperador Multibanda Alta Potencia (TB-WIRES)"_s
                               << u"SINGLE-OP ALL HIGH SSB"_s << u"TB-WIRES"_s;
    QTest::newRow("WPX single band has no wires") << u"CQ-WPX-CW"_s << 5
                                                  << u"Monooperador Monobanda 15M Alta Potencia"_s
                                                  << u"SINGLE-OP 15M HIGH CW"_s << QString();
    QTest::newRow("WPX last single") << u"CQ-WPX-CW"_s << 89
                                     << u"Monooperador Monobanda 160M QRP Asistido (Rookie)"_s
                                     << u"SINGLE-OP-ASSISTED 160M QRP CW"_s << u"ROOKIE"_s;
    QTest::newRow("WPX multi") << u"CQ-WPX-CW"_s << 90 << u"Multioperador Multibanda 1 Transmisor"_s
                               << u"MULTI-ONE ALL HIGH CW"_s << QString();
    QTest::newRow("WPX RTTY rookie") << u"CQ-WPX-RTTY"_s << 3
                                     << u"Monooperador Monobanda 10M Alta Potencia (Rookie)"_s
                                     << u"SINGLE-OP 10M HIGH RTTY"_s << u"ROOKIE"_s;
    QTest::newRow("WPX RTTY low") << u"CQ-WPX-RTTY"_s << 12 << u"Monooperador Multibanda Baja Potencia"_s
                                  << u"SINGLE-OP ALL LOW RTTY"_s << QString();
    QTest::newRow("WPX RTTY multi") << u"CQ-WPX-RTTY"_s << 15 << u"Multioperador Multibanda 2 Transmisor"_s
                                    << u"MULTI-TWO ALL HIGH RTTY"_s << QString();
}

void TestDXContests::Categories()
{
    QFETCH(QString, contest);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, cabrillo);
    QFETCH(QString, overlay);
    const TConcurso& module = Module(contest);
    QStringList names, codes, overlays;
    module.GetCategories(names);
    module.GetCabrilloCategories(codes);
    module.GetCabrilloOverlays(overlays);
    QCOMPARE(names.at(index), name);
    QCOMPARE(codes.at(index), cabrillo);
    QCOMPARE(overlays.at(index), overlay);
}

void TestDXContests::WpxOverlays()
{
    QStringList names, overlays;
    Module(u"CQ-WPX-SSB"_s).GetCategories(names);
    Module(u"CQ-WPX-SSB"_s).GetCabrilloOverlays(overlays);
    QCOMPARE(overlays.count(u"ROOKIE"_s), 42);
    QCOMPARE(overlays.count(u"TB-WIRES"_s), 6);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(names[i].endsWith(u" (Rookie)"_s), overlays[i] == u"ROOKIE"_s);
        QCOMPARE(names[i].endsWith(u" (TB-WIRES)"_s), overlays[i] == u"TB-WIRES"_s);
        if (overlays[i] == u"TB-WIRES"_s)
            QVERIFY(names[i].startsWith(u"Monooperador Multibanda "_s));
    }
    Module(u"CQ-WW-SSB"_s).GetCabrilloOverlays(overlays);
    QCOMPARE(overlays, QStringList(46, QString()));
}

QTEST_APPLESS_MAIN(TestDXContests)
#include "tst_dxcontests.moc"
