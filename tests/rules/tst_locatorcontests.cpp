#include "RulesFixtures.h"

#include "refdata/Locator.h"
#include "rules/ContestCatalogue.h"
#include "rules/LocatorRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The V-U-SHF contests scored by distance between locators.
class TestLocatorContests : public QObject
{
    Q_OBJECT

private slots:
    void DistanceRule_data();
    void DistanceRule();
    void QuarterOfTheEarth();
    void Scoring_data();
    void Scoring();
    void BandSerial();
    void ScoreText_data();
    void ScoreText();
    void BestDistance_data();
    void BestDistance();
    void FixedData_data();
    void FixedData();

private:
    TConcurso& Module(const QString& id) { return *m_catalogue.Module(m_catalogue.Find(id)); }

    TContestCatalogue m_catalogue;
};

void TestLocatorContests::DistanceRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("km");
    QTest::newRow("same subsquare") << u"IN80AA"_s << u"IN80AA"_s << 0;
    QTest::newRow("504.52 truncated") << u"IN80DO"_s << u"JN11CK"_s << 504;
    QTest::newRow("Valencia") << u"IN80DO"_s << u"IM99SK"_s << 305;
    QTest::newRow("far east") << u"IN80DO"_s << u"KO85TS"_s << 3424;
    QTest::newRow("symmetric") << u"KO85TS"_s << u"IN80DO"_s << 3424;
}

void TestLocatorContests::DistanceRule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, km);
    QCOMPARE(LocatorRules::Distance(from, to), km);
}

// Cosine exactly 0 (a quarter of the earth) is an angle of pi/2: 6367 x pi/2 km.
void TestLocatorContests::QuarterOfTheEarth()
{
    QCOMPARE(Locator::GreatCircleDistance(0.0, 0.0, 0.0, 90.0), 10001);
}

void TestLocatorContests::Scoring_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QStringList>("score");
    const QString atlantico = u"Atlántico"_s;
    const QString combinado = u"Combinado de Marzo"_s;
    QTest::newRow("plain") << atlantico << u"144"_s << u"IN80DO"_s << u"JN11CK"_s
                           << QStringList{u"504"_s, u"JN11"_s, QString()};
    QTest::newRow("same subsquare scores its square") << atlantico << u"144"_s << u"IN80AA"_s << u"IN80AA"_s
                                                      << QStringList{u"0"_s, u"IN80"_s, QString()};
    QTest::newRow("locator left empty") << atlantico << u"144"_s << u"IN80DO"_s << u"X"_s
                                        << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("lower case") << atlantico << u"144"_s << u"IN80DO"_s << u"jn11ck"_s
                                << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("large square only") << atlantico << u"144"_s << u"IN80DO"_s << u"JN11"_s
                                       << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("field out of range") << atlantico << u"144"_s << u"IN80DO"_s << u"SN11CK"_s
                                        << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("subsquare out of range") << atlantico << u"144"_s << u"IN80DO"_s << u"JN11CY"_s
                                            << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("own locator invalid") << atlantico << u"144"_s << QString() << u"JN11CK"_s
                                         << QStringList{u"0"_s, QString(), QString()};
    QTest::newRow("Combinado 144") << combinado << u"144"_s << u"IN80DO"_s << u"JN11CK"_s
                                   << QStringList{u"504"_s, u"JN11"_s, QString()};
    QTest::newRow("Combinado 432 doubles") << combinado << u"432"_s << u"IN80DO"_s << u"JN11CK"_s
                                           << QStringList{u"1008"_s, u"JN11"_s, QString()};
    QTest::newRow("Combinado 1.2G five times") << combinado << u"1.2G"_s << u"IN80DO"_s << u"JN11CK"_s
                                               << QStringList{u"2520"_s, u"JN11"_s, QString()};
    QTest::newRow("Nacional FM 432") << u"Nacional de FM"_s << u"432"_s << u"IN80DO"_s << u"IM99SK"_s
                                     << QStringList{u"610"_s, u"IM99"_s, QString()};
    QTest::newRow("Nacional V-U-SHF has no factor") << u"Nacional de V-U-SHF"_s << u"1.2G"_s << u"IN80DO"_s
                                                    << u"JN11CK"_s << QStringList{u"504"_s, u"JN11"_s, QString()};
    QTest::newRow("IARU UHF 47G doubles") << u"IARU Región 1 UHF-Microondas"_s << u"47G"_s << u"IN80DO"_s
                                          << u"IM99SK"_s << QStringList{u"610"_s, u"IM99"_s, QString()};
    QTest::newRow("IARU UHF 432 plain") << u"IARU Región 1 UHF-Microondas"_s << u"432"_s << u"IN80DO"_s
                                        << u"IM99SK"_s << QStringList{u"305"_s, u"IM99"_s, QString()};
    QTest::newRow("IARU VHF far") << u"IARU Región 1 VHF"_s << u"144"_s << u"IN80DO"_s << u"KO85TS"_s
                                  << QStringList{u"3424"_s, u"KO85"_s, QString()};
}

void TestLocatorContests::Scoring()
{
    QFETCH(QString, contest);
    QFETCH(QString, band);
    QFETCH(QString, own);
    QFETCH(QString, received);
    QFETCH(QStringList, score);
    TConcurso& module = Module(contest);
    module.SetStation(u"DX"_s, u"IN80DO"_s, {});
    QStringList result;
    QStringList country = Country(u"EA5XYZ"_s, u"[EA]"_s, u"EU"_s);
    module.ScoreQso(result, band, u"SSB"_s, u"EA5XYZ"_s, u"001"_s, own, u"001"_s, received, country);
    QCOMPARE(result, score);
}

void TestLocatorContests::BandSerial()
{
    TConcurso& module = Module(u"Nacional de V-U-SHF"_s);
    TTestLog log;
    QStringList sent;
    for (const QString& band : {u"144"_s, u"144"_s, u"432"_s, u"144"_s}) {
        sent.append(module.GetSentExchange(band, u"SSB"_s, log));
        log.Add({band, sent.last()});
    }
    QCOMPARE(sent, (QStringList{u"001"_s, u"002"_s, u"001"_s, u"003"_s}));
    QCOMPARE(module.GetSentExchange(u"1.2G"_s, u"CW"_s, log), u"001"_s);
    // A sent exchange edited to a text is passed over for the band's last number.
    log.Add({u"144"_s, u"XX"_s});
    QCOMPARE(module.GetSentExchange(u"144"_s, u"FM"_s, log), u"004"_s);
    QCOMPARE(module.GetSentExchange(u"432"_s, u"FM"_s, log), u"002"_s);
}

void TestLocatorContests::ScoreText_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("text");
    QTest::newRow("band score") << u"Atlántico"_s << u"144"_s << u"Clasificación (144): 12450 puntos."_s;
    QTest::newRow("band without QSOs") << u"Atlántico"_s << u"432"_s << u"Clasificación (432): 0 puntos."_s;
    QTest::newRow("band not in the contest") << u"Atlántico"_s << u"50"_s << QString();
    QTest::newRow("HF band") << u"QSL VHF"_s << u"20m"_s << QString();
    QTest::newRow("no band") << u"Atlántico"_s << QString() << QString();
    QTest::newRow("three-band sum") << u"Combinado de Marzo"_s << u"144"_s << u"15450 puntos."_s;
    QTest::newRow("three-band sum ignores the band") << u"Combinado de Marzo"_s << QString() << u"15450 puntos."_s;
    QTest::newRow("three-band products") << u"Nacional de FM"_s << u"432"_s << u"127500 puntos."_s;
}

void TestLocatorContests::ScoreText()
{
    QFETCH(QString, contest);
    QFETCH(QString, band);
    QFETCH(QString, text);
    // 144: 12450 points in 10 squares; 432 empty; 1.2G 3000 points in 1 square.
    const TStatsGrid stats = Stats({{u"1.2G"_s, u"3000"_s, u"1"_s}, {u"432"_s, QString(), QString()},
                                    {u"144"_s, u"12450"_s, u"10"_s}},
                                   {u"15450"_s, u"11"_s, QString()});
    QCOMPARE(Module(contest).GetScoreText(stats, band), text);
}

void TestLocatorContests::BestDistance_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("caption");
    QTest::newRow("longest of the band") << u"Atlántico"_s << u"432"_s
                                         << u"Máxima distancia 432: EA5XYZ (IM99SK) 305 Km."_s;
    QTest::newRow("duplicate passed over") << u"Atlántico"_s << u"144"_s
                                           << u"Máxima distancia 144: F6ABC (JN11CK) 504 Km."_s;
    QTest::newRow("factor divided out") << u"Combinado de Marzo"_s << u"1.2G"_s
                                        << u"Máxima distancia 1.2G: EA3AAA (JN11CK) 504 Km."_s;
    QTest::newRow("47G divided by two") << u"IARU Región 1 UHF-Microondas"_s << u"47G"_s
                                        << u"Máxima distancia 47G: EA4MW (IN80FF) 90 Km."_s;
    QTest::newRow("only zero points") << u"Atlántico"_s << u"2.3G"_s << QString();
    QTest::newRow("no QSO on the band") << u"Atlántico"_s << u"50"_s << QString();
}

void TestLocatorContests::BestDistance()
{
    QFETCH(QString, contest);
    QFETCH(QString, band);
    QFETCH(QString, caption);
    const TTestLog log({
        {u"144"_s, u"001"_s, u"EA1AAA"_s, u"IN70AA"_s, u"300"_s},
        {u"144"_s, u"002"_s, u"F6ABC"_s, u"JN11CK"_s, u"504"_s},
        {u"432"_s, u"001"_s, u"EA5XYZ"_s, u"IM99SK"_s, u"305"_s},
        {u"144"_s, u"003"_s, u"F6ZZZ"_s, u"JN33AA"_s, u"DUP"_s},
        {u"144"_s, u"004"_s, u"F6XYZ"_s, u"JN11CK"_s, u"504"_s},  // a tie: the earlier one stays
        {u"432"_s, u"002"_s, u"EA1AAA"_s, u"X"_s, u"0"_s},
        {u"1.2G"_s, u"001"_s, u"EA3AAA"_s, u"JN11CK"_s, u"2520"_s},
        {u"47G"_s, u"001"_s, u"EA4MW"_s, u"IN80FF"_s, u"180"_s},
        {u"2.3G"_s, u"001"_s, u"EA4ABC"_s, u"IN80DO"_s, u"0"_s},
    });
    QCOMPARE(Module(contest).GetLogCaption(log, band), caption);
}

void TestLocatorContests::FixedData_data()
{
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QString>("squares");
    QTest::addColumn<bool>("cabrillo");
    QTest::addColumn<QString>("subject");

    const QStringList three{u"1.2G"_s, u"432"_s, u"144"_s};
    const QStringList ssbCwFm{u"SSB"_s, u"CW"_s, u"FM"_s};
    const QStringList ssbCw{u"SSB"_s, u"CW"_s};
    const QStringList fmSsbCw{u"FM"_s, u"SSB"_s, u"CW"_s};
    QTest::newRow("1") << u"Atlántico"_s << three << ssbCwFm << u"Cuad."_s << true << u"Atlantico Log de "_s;
    QTest::newRow("2") << u"Combinado de Marzo"_s << three << ssbCwFm << u"Cuad."_s << true
                       << u"COMBINADO DE MARZO Log de "_s;
    QTest::newRow("3") << u"Costa del Sol"_s << QStringList{u"1.2G"_s, u"432"_s, u"144"_s, u"50"_s} << ssbCwFm
                       << u"Cuad."_s << true << u"COSTADELSOL Log de "_s;
    QTest::newRow("4") << u"Concurso Segovia Memorial EA4QAZ"_s << three << ssbCw << u"Cuad."_s << true
                       << u"MEMORIAL Log de "_s;
    QTest::newRow("5") << u"Mediterraneo"_s << three << ssbCw << u"Cuad."_s << true << u"MEDITERRANEO Log de "_s;
    QTest::newRow("6") << u"Nacional de V-U-SHF"_s << three << ssbCwFm << u"Cuad."_s << true
                       << u"NACIONAL V-U-SHF Log de "_s;
    QTest::newRow("7") << u"QSL VHF"_s << QStringList{u"144"_s} << ssbCw << u"Cuad."_s << true << u"QSL Log de "_s;
    QTest::newRow("8") << u"Sant Sadurní Capital del País del Cava SSB"_s << three << QStringList{u"SSB"_s}
                       << u"Cuad."_s << true << u"SANT SADURNI Log de "_s;
    QTest::newRow("9") << u"IARU Región 1 VHF"_s << QStringList{u"144"_s} << fmSsbCw << QString() << false
                       << u"IARU VHF Log de "_s;
    QTest::newRow("10") << u"IARU Región 1 UHF-Microondas"_s
                        << QStringList{u"47G"_s, u"24G"_s, u"10G"_s, u"5.7G"_s, u"2.3G"_s, u"1.2G"_s, u"432"_s}
                        << fmSsbCw << QString() << false << u"IARU UHF Log de "_s;
    QTest::newRow("11") << u"IARU Región 1 50 MHz"_s << QStringList{u"50"_s} << fmSsbCw << QString() << false
                        << u"IARU 50 MHz Log de "_s;
    QTest::newRow("12") << u"Nacional de FM"_s << three << QStringList{u"FM"_s} << u"Mult."_s << true
                        << u"NACIONAL FM Log de "_s;
}

void TestLocatorContests::FixedData()
{
    QFETCH(QString, contest);
    QFETCH(QStringList, bands);
    QFETCH(QStringList, modes);
    QFETCH(QString, squares);
    QFETCH(bool, cabrillo);
    QFETCH(QString, subject);
    const TConcurso& module = Module(contest);
    QStringList list;
    module.GetBands(list);
    QCOMPARE(list, bands);
    module.GetModes(list);
    QCOMPARE(list, modes);
    module.GetLogColumns(list);
    QCOMPARE(list, (QStringList{u"Env."_s, u"Loc."_s, u"Rec."_s, u"Loc."_s, u"Puntos"_s, squares, QString()}));
    QCOMPARE(module.UsesCabrillo(), cabrillo);
    QCOMPARE(module.GetMailSubject(), subject);
    QVERIFY(module.UsesLocator());
    QVERIFY(!module.NeedsProvince());
    QVERIFY(module.FirstMultPerBand());
    QCOMPARE(int(module.CountsStarredEntities()), 0);
    QCOMPARE(module.GetStationFieldLabel(), u"Locator:"_s);
    QCOMPARE(module.NormaliseReceived(u"12"_s), u"012"_s);

    QStringList names, codes, overlays, sections;
    module.GetCategories(names);
    module.GetCabrilloCategories(codes);
    module.GetCabrilloOverlays(overlays);
    module.GetEdiSections(sections);
    if (cabrillo) {
        QCOMPARE(names, (QStringList{u"Monooperador Fijo"_s, u"Monooperador Portable"_s, u"Multioperador Portable"_s,
                                     u"Lista de Control"_s}));
        QCOMPARE(codes, (QStringList{u"FIJA"_s, u"MONO-PORTABLE"_s, u"MULTI-PORTABLE"_s, u"CONTROL"_s}));
        QCOMPARE(sections, (QStringList{u"Single"_s, u"Single"_s, u"Multi"_s, u"Checklog"_s}));
    } else {
        QCOMPARE(names, (QStringList{u"Monooperador"_s, u"Multioperador"_s, u"Lista de Control"_s}));
        QCOMPARE(codes, (QStringList{u"MONO"_s, u"MULTI"_s, u"CONTROL"_s}));
        QCOMPARE(sections, (QStringList{u"Single"_s, u"Multi"_s, u"Checklog"_s}));
    }
    QCOMPARE(overlays, QStringList(names.size(), QString()));
}

QTEST_APPLESS_MAIN(TestLocatorContests)
#include "tst_locatorcontests.moc"
