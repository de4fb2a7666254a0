#include "ExportFixtures.h"
#include "Golden.h"

#include "app/TextFile.h"
#include "export/Cabrillo.h"
#include "export/LogExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestCabrillo : public QObject
{
    Q_OBJECT

private slots:
    void LookUps_data();
    void LookUps();
    void PaddingNeverTruncates();
    void QsoLine_data();
    void QsoLine();
    void TitleAndEntryRowsHaveNoLine();
    void HeaderTakesValuesAsTheyAre();
    void WholeLogIsByteExact();
    void QsoLinesFollowThePublishedColumns();
    void LocatorContestWritesOneFilePerBand();
    void PlainContestWritesTheChosenFile();
    void Refusals();
    void UnwritableFolderIsReported();
};

void TestCabrillo::LookUps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("160m") << u"frequency"_s << u"160m"_s << u"1800"_s;
    QTest::newRow("30m") << u"frequency"_s << u"30m"_s << u"10100"_s;
    QTest::newRow("17m") << u"frequency"_s << u"17m"_s << u"18068"_s;
    QTest::newRow("12m") << u"frequency"_s << u"12m"_s << u"24890"_s;
    QTest::newRow("50") << u"frequency"_s << u"50"_s << u"50"_s;
    QTest::newRow("1.2G") << u"frequency"_s << u"1.2G"_s << u"1.2"_s;
    QTest::newRow("47G") << u"frequency"_s << u"47G"_s << u"47"_s;
    QTest::newRow("6m unknown") << u"frequency"_s << u"6m"_s << u"???"_s;
    QTest::newRow("20M wrong case") << u"frequency"_s << u"20M"_s << u"???"_s;
    QTest::newRow("empty band") << u"frequency"_s << QString() << u"???"_s;
    QTest::newRow("RTTY") << u"mode"_s << u"RTTY"_s << u"RY"_s;
    QTest::newRow("SSB") << u"mode"_s << u"SSB"_s << u"PH"_s;
    QTest::newRow("PSK") << u"mode"_s << u"PSK"_s << u"PS"_s;
    QTest::newRow("FM") << u"mode"_s << u"FM"_s << u"FM"_s;
    QTest::newRow("AM unknown") << u"mode"_s << u"AM"_s << u"??"_s;
    QTest::newRow("cw lower case") << u"mode"_s << u"cw"_s << u"??"_s;
    QTest::newRow("report CW") << u"report"_s << u"CW"_s << u"599"_s;
    QTest::newRow("report PSK") << u"report"_s << u"PSK"_s << u"599"_s;
    QTest::newRow("report RTTY") << u"report"_s << u"RTTY"_s << u"599"_s;
    QTest::newRow("report SSB") << u"report"_s << u"SSB"_s << u"59"_s;
    QTest::newRow("report FM") << u"report"_s << u"FM"_s << u"59"_s;
    QTest::newRow("report AM") << u"report"_s << u"AM"_s << u"??"_s;
    QTest::newRow("suffix 144") << u"suffix"_s << u"144"_s << u"-144.log"_s;
    QTest::newRow("suffix 1.2G") << u"suffix"_s << u"1.2G"_s << u"-12.log"_s;
    QTest::newRow("suffix 5.7G") << u"suffix"_s << u"5.7G"_s << u"-57.log"_s;
    QTest::newRow("suffix 10G") << u"suffix"_s << u"10G"_s << u"-10.log"_s;
    QTest::newRow("suffix 20m") << u"suffix"_s << u"20m"_s << u"-UKN.log"_s;
}

void TestCabrillo::LookUps()
{
    QFETCH(QString, table);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    if (table == u"frequency")
        QCOMPARE(CabrilloFrequency(label), expected);
    else if (table == u"mode")
        QCOMPARE(CabrilloMode(label), expected);
    else if (table == u"report")
        QCOMPARE(DefaultReport(label), expected);
    else
        QCOMPARE(CabrilloBandSuffix(label), expected);
}

void TestCabrillo::PaddingNeverTruncates()
{
    QCOMPARE(PadLeft(u"???"_s, 5), u"  ???"_s);
    QCOMPARE(PadRight(u"59"_s, 3), u"59 "_s);
    QCOMPARE(PadRight(u"EA4ZZZ/EA8/QRP"_s, 13), u"EA4ZZZ/EA8/QRP"_s);
    QCOMPARE(PadLeft(u"144000"_s, 5), u"144000"_s);
    QCOMPARE(PadRight(QString(), 3), u"   "_s);
}

void TestCabrillo::QsoLine_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("ownLocator");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("receivedLocator");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("line");
    // Columns:   1234567890123456789012345678901234567890123456789012345678901234567890123456789012345
    QTest::newRow("plain CW")
        << u"20m"_s << u"CW"_s << u"EA1AAA"_s << u"001"_s << QString() << u"M"_s << QString() << u"EA4ZZZ"_s
        << u"QSO: 14000 CW 2026-12-15 0600 EA4ZZZ        599 001    EA1AAA        599 M"_s;
    QTest::newRow("SSB report padded")
        << u"40m"_s << u"SSB"_s << u"EA1AAA"_s << u"TO"_s << QString() << u"M"_s << QString() << u"EA4ZZZ"_s
        << u"QSO:  7000 PH 2026-12-15 0600 EA4ZZZ        59  TO     EA1AAA        59  M"_s;
    QTest::newRow("station call trimmed")
        << u"20m"_s << u"CW"_s << u"EA1AAA"_s << u"001"_s << QString() << u"M"_s << QString() << u" EA4ZZZ "_s
        << u"QSO: 14000 CW 2026-12-15 0600 EA4ZZZ        599 001    EA1AAA        599 M"_s;
    QTest::newRow("14-character call shifts the rest")
        << u"20m"_s << u"CW"_s << u"DL1ABC/EA8/QRP"_s << u"001"_s << QString() << u"M"_s << QString()
        << u"EA4ZZZ"_s << u"QSO: 14000 CW 2026-12-15 0600 EA4ZZZ        599 001    DL1ABC/EA8/QRP 599 M"_s;
    QTest::newRow("long sent exchange shifts the rest")
        << u"20m"_s << u"CW"_s << u"EA1AAA"_s << u"1234567"_s << QString() << u"M"_s << QString() << u"EA4ZZZ"_s
        << u"QSO: 14000 CW 2026-12-15 0600 EA4ZZZ        599 1234567 EA1AAA        599 M"_s;
    QTest::newRow("empty received exchange keeps the blank")
        << u"10m"_s << u"CW"_s << u"EA1AAA"_s << u"001"_s << QString() << QString() << QString() << u"EA4ZZZ"_s
        << u"QSO: 28000 CW 2026-12-15 0600 EA4ZZZ        599 001    EA1AAA        599 "_s;
    QTest::newRow("unknown band and mode")
        << u"6m"_s << u"AM"_s << u"EA1AAA"_s << u"001"_s << QString() << u"M"_s << QString() << u"EA4ZZZ"_s
        << u"QSO:   ??? ?? 2026-12-15 0600 EA4ZZZ        ??  001    EA1AAA        ??  M"_s;
    QTest::newRow("locator form")
        << u"144"_s << u"SSB"_s << u"EA1AAA"_s << u"001"_s << u"IN80DO"_s << u"017"_s << u"IN73DM"_s << u"EA4ZZZ"_s
        << u"QSO:   144 PH 2026-12-15 0600 EA4ZZZ        59  001  IN80DO EA1AAA        59  017  IN73DM"_s;
    QTest::newRow("locator form with empty locator field")
        << u"1.2G"_s << u"CW"_s << u"EA1AAA"_s << u"001"_s << u"IN80DO"_s << u"017"_s << u"X"_s << u"EA4ZZZ"_s
        << u"QSO:   1.2 CW 2026-12-15 0600 EA4ZZZ        599 001  IN80DO EA1AAA        599 017  X"_s;
    QTest::newRow("invalid own locator uses the plain form")
        << u"144"_s << u"CW"_s << u"EA1AAA"_s << u"001"_s << u"IN80D"_s << u"017"_s << u"IN73DM"_s << u"EA4ZZZ"_s
        << u"QSO:   144 CW 2026-12-15 0600 EA4ZZZ        599 001    EA1AAA        599 017"_s;
    QTest::newRow("lower-case own locator uses the plain form")
        << u"144"_s << u"CW"_s << u"EA1AAA"_s << u"001"_s << u"in80do"_s << u"017"_s << u"IN73DM"_s << u"EA4ZZZ"_s
        << u"QSO:   144 CW 2026-12-15 0600 EA4ZZZ        599 001    EA1AAA        599 017"_s;
}

void TestCabrillo::QsoLine()
{
    QFETCH(QString, band);
    QFETCH(QString, mode);
    QFETCH(QString, call);
    QFETCH(QString, sent);
    QFETCH(QString, ownLocator);
    QFETCH(QString, received);
    QFETCH(QString, receivedLocator);
    QFETCH(QString, station);
    ExportFixture fixture;
    fixture.Add(band, mode, u"2026-12-15"_s, u"0600"_s, call, sent, ownLocator, received, receivedLocator);
    QTEST(CabrilloQsoLine(fixture.grid, 1, station), "line");
}

void TestCabrillo::TitleAndEntryRowsHaveNoLine()
{
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    QCOMPARE(CabrilloQsoLine(fixture.grid, 0, u"EA4ZZZ"_s), QString());
    QCOMPARE(CabrilloQsoLine(fixture.grid, 2, u"EA4ZZZ"_s), QString());
    QVERIFY(!CabrilloQsoLine(fixture.grid, 1, u"EA4ZZZ"_s).isEmpty());
}

void TestCabrillo::HeaderTakesValuesAsTheyAre()
{
    ExportFixture fixture;
    ExportContest contest = fixture.Contest();
    contest.callsign = u" EA4ZZZ "_s;
    contest.category = u"Multioperador"_s;
    contest.comments.clear();
    QStringList lines;
    BuildCabrilloLog(lines, contest, QString());
    QCOMPARE(lines.size(), CabrilloEmptyLogLines);
    QCOMPARE(lines.at(2), u"CALLSIGN:  EA4ZZZ "_s);
    QCOMPARE(lines.at(3), u"CATEGORY: MULTI-ONE"_s);
    QCOMPARE(lines.at(4), u"CATEGORY-OVERLAY: ROOKIE"_s);
    QCOMPARE(lines.at(5), u"CLAIMED-SCORE: 1234"_s);
    QCOMPARE(lines.at(11), u"SOAPBOX: "_s);
    QCOMPARE(lines.at(12), u"CREATED-BY: Tarvox V 2.7"_s);
    QCOMPARE(lines.last(), u"END-OF-LOG: "_s);

    // The band filter reaches the claimed score as well.
    BuildCabrilloLog(lines, contest, u"144"_s);
    QCOMPARE(lines.at(5), u"CLAIMED-SCORE: 567 (144)"_s);
}

void TestCabrillo::WholeLogIsByteExact()
{
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0601"_s, u"EA1AAA"_s, u"002"_s, QString(), u"M"_s, QString(),
                u"DUP"_s);
    fixture.Add(u"15m"_s, u"SSB"_s, u"2026-12-15"_s, u"0612"_s, u"DL1ABC/EA8/QRP"_s, u"003"_s, QString(), QString(),
                QString());
    fixture.Add(u"40m"_s, u"RTTY"_s, u"2026-12-15"_s, u"0730"_s, u"EA8ÑA"_s, u"004"_s, QString(), u"TF"_s, QString());
    ExportContest contest = fixture.Contest();
    contest.callsign = u" EA4ZZZ "_s;
    QStringList lines;
    BuildCabrilloLog(lines, contest, QString());
    QCOMPARE(lines.size(), CabrilloEmptyLogLines + 4);
    COMPARE_GOLDEN(TextFile::EncodeLines(lines), u"cabrillo-hf.log"_s);
}

// The published Cabrillo QSO template: every field at its columns when the
// values fit, separated by single blanks.
void TestCabrillo::QsoLinesFollowThePublishedColumns()
{
    ExportFixture fixture;
    fixture.Add(u"80m"_s, u"SSB"_s, u"1999-03-06"_s, u"0711"_s, u"W1AW"_s, u"700"_s, QString(), u"CT"_s, QString());
    fixture.Add(u"144"_s, u"CW"_s, u"2005-06-04"_s, u"1234"_s, u"F6ABC"_s, u"001"_s, u"IN80DO"_s, u"017"_s,
                u"IN73DM"_s);
    const QString plain = CabrilloQsoLine(fixture.grid, 1, u"HC8N"_s);
    auto field = [](const QString& line, int first, int last) { return line.mid(first - 1, last - first + 1); };
    QCOMPARE(field(plain, 1, 5), u"QSO: "_s);
    QCOMPARE(field(plain, 6, 10), u" 3500"_s);
    QCOMPARE(field(plain, 12, 13), u"PH"_s);
    QCOMPARE(field(plain, 15, 24), u"1999-03-06"_s);
    QCOMPARE(field(plain, 26, 29), u"0711"_s);
    QCOMPARE(field(plain, 31, 43), u"HC8N         "_s);
    QCOMPARE(field(plain, 45, 47), u"59 "_s);
    QCOMPARE(field(plain, 49, 54), u"700   "_s);
    QCOMPARE(field(plain, 56, 68), u"W1AW         "_s);
    QCOMPARE(field(plain, 70, 72), u"59 "_s);
    QCOMPARE(plain.mid(73), u"CT"_s);
    for (int separator : {11, 14, 25, 30, 44, 48, 55, 69, 73})
        QCOMPARE(plain.at(separator - 1), u' ');

    const QString located = CabrilloQsoLine(fixture.grid, 2, u"EA4ZZZ"_s);
    QCOMPARE(field(located, 49, 52), u"001 "_s);
    QCOMPARE(field(located, 54, 59), u"IN80DO"_s);
    QCOMPARE(field(located, 61, 73), u"F6ABC        "_s);
    QCOMPARE(field(located, 75, 77), u"599"_s);
    QCOMPARE(field(located, 79, 82), u"017 "_s);
    QCOMPARE(located.mid(83), u"IN73DM"_s);
}

void TestCabrillo::LocatorContestWritesOneFilePerBand()
{
    ExportFixture fixture;
    fixture.rules.locator = true;
    fixture.Add(u"144"_s, u"SSB"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                u"IN73DM"_s, u"450"_s);
    fixture.Add(u"432"_s, u"CW"_s, u"2026-07-04"_s, u"1410"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"002"_s,
                u"IN73DM"_s, u"450"_s);
    fixture.Add(u"144"_s, u"FM"_s, u"2026-07-04"_s, u"1420"_s, u"EA4BBB/P"_s, u"002"_s, u"IN80DO"_s, u"005"_s,
                u"X"_s, u"0"_s);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(u"EA4ZZZ.log"_s);
    const ExportOutcome outcome = LogExport::WriteCabrillo(fixture.Contest(), chosen);
    QVERIFY2(outcome.Ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.message, u"Se han procesado los siguientes ficheros:\rEA4ZZZ-144.log\rEA4ZZZ-432.log\r"_s);
    QCOMPARE(outcome.writtenPaths, QStringList({dir.filePath(u"EA4ZZZ-144.log"_s), dir.filePath(u"EA4ZZZ-432.log"_s)}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"EA4ZZZ-144.log"_s, u"EA4ZZZ-432.log"_s}));
    for (const QString& name : {u"EA4ZZZ-144.log"_s, u"EA4ZZZ-432.log"_s}) {
        QByteArray bytes;
        QVERIFY(TextFile::ReadBytes(dir.filePath(name), bytes));
        COMPARE_GOLDEN(bytes, u"cabrillo-vushf"_s + name.mid(6));
    }

    // The stem is cut before the first ".", whatever the chosen extension.
    QTemporaryDir other;
    const ExportOutcome cut = LogExport::WriteCabrillo(fixture.Contest(), other.filePath(u"mi.log.final.txt"_s));
    QCOMPARE(cut.message, u"Se han procesado los siguientes ficheros:\rmi-144.log\rmi-432.log\r"_s);
}

void TestCabrillo::PlainContestWritesTheChosenFile()
{
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    // Band 144 in a contest without locators is still one whole-log file.
    fixture.Add(u"144"_s, u"CW"_s, u"2026-12-15"_s, u"0601"_s, u"EA1BBB"_s, u"002"_s, QString(), u"M"_s, QString());
    QTemporaryDir dir;
    const QString chosen = dir.filePath(u"EA4ZZZ.log"_s);
    const ExportOutcome outcome = LogExport::WriteCabrillo(fixture.Contest(), chosen);
    QVERIFY2(outcome.Ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.writtenPaths, QStringList{chosen});
    QCOMPARE(outcome.message, u"Se han procesado los siguientes ficheros:\r"_s + chosen);
    QStringList lines;
    QVERIFY(TextFile::ReadLines(chosen, lines));
    QCOMPARE(lines.size(), CabrilloEmptyLogLines + 2);
}

void TestCabrillo::Refusals()
{
    ExportFixture fixture;
    ExportContest contest = fixture.Contest();
    QCOMPARE(LogExport::CabrilloRefusal(contest), u"No hay QSOs para exportar"_s);
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    QCOMPARE(LogExport::CabrilloRefusal(contest), QString());
    contest.category = u"--Seleccione categoría--"_s;
    QCOMPARE(LogExport::CabrilloRefusal(contest), u"¡Falta categoría!"_s);
}

void TestCabrillo::UnwritableFolderIsReported()
{
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    QTemporaryDir dir;
    const ExportOutcome outcome = LogExport::WriteCabrillo(fixture.Contest(), dir.filePath(u"no/such/EA4ZZZ.log"_s));
    QVERIFY(!outcome.Ok());
    QVERIFY(outcome.error.contains(u"EA4ZZZ.log"_s));
    QVERIFY(outcome.writtenPaths.isEmpty());
}

QTEST_APPLESS_MAIN(TestCabrillo)
#include "tst_cabrillo.moc"
