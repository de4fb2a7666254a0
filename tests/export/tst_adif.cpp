#include "ExportFixtures.h"
#include "Golden.h"

#include "app/TextFile.h"
#include "export/Adif.h"
#include "export/LogExport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ExportedAt = u"15/12/2026 9:30:00"_s;

// Two CW QSOs on 20m, one SSB on 2m with a locator, one in a mode and band ADIF is not
// told about, one whose locator field was left empty.
void FillLog(ExportFixture& fixture)
{
    fixture.Add(u"20m"_s, u"CW"_s, u"2005-03-12"_s, u"1512"_s, u"EA1AA"_s, u"001"_s, QString(), u"15"_s, QString());
    fixture.Add(u"20m"_s, u"CW"_s, u"2005-03-12"_s, u"1513"_s, u"EA1AA"_s, u"002"_s, QString(), u"15"_s, QString(),
                u"DUP"_s);
    fixture.Add(u"144"_s, u"SSB"_s, u"2005-03-12"_s, u"1600"_s, u"EA8ÑA/P"_s, u"003"_s, u"IN80DO"_s, QString(),
                u"IL18QI"_s);
    fixture.Add(u"6m"_s, u"AM"_s, u"2005-03-12"_s, u"1700"_s, u"F6ABC"_s, u"004"_s, QString(), u"<EOR>"_s, QString());
    fixture.Add(u"432"_s, u"FM"_s, u"2005-03-12"_s, u"1800"_s, u"EA4BBB"_s, u"005"_s, u"IN80DO"_s, u"012"_s, u"X"_s);
}

} // namespace

class TestAdif : public QObject
{
    Q_OBJECT

private slots:
    void Field_data();
    void Field();
    void LookUps_data();
    void LookUps();
    void RecordOfA20mCwQso();
    void Record_data();
    void Record();
    void WholeLogIsByteExact();
    void IndependentReaderAgrees();
    void ExportWritesTheChosenFile();
};

void TestAdif::Field_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("call") << u"CALL"_s << u"EA1AA"_s << u"<CALL:5>EA1AA "_s;
    QTest::newRow("empty comment") << u"COMMENT"_s << QString() << u"<COMMENT:0> "_s;
    QTest::newRow("blanks count") << u"OPERATOR"_s << u" EA4ZZZ "_s << u"<OPERATOR:8> EA4ZZZ  "_s;
    QTest::newRow("one byte per letter") << u"CALL"_s << u"EA8ÑA"_s << u"<CALL:5>EA8ÑA "_s;
    QTest::newRow("outside the code page: one byte each")
        << u"COMMENT"_s << u"x\U0001F600\u20ACy"_s << u"<COMMENT:4>x\U0001F600\u20ACy "_s;
    QTest::newRow("ten characters") << u"CONTEST_ID"_s << u"CQ-WW-RTTY"_s << u"<CONTEST_ID:10>CQ-WW-RTTY "_s;
}

void TestAdif::Field()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QTEST(AdifField(name, value), "field");
    // The count is what a reader of the written bytes finds between ">" and the blank.
    const QByteArray written = TextFile::EncodeText(value);
    QVERIFY(TextFile::EncodeText(AdifField(name, value)).contains(QByteArray(':' + QByteArray::number(written.size()) + '>')));
}

void TestAdif::LookUps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("160m") << u"band"_s << u"160m"_s << u"<BAND:4>160M "_s;
    QTest::newRow("50") << u"band"_s << u"50"_s << u"<BAND:2>6M "_s;
    QTest::newRow("432") << u"band"_s << u"432"_s << u"<BAND:4>70CM "_s;
    QTest::newRow("5.7G") << u"band"_s << u"5.7G"_s << u"<BAND:3>6CM "_s;
    QTest::newRow("24G") << u"band"_s << u"24G"_s << u"<BAND:6>1.25CM "_s;
    QTest::newRow("47G") << u"band"_s << u"47G"_s << u"<BAND:3>6MM "_s;
    QTest::newRow("6m unknown") << u"band"_s << u"6m"_s << QString();
    QTest::newRow("PSK") << u"mode"_s << u"PSK"_s << u"<MODE:5>PSK31 "_s;
    QTest::newRow("RTTY") << u"mode"_s << u"RTTY"_s << u"<MODE:4>RTTY "_s;
    QTest::newRow("AM unknown") << u"mode"_s << u"AM"_s << QString();
    QTest::newRow("report PSK") << u"report"_s << u"PSK"_s << u"<RST_RCVD:3>599 <RST_SENT:3>599 "_s;
    QTest::newRow("report FM") << u"report"_s << u"FM"_s << u"<RST_RCVD:2>59 <RST_SENT:2>59 "_s;
    QTest::newRow("report AM") << u"report"_s << u"AM"_s << QString();
}

void TestAdif::LookUps()
{
    QFETCH(QString, table);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    if (table == u"band")
        QCOMPARE(AdifBandField(label), expected);
    else if (table == u"mode")
        QCOMPARE(AdifModeField(label), expected);
    else
        QCOMPARE(AdifReportFields(label), expected);
}

void TestAdif::RecordOfA20mCwQso()
{
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"CW"_s, u"2005-03-12"_s, u"1512"_s, u"EA1AA"_s, u"001"_s, QString(), u"15"_s, QString());
    QCOMPARE(AdifQsoRecord(fixture.grid, 1, u"PRUEBA-CW"_s, u"EA4ZZZ"_s),
             u"<CALL:5>EA1AA <QSO_DATE:8>20050312 <TIME_ON:4>1512 <BAND:3>20M <CONTEST_ID:9>PRUEBA-CW <MODE:2>CW "
             u"<RST_RCVD:3>599 <RST_SENT:3>599 <COMMENT:2>15 <OPERATOR:6>EA4ZZZ <EOR>"_s);
}

void TestAdif::Record_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("receivedLocator");
    QTest::addColumn<QString>("record");
    QTest::newRow("unknown mode: no MODE, no RST")
        << u"20m"_s << u"AM"_s << QString()
        << u"<CALL:5>EA1AA <QSO_DATE:8>20050312 <TIME_ON:4>1512 <BAND:3>20M <CONTEST_ID:2>ID <COMMENT:0> "
           u"<OPERATOR:6>EA4ZZZ <EOR>"_s;
    QTest::newRow("unknown band: no BAND")
        << u"6m"_s << u"SSB"_s << QString()
        << u"<CALL:5>EA1AA <QSO_DATE:8>20050312 <TIME_ON:4>1512 <CONTEST_ID:2>ID <MODE:3>SSB <RST_RCVD:2>59 "
           u"<RST_SENT:2>59 <COMMENT:0> <OPERATOR:6>EA4ZZZ <EOR>"_s;
    QTest::newRow("locator field left empty")
        << u"144"_s << u"FM"_s << u"X"_s
        << u"<CALL:5>EA1AA <QSO_DATE:8>20050312 <TIME_ON:4>1512 <BAND:2>2M <CONTEST_ID:2>ID <MODE:2>FM "
           u"<RST_RCVD:2>59 <RST_SENT:2>59 <COMMENT:0> <OPERATOR:6>EA4ZZZ <EOR>"_s;
    QTest::newRow("invalid locator")
        << u"144"_s << u"FM"_s << u"IN73D"_s
        << u"<CALL:5>EA1AA <QSO_DATE:8>20050312 <TIME_ON:4>1512 <BAND:2>2M <CONTEST_ID:2>ID <MODE:2>FM "
           u"<RST_RCVD:2>59 <RST_SENT:2>59 <COMMENT:0> <OPERATOR:6>EA4ZZZ <EOR>"_s;
    QTest::newRow("valid locator last")
        << u"1.2G"_s << u"PSK"_s << u"IN73DM"_s
        << u"<CALL:5>EA1AA <QSO_DATE:8>20050312 <TIME_ON:4>1512 <BAND:4>23CM <CONTEST_ID:2>ID <MODE:5>PSK31 "
           u"<RST_RCVD:3>599 <RST_SENT:3>599 <COMMENT:0> <OPERATOR:6>EA4ZZZ <GRIDSQUARE:6>IN73DM <EOR>"_s;
}

void TestAdif::Record()
{
    QFETCH(QString, band);
    QFETCH(QString, mode);
    QFETCH(QString, receivedLocator);
    ExportFixture fixture;
    fixture.Add(band, mode, u"2005-03-12"_s, u"1512"_s, u"EA1AA"_s, u"001"_s, QString(), QString(), receivedLocator);
    QTEST(AdifQsoRecord(fixture.grid, 1, u"ID"_s, u"EA4ZZZ"_s), "record");
}

void TestAdif::WholeLogIsByteExact()
{
    ExportFixture fixture;
    FillLog(fixture);
    QStringList lines;
    BuildAdifLog(lines, fixture.Contest(), ExportedAt);
    QCOMPARE(lines.size(), 5 + 5);
    QCOMPARE(lines.at(2), u"Concurso: PRUEBA-CW"_s);
    COMPARE_GOLDEN(TextFile::EncodeLines(lines), u"adif-log.adi"_s);
}

// The export read back by adif-parser-ts (tools/adif-check), when Node.js and the package
// are installed: the build puts the package into its own tree, or it was installed beside
// the tool by hand.
void TestAdif::IndependentReaderAgrees()
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    const QString tool = QStringLiteral(TARVOX_SOURCE_DIR "/tools/adif-check/");
    const QString buildModules = QStringLiteral(TARVOX_BINARY_DIR "/npm/node_modules");
    if (node.isEmpty())
        QSKIP("Node.js is not installed");
    if (!QFileInfo::exists(tool + u"node_modules/adif-parser-ts/package.json"_s)
        && !QFileInfo::exists(buildModules + u"/adif-parser-ts/package.json"_s))
        QSKIP("adif-parser-ts is not installed (npm install --prefix tools/adif-check)");

    ExportFixture fixture;
    FillLog(fixture);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"EA4ZZZ.adi"_s);
    QVERIFY(LogExport::WriteAdif(fixture.Contest(), path, ExportedAt).Ok());

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"NODE_PATH"_s, buildModules);
    process.setProcessEnvironment(environment);
    process.start(node, {tool + u"check.mjs"_s, path});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonObject parsed = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QJsonArray records = parsed.value(u"records"_s).toArray();
    QCOMPARE(records.size(), 5);

    const QJsonObject first = records.at(0).toObject();
    QCOMPARE(first.value(u"call"_s).toString(), u"EA1AA"_s);
    QCOMPARE(first.value(u"qso_date"_s).toString(), u"20050312"_s);
    QCOMPARE(first.value(u"time_on"_s).toString(), u"1512"_s);
    QCOMPARE(first.value(u"band"_s).toString(), u"20M"_s);
    QCOMPARE(first.value(u"mode"_s).toString(), u"CW"_s);
    QCOMPARE(first.value(u"rst_sent"_s).toString(), u"599"_s);
    QCOMPARE(first.value(u"comment"_s).toString(), u"15"_s);
    QCOMPARE(first.value(u"operator"_s).toString(), u"EA4ZZZ"_s);
    QCOMPARE(first.value(u"contest_id"_s).toString(), u"PRUEBA-CW"_s);
    QVERIFY(!first.contains(u"gridsquare"_s));

    const QJsonObject located = records.at(2).toObject();
    QCOMPARE(located.value(u"call"_s).toString(), u"EA8ÑA/P"_s);
    QCOMPARE(located.value(u"comment"_s).toString(), QString());
    QCOMPARE(located.value(u"gridsquare"_s).toString(), u"IL18QI"_s);
    QCOMPARE(located.value(u"band"_s).toString(), u"2M"_s);

    // A value that looks like a tag is read by its length, not as the record's end.
    const QJsonObject unknown = records.at(3).toObject();
    QCOMPARE(unknown.value(u"comment"_s).toString(), u"<EOR>"_s);
    QVERIFY(!unknown.contains(u"mode"_s));
    QVERIFY(!unknown.contains(u"band"_s));
    QVERIFY(!records.at(4).toObject().contains(u"gridsquare"_s));
}

void TestAdif::ExportWritesTheChosenFile()
{
    ExportFixture fixture;
    ExportContest contest = fixture.Contest();
    QCOMPARE(LogExport::AdifRefusal(contest), u"¡No hay QSOs para exportar!"_s);
    FillLog(fixture);
    // No category is needed.
    contest.category = u"--Seleccione categoría--"_s;
    QCOMPARE(LogExport::AdifRefusal(contest), QString());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"EA4ZZZ.adif"_s);
    const ExportOutcome outcome = LogExport::WriteAdif(contest, path, ExportedAt);
    QVERIFY2(outcome.Ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.message, u"Se han procesado los siguientes ficheros: \r\rEA4ZZZ.adif"_s);
    QStringList lines;
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines.at(1), u"Log de EA4ZZZ exportado el "_s + ExportedAt);
    QCOMPARE(lines.at(3), u"<EOH>"_s);
    QCOMPARE(lines.at(4), QString());
}

QTEST_APPLESS_MAIN(TestAdif)
#include "tst_adif.moc"
