#include "ExportFixtures.h"
#include "Golden.h"

#include "app/TextFile.h"
#include "export/Edi.h"
#include "export/LogExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestEdi : public QObject
{
    Q_OBJECT

private slots:
    void LookUps_data();
    void LookUps();
    void RecordOfACwQsoOn23cm();
    void LogWithoutQsosHasFortyLines();
    void BandLogIsByteExact();
    void WritesOnlyBandsWithQsos();
    void Refusals();
};

void TestEdi::LookUps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mode SSB") << u"mode"_s << u"SSB"_s << u"1"_s;
    QTest::newRow("mode CW") << u"mode"_s << u"CW"_s << u"2"_s;
    QTest::newRow("mode AM") << u"mode"_s << u"AM"_s << u"5"_s;
    QTest::newRow("mode FM") << u"mode"_s << u"FM"_s << u"6"_s;
    QTest::newRow("mode RTTY") << u"mode"_s << u"RTTY"_s << u"7"_s;
    QTest::newRow("mode PSK") << u"mode"_s << u"PSK"_s << u"0"_s;
    QTest::newRow("mode empty") << u"mode"_s << QString() << u"0"_s;
    QTest::newRow("report CW") << u"report"_s << u"CW"_s << u"599"_s;
    QTest::newRow("report RTTY") << u"report"_s << u"RTTY"_s << u"599"_s;
    QTest::newRow("report PSK") << u"report"_s << u"PSK"_s << u"59"_s;
    QTest::newRow("report FM") << u"report"_s << u"FM"_s << u"59"_s;
    QTest::newRow("band 50") << u"band"_s << u"50"_s << u"50 MHz"_s;
    QTest::newRow("band 1.2G") << u"band"_s << u"1.2G"_s << u"1.3 GHz"_s;
    QTest::newRow("band 2.3G") << u"band"_s << u"2.3G"_s << u"2.3 GHz"_s;
    QTest::newRow("band 47G") << u"band"_s << u"47G"_s << u"47 GHz"_s;
    QTest::newRow("band 20m") << u"band"_s << u"20m"_s << u"???"_s;
    QTest::newRow("suffix 432") << u"suffix"_s << u"432"_s << u"-432.edi"_s;
    QTest::newRow("suffix 1.2G") << u"suffix"_s << u"1.2G"_s << u"-12.edi"_s;
    QTest::newRow("suffix 24G") << u"suffix"_s << u"24G"_s << u"-24.edi"_s;
}

void TestEdi::LookUps()
{
    QFETCH(QString, table);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    if (table == u"mode")
        QCOMPARE(EdiModeCode(label), expected);
    else if (table == u"report")
        QCOMPARE(EdiReport(label), expected);
    else if (table == u"band")
        QCOMPARE(EdiBandName(label), expected);
    else
        QCOMPARE(EdiBandSuffix(label), expected);
}

void TestEdi::RecordOfACwQsoOn23cm()
{
    ExportFixture fixture;
    fixture.Add(u"1.2G"_s, u"CW"_s, u"2005-06-04"_s, u"1234"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"017"_s,
                u"IN80DO"_s, u"250"_s);
    const QString record = EdiQsoLine(fixture.grid, 1);
    QCOMPARE(record, u"050604;1234;EA1AAA;2;599;001;599;017;;IN80DO;250;;;;"_s);
    QCOMPARE(record.split(u';').size(), 15);
}

void TestEdi::LogWithoutQsosHasFortyLines()
{
    ExportFixture fixture;
    fixture.rules.locator = true;
    fixture.Add(u"144"_s, u"CW"_s, u"2005-06-04"_s, u"1234"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"017"_s,
                u"IN80DO"_s);
    ExportContest contest = fixture.Contest();
    contest.comments.clear();
    QStringList lines;
    BuildEdiLog(lines, contest, u"432"_s);
    QCOMPARE(lines.size(), EdiEmptyLogLines);
    QCOMPARE(lines.at(37), u"[Remarks]"_s);
    QCOMPARE(lines.at(38), QString()); // the empty comments still take their line
    QCOMPARE(lines.last(), u"[QSORecords;0]"_s);
    BuildEdiLog(lines, contest, u"144"_s);
    QCOMPARE(lines.size(), EdiEmptyLogLines + 1);
    QCOMPARE(lines.at(39), u"[QSORecords;1]"_s);
}

void TestEdi::BandLogIsByteExact()
{
    ExportFixture fixture;
    fixture.rules.locator = true;
    fixture.Add(u"144"_s, u"SSB"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                u"IN73DM"_s, u"450"_s);
    fixture.Add(u"432"_s, u"CW"_s, u"2026-07-04"_s, u"1410"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"002"_s,
                u"IN73DM"_s, u"450"_s);
    fixture.Add(u"144"_s, u"PSK"_s, u"2026-07-04"_s, u"1420"_s, u"EA1AAA"_s, u"002"_s, u"IN80DO"_s, u"001"_s,
                u"IN73DM"_s, u"DUP"_s);
    fixture.Add(u"144"_s, u"FM"_s, u"2026-07-04"_s, u"1430"_s, u"EA4BBB/P"_s, u"003"_s, u"IN80DO"_s, u"005"_s,
                u"X"_s, u"0"_s);
    ExportContest contest = fixture.Contest();
    contest.category = u"Multioperador"_s;
    QStringList lines;
    BuildEdiLog(lines, contest, u"144"_s);
    COMPARE_GOLDEN(TextFile::EncodeLines(lines), u"edi-144.edi"_s);
}

void TestEdi::WritesOnlyBandsWithQsos()
{
    ExportFixture fixture;
    fixture.rules.locator = true;
    fixture.Add(u"2.3G"_s, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                u"IN73DM"_s);
    fixture.Add(u"50"_s, u"CW"_s, u"2026-07-04"_s, u"1410"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"002"_s,
                u"IN73DM"_s);
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-07-04"_s, u"1420"_s, u"EA1BBB"_s, u"002"_s, u"IN80DO"_s, u"002"_s,
                u"IN73DM"_s);
    QTemporaryDir dir;
    const ExportOutcome outcome = LogExport::WriteEdi(fixture.Contest(), dir.filePath(u"EA4ZZZ.edi"_s));
    QVERIFY2(outcome.Ok(), qPrintable(outcome.error));
    // Fixed band order, not log order; a band outside the nine gets no file.
    QCOMPARE(outcome.message, u"Se han procesado los siguientes ficheros:\rEA4ZZZ-50.edi\rEA4ZZZ-23.edi\r"_s);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
             QStringList({u"EA4ZZZ-23.edi"_s, u"EA4ZZZ-50.edi"_s}));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(dir.filePath(u"EA4ZZZ-23.edi"_s), lines));
    QCOMPARE(lines.at(9), u"PBand=2.3 GHz"_s);
    QCOMPARE(lines.size(), EdiEmptyLogLines + 1);
}

void TestEdi::Refusals()
{
    ExportFixture fixture;
    ExportContest contest = fixture.Contest();
    QCOMPARE(LogExport::EdiRefusal(contest), u"No hay QSOs para exportar"_s);
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    contest.category = u"--Seleccione categoría--"_s;
    QCOMPARE(LogExport::EdiRefusal(contest), u"¡Falta categoría!"_s);
    contest.category = u"Monooperador"_s;
    QCOMPARE(LogExport::EdiRefusal(contest), QString());
    QCOMPARE(LogExport::EdiLocatorRefusal(contest), u"El formato EDI solo se utiliza en concursos de VHF"_s);
    contest.usesLocator = true;
    QCOMPARE(LogExport::EdiLocatorRefusal(contest), QString());
}

QTEST_APPLESS_MAIN(TestEdi)
#include "tst_edi.moc"
