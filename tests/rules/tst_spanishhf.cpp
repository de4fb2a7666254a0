#include "RulesFixtures.h"

#include "rules/ContestCatalogue.h"
#include "rules/SpanishHF.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The Spanish HF contests: CNCW, S.M. El Rey CW/SSB, EA-RTTY, EA-PSK31, 60 Aniversario.
class TestSpanishHF : public QObject
{
    Q_OBJECT

private slots:
    void Scoring_data();
    void Scoring();
    void CallArea_data();
    void CallArea();
    void CallDistrict_data();
    void CallDistrict();
    void SentExchange();
    void FixedData_data();
    void FixedData();

private:
    TContestCatalogue m_catalogue;
};

void TestSpanishHF::Scoring_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("country");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("score");

    const QString cncw = u"CNCW"_s;
    const auto ea = [](const QString& call, const QString& prefix = u"[EA]"_s) {
        return Country(call, prefix, prefix == u"[EA8]"_s ? u"AF"_s : u"EU"_s);
    };
    QTest::newRow("CNCW other area") << cncw << OwnEA4() << u"20m"_s << u"M"_s << ea(u"EA1ABC"_s) << u"BU"_s
                                     << QStringList{u"1"_s, u"BU"_s, u"EA1"_s};
    QTest::newRow("CNCW own province") << cncw << OwnEA4() << u"20m"_s << u"M"_s << ea(u"EA4XYZ"_s) << u"M"_s
                                       << QStringList{u"1"_s, QString(), QString()};
    QTest::newRow("CNCW own area") << cncw << OwnEA4() << u"40m"_s << u"M"_s << ea(u"EA4XYZ"_s) << u"TO"_s
                                   << QStringList{u"1"_s, u"TO"_s, QString()};
    QTest::newRow("CNCW foreign station") << cncw << OwnEA4() << u"40m"_s << u"M"_s
                                          << Country(u"F5AB"_s, u"[F]"_s, u"EU"_s) << u"DX"_s
                                          << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("CNCW from outside Spain") << cncw << QStringList() << u"20m"_s << u"DX"_s << ea(u"EA1ABC"_s)
                                             << u"BU"_s << QStringList{u"1"_s, u"BU"_s, u"EA1"_s};
    QTest::newRow("CNCW Canaries") << cncw << OwnEA4() << u"20m"_s << u"M"_s << ea(u"EA8AA"_s, u"[EA8]"_s)
                                   << u"TF"_s << QStringList{u"1"_s, u"TF"_s, u"EA8"_s};
    QTest::newRow("CNCW no entity") << cncw << OwnEA4() << u"20m"_s << u"M"_s << QStringList() << u"BU"_s
                                    << QStringList{u"0"_s, QString(), QString()};

    const QString rey = u"S.M. El Rey De España CW"_s;
    QTest::newRow("Rey EA-EA high") << rey << OwnEA4() << u"20m"_s << u"M"_s << ea(u"EA7ABC"_s) << u"SE"_s
                                    << QStringList{u"3"_s, u"SE"_s, QString()};
    QTest::newRow("Rey EA-EA low") << rey << OwnEA4() << u"40m"_s << u"M"_s << ea(u"EA7ABC"_s) << u"SE"_s
                                   << QStringList{u"2"_s, u"SE"_s, QString()};
    QTest::newRow("Rey Europe") << rey << OwnEA4() << u"20m"_s << u"M"_s << Country(u"DL1ABC"_s, u"[DL]"_s, u"EU"_s)
                                << u"001"_s << QStringList{u"1"_s, u"[DL]"_s, QString()};
    QTest::newRow("Rey other continent low") << rey << OwnEA4() << u"80m"_s << u"M"_s
                                             << Country(u"W1ABC"_s, u"[K]"_s, u"NA"_s) << u"001"_s
                                             << QStringList{u"6"_s, u"[K]"_s, QString()};
    QTest::newRow("Rey Europe low") << rey << OwnEA4() << u"160m"_s << u"M"_s
                                    << Country(u"DL1ABC"_s, u"[DL]"_s, u"EU"_s) << u"001"_s
                                    << QStringList{u"3"_s, u"[DL]"_s, QString()};
    QTest::newRow("Rey Balearics merge into EA") << rey << OwnEA4() << u"15m"_s << u"M"_s
                                                 << ea(u"EA6ABC"_s, u"[EA6]"_s) << u"IB"_s
                                                 << QStringList{u"3"_s, u"IB"_s, QString()};
    QTest::newRow("Rey from EA8 to mainland") << rey << OwnEA8() << u"15m"_s << u"TF"_s << ea(u"EA4ABC"_s)
                                              << u"M"_s << QStringList{u"4"_s, u"M"_s, QString()};
    QTest::newRow("Rey from EA8 to EA8") << rey << OwnEA8() << u"15m"_s << u"TF"_s << ea(u"EA8XYZ"_s, u"[EA8]"_s)
                                         << u"GC"_s << QStringList{u"2"_s, u"GC"_s, QString()};
    QTest::newRow("Rey from EA8 to EA8 low") << rey << OwnEA8() << u"40m"_s << u"TF"_s
                                             << ea(u"EA8XYZ"_s, u"[EA8]"_s) << u"GC"_s
                                             << QStringList{u"5"_s, u"GC"_s, QString()};
    QTest::newRow("Rey from EA8 to mainland low") << rey << OwnEA8() << u"80m"_s << u"TF"_s << ea(u"EA4ABC"_s)
                                                  << u"M"_s << QStringList{u"8"_s, u"M"_s, QString()};
    QTest::newRow("Rey SSB alike") << u"S.M. El Rey De España SSB"_s << OwnEA4() << u"10m"_s << u"M"_s
                                   << Country(u"JA1ABC"_s, u"[JA]"_s, u"AS"_s) << u"001"_s
                                   << QStringList{u"3"_s, u"[JA]"_s, QString()};
    QTest::newRow("Rey no entity") << rey << OwnEA4() << u"20m"_s << u"M"_s << QStringList() << u"001"_s
                                   << QStringList{u"0"_s, QString(), QString()};

    const QString rtty = u"EA-RTTY"_s;
    QTest::newRow("RTTY US district") << rtty << OwnEA4() << u"40m"_s << u"M"_s
                                      << Country(u"W1ABC"_s, u"[K]"_s, u"NA"_s) << u"001"_s
                                      << QStringList{u"6"_s, u"[K]"_s, u"[K1]"_s};
    QTest::newRow("RTTY portable district") << rtty << OwnEA4() << u"20m"_s << u"M"_s
                                            << Country(u"W4/W1ABC"_s, u"[K]"_s, u"NA"_s) << u"001"_s
                                            << QStringList{u"2"_s, u"[K]"_s, u"[K4]"_s};
    QTest::newRow("RTTY JA portable") << rtty << OwnEA4() << u"15m"_s << u"M"_s
                                      << Country(u"JA1ABC/P"_s, u"[JA]"_s, u"AS"_s) << u"001"_s
                                      << QStringList{u"2"_s, u"[JA]"_s, u"[JA1]"_s};
    QTest::newRow("RTTY Canada") << rtty << OwnEA4() << u"80m"_s << u"M"_s
                                 << Country(u"VE3XYZ"_s, u"[VE]"_s, u"NA"_s) << u"001"_s
                                 << QStringList{u"6"_s, u"[VE]"_s, u"[VE3]"_s};
    QTest::newRow("RTTY Spain") << rtty << OwnEA4() << u"10m"_s << u"M"_s << ea(u"EA3ABC"_s) << u"B"_s
                                << QStringList{u"1"_s, u"[EA]"_s, u"B"_s};
    QTest::newRow("RTTY Canaries keep their prefix") << rtty << OwnEA4() << u"40m"_s << u"M"_s
                                                     << ea(u"EA8AB"_s, u"[EA8]"_s) << u"TF"_s
                                                     << QStringList{u"6"_s, u"[EA8]"_s, u"TF"_s};
    QTest::newRow("RTTY Europe low") << rtty << OwnEA4() << u"80m"_s << u"M"_s
                                     << Country(u"DL1ABC"_s, u"[DL]"_s, u"EU"_s) << u"001"_s
                                     << QStringList{u"3"_s, u"[DL]"_s, QString()};
    QTest::newRow("RTTY no entity") << rtty << OwnEA4() << u"20m"_s << u"M"_s << QStringList() << u"001"_s
                                    << QStringList{QString(), QString(), QString()};
    QTest::newRow("PSK alike") << u"EA-PSK31"_s << OwnEA4() << u"40m"_s << u"M"_s
                               << Country(u"W1ABC"_s, u"[K]"_s, u"NA"_s) << u"001"_s
                               << QStringList{u"6"_s, u"[K]"_s, u"[K1]"_s};

    const QString aniversario = u"60 Aniversario Asoral"_s;
    QTest::newRow("Aniversario Balearics") << aniversario << OwnEA4() << u"20m"_s << u"M"_s
                                           << ea(u"EA6ABC"_s, u"[EA6]"_s) << u"IB"_s
                                           << QStringList{u"1"_s, u"IB"_s, QString()};
    QTest::newRow("Aniversario foreign") << aniversario << OwnEA4() << u"20m"_s << u"M"_s
                                         << Country(u"OH2ABC"_s, u"[OH]"_s, u"EU"_s) << u"001"_s
                                         << QStringList{u"1"_s, QString(), QString()};
    QTest::newRow("Aniversario no entity") << aniversario << OwnEA4() << u"20m"_s << u"M"_s << QStringList()
                                           << u"001"_s << QStringList{u"1"_s, QString(), QString()};
}

void TestSpanishHF::Scoring()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, own);
    QFETCH(QString, band);
    QFETCH(QString, sent);
    QFETCH(QStringList, country);
    QFETCH(QString, received);
    QFETCH(QStringList, score);
    TConcurso* module = m_catalogue.Module(m_catalogue.Find(contest));
    QVERIFY(module);
    module->SetStation(sent == u"DX"_s ? u"DX"_s : u"M"_s, QString(), own);
    QStringList result;
    const QString call = Concurso::Field(country, Concurso::CallField);
    QStringList modes;
    module->GetModes(modes);
    module->ScoreQso(result, band, modes.first(), call, sent, QString(), received, QString(), country);
    QCOMPARE(result, score);
}

void TestSpanishHF::CallArea_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("area");
    QTest::newRow("Burgos") << u"BU"_s << u"EA1"_s;
    QTest::newRow("Zaragoza") << u"Z"_s << u"EA2"_s;
    QTest::newRow("Barcelona") << u"B"_s << u"EA3"_s;
    QTest::newRow("Madrid") << u"M"_s << u"EA4"_s;
    QTest::newRow("Alicante") << u"A"_s << u"EA5"_s;
    QTest::newRow("Baleares") << u"IB"_s << u"EA6"_s;
    QTest::newRow("Sevilla") << u"SE"_s << u"EA7"_s;
    QTest::newRow("Tenerife") << u"TF"_s << u"EA8"_s;
    QTest::newRow("Melilla") << u"ML"_s << u"EA9"_s;
    QTest::newRow("DX") << u"DX"_s << QString();
    QTest::newRow("lower case") << u"bu"_s << QString();
    QTest::newRow("serial") << u"001"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestSpanishHF::CallArea()
{
    QFETCH(QString, code);
    QFETCH(QString, area);
    QCOMPARE(SpanishHF::CallArea(code), area);
}

void TestSpanishHF::CallDistrict_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("district");
    QTest::newRow("plain") << u"W1ABC"_s << u"[K]"_s << u"[K1]"_s;
    QTest::newRow("area before") << u"W4/W1ABC"_s << u"[K]"_s << u"[K4]"_s;
    QTest::newRow("area after, same length keeps the first") << u"W1ABC/W4XYZ"_s << u"[K]"_s << u"[K1]"_s;
    QTest::newRow("portable") << u"JA1ABC/P"_s << u"[JA]"_s << u"[JA1]"_s;
    QTest::newRow("portable and mobile ignored") << u"VK2ABC/P/M"_s << u"[VK]"_s << u"[VK2]"_s;
    QTest::newRow("last digit of the base") << u"VE3AB7C"_s << u"[VE]"_s << u"[VE7]"_s;
    QTest::newRow("three parts") << u"W4/W1ABC/QRP"_s << u"[K]"_s << QString();
    QTest::newRow("no digit") << u"WABC"_s << u"[K]"_s << QString();
    QTest::newRow("only designators") << u"P/M"_s << u"[K]"_s << QString();
    QTest::newRow("empty") << QString() << u"[K]"_s << QString();
}

void TestSpanishHF::CallDistrict()
{
    QFETCH(QString, call);
    QFETCH(QString, prefix);
    QFETCH(QString, district);
    QCOMPARE(SpanishHF::CallDistrict(Country(call, prefix, u"NA"_s)), district);
}

void TestSpanishHF::SentExchange()
{
    TConcurso& cncw = *m_catalogue.Module(m_catalogue.Find(u"CNCW"_s));
    TConcurso& rey = *m_catalogue.Module(m_catalogue.Find(u"S.M. El Rey De España SSB"_s));
    TTestLog log;
    cncw.SetStation(u"DX"_s, QString(), {});
    rey.SetStation(u"DX"_s, QString(), {});
    QCOMPARE(cncw.GetSentExchange(u"20m"_s, u"CW"_s, log), u"DX"_s);
    QCOMPARE(rey.GetSentExchange(u"20m"_s, u"SSB"_s, log), u"001"_s);
    log.Add({u"20m"_s, u"001"_s});
    log.Add({u"40m"_s, u"002"_s});
    QCOMPARE(cncw.GetSentExchange(u"80m"_s, u"CW"_s, log), u"DX"_s);
    // The serial runs on across bands.
    QCOMPARE(rey.GetSentExchange(u"80m"_s, u"SSB"_s, log), u"003"_s);
    rey.SetStation(u"GC"_s, QString(), OwnEA8());
    QCOMPARE(rey.GetSentExchange(u"80m"_s, u"SSB"_s, log), u"GC"_s);
    cncw.SetStation(u"M"_s, QString(), OwnEA4());
    QCOMPARE(cncw.GetSentExchange(u"80m"_s, u"CW"_s, log), u"M"_s);
}

void TestSpanishHF::FixedData_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("starred");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("cabrillo");

    const QStringList five{u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s};
    const QStringList six = five + QStringList{u"160m"_s};
    const QStringList mult{u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Mult."_s, QString()};
    const QStringList eadx{u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"EADX"_s, u"Prov."_s};
    const QStringList rey{u"SINGLE-OP ALL"_s, u"SINGLE-OP 10M"_s, u"SINGLE-OP 15M"_s, u"SINGLE-OP 20M"_s,
                          u"SINGLE-OP 40M"_s, u"SINGLE-OP 80M"_s, u"SINGLE-OP 160M"_s, u"MULTI-MULTI ALL"_s,
                          u"CHECKLOG"_s};
    const QStringList digital{u"SINGLE-OP ALL"_s, u"SINGLE-OP 10M"_s, u"SINGLE-OP 15M"_s, u"SINGLE-OP 20M"_s,
                              u"SINGLE-OP 40M"_s, u"SINGLE-OP 80M"_s, u"MULTI-MULTI ALL"_s, u"CHECKLOG"_s};
    QTest::newRow("CNCW") << u"CNCW"_s << five << QStringList{u"CW"_s}
                          << QStringList{u"Env."_s, QString(), u"Rec."_s, QString(), u"Puntos"_s, u"Prov."_s, u"Dist."_s}
                          << 0 << u"CNCW Log de "_s
                          << QStringList{u"SINGLE-OP ALL"_s, u"SINGLE-OP ALL QRP"_s, u"SINGLE-OP 10M"_s,
                                         u"SINGLE-OP 15M"_s, u"SINGLE-OP 20M"_s, u"SINGLE-OP 40M"_s,
                                         u"SINGLE-OP 80M"_s, u"MULTI-MULTI ALL"_s, u"CHECKLOG"_s};
    QTest::newRow("Rey CW") << u"S.M. El Rey De España CW"_s << six << QStringList{u"CW"_s} << mult << 1
                            << u"SMREY-CW Log de "_s << rey;
    QTest::newRow("Rey SSB") << u"S.M. El Rey De España SSB"_s << six << QStringList{u"SSB"_s} << mult << 1
                             << u"SMREY-CW Log de "_s << rey;
    QTest::newRow("RTTY") << u"EA-RTTY"_s << five << QStringList{u"RTTY"_s} << eadx << 1 << u"EARTTY Log de "_s
                          << digital;
    QTest::newRow("PSK") << u"EA-PSK31"_s << five << QStringList{u"PSK"_s} << eadx << 1 << u"EAPSK Log de "_s
                         << digital;
    QTest::newRow("Aniversario") << u"60 Aniversario Asoral"_s << six
                                 << QStringList{u"SSB"_s, u"CW"_s, u"PSK"_s, u"RTTY"_s} << mult << 1 << u"Log de "_s
                                 << QStringList{u"SINGLE-OP ALL"_s, u"CHECKLOG"_s};
}

void TestSpanishHF::FixedData()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, bands);
    QFETCH(QStringList, modes);
    QFETCH(QStringList, titles);
    QFETCH(int, starred);
    QFETCH(QString, subject);
    QFETCH(QStringList, cabrillo);
    const TConcurso& module = *m_catalogue.Module(m_catalogue.Find(contest));
    QStringList list;
    module.GetBands(list);
    QCOMPARE(list, bands);
    module.GetModes(list);
    QCOMPARE(list, modes);
    module.GetLogColumns(list);
    QCOMPARE(list, titles);
    QCOMPARE(int(module.CountsStarredEntities()), starred);
    QCOMPARE(module.GetMailSubject(), subject);
    module.GetCabrilloCategories(list);
    QCOMPARE(list, cabrillo);
    module.GetEdiSections(list);
    QCOMPARE(list, cabrillo);
    module.GetCabrilloOverlays(list);
    QCOMPARE(list, QStringList(cabrillo.size(), QString()));
    module.GetCategories(list);
    QCOMPARE(list.first(), u"Monooperador Multibanda"_s);
    QCOMPARE(list.last(), u"Lista de Control"_s);
    QVERIFY(module.NeedsProvince());
    QVERIFY(!module.UsesLocator());
    QVERIFY(module.UsesCabrillo());
    QVERIFY(module.FirstMultPerBand());
    QCOMPARE(module.GetStationFieldLabel(), QString());
    QCOMPARE(module.NormaliseReceived(u"7"_s), u"007"_s);
    QCOMPARE(module.NormaliseReceived(u"BU"_s), u"BU"_s);
    TTestLog log({{u"20m"_s, u"M"_s, u"EA1ABC"_s, QString(), u"1"_s}});
    QCOMPARE(module.GetLogCaption(log, u"20m"_s), QString());
    QCOMPARE(module.GetScoreText(Stats({}, {u"10"_s, u"2"_s, u"1"_s}), u"20m"_s), u"30 puntos."_s);
}

QTEST_APPLESS_MAIN(TestSpanishHF)
#include "tst_spanishhf.moc"
