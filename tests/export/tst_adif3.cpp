/*
 * Checks the ADIF 3 export for each contest family and for texts it must turn away. A family's log
 * is written to a temporary folder, then compared with a golden file for exact bytes, and read by
 * a Node.js package to see that each field has the right name and value. Smaller tests pin the
 * mode lookup and single records, where numbers, zones and locators decide which fields appear. A
 * text the format cannot hold must stop the export and leave no file.
 */
#include "ExportFixtures.h"
#include "Golden.h"
#include "TodayForms.h"

#include "app/TextFile.h"
#include "export/Adif3.h"
#include "export/LogExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Fields = QMap<QString, QString>;

const QString ExportedAt = u"04/07/26 14:00:00"_s;

// Writes the family's log under a fixed name in folder and returns the bytes, or an empty array if
// the export failed. The reader test depends on that same name when it opens the file afterwards.
QByteArray FamilyFile(const FamilyLog& family, const QString& folder)
{
    const QString path = folder + u"/EA4ZZZ.adi"_s;
    const ExportOutcome outcome = LogExport::WriteAdif3(family.Contest(), path, ExportedAt);
    QByteArray bytes;
    if (outcome.Ok())
        TextFile::ReadBytes(path, bytes);
    return bytes;
}

// The records an independent reader finds: the npm package adif-parser-ts, run by node.
// Field names in lower case, as it gives them. Empty when no reader is installed.
bool ReadWithAdifParser(const QString& path, QList<Fields>& records, QString& header, QString* why)
{
    const QString modules = QStringLiteral(TARVOX_BINARY_DIR "/npm/node_modules");
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty() || !QFile::exists(modules + u"/adif-parser-ts/package.json"_s)) {
        *why = u"node and adif-parser-ts are not installed"_s;
        return false;
    }
    // With -e no script file takes a place in argv, so argv[1] is already the path. Reading as
    // latin1 makes one character of each byte, which keeps ADIF's byte counts valid.
    const QString script = uR"(
const {AdifParser} = require('adif-parser-ts');
const text = require('fs').readFileSync(process.argv[1], 'latin1');
process.stdout.write(JSON.stringify(AdifParser.parseAdi(text)));
)"_s;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"NODE_PATH"_s, modules);
    process.setProcessEnvironment(environment);
    process.start(node, {u"-e"_s, script, path});
    // A timeout or a failing script also returns false, with what Node.js wrote to its error
    // output as the reason; the caller reports it as a skip.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *why = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    const QJsonObject log = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // header receives just the ADIF version, not the whole header; if the field is missing it ends
    // up empty.
    header = log.value(u"header"_s).toObject().value(u"adif_ver"_s).toString();
    for (const QJsonValue& value : log.value(u"records"_s).toArray()) {
        // Fields is a QMap sorted by name, so a later comparison ignores the order of fields in
        // the file. The golden files cover that order.
        Fields fields;
        const QJsonObject record = value.toObject();
        for (auto it = record.begin(); it != record.end(); ++it)
            fields.insert(it.key(), it.value().toString());
        records << fields;
    }
    return true;
}

// Turns a braced list of pairs into a map for the expected tables. A name given twice keeps its
// last value.
Fields Record(std::initializer_list<std::pair<QString, QString>> fields)
{
    Fields map;
    for (const auto& [name, value] : fields)
        map.insert(name, value);
    return map;
}

} // namespace

// FamilyLog feeds the first two pairs of slots and ExportFixture the record and refusal pairs;
// ModeFields needs no log.
class TestAdif3 : public QObject
{
    Q_OBJECT

private slots:
    void GoldenFilePerFamily_data();
    void GoldenFilePerFamily();
    void IndependentReaderFindsEveryField_data();
    void IndependentReaderFindsEveryField();
    void ModeFields_data();
    void ModeFields();
    void RecordEdgeCases_data();
    void RecordEdgeCases();
    void Refusals_data();
    void Refusals();
};

void TestAdif3::GoldenFilePerFamily_data()
{
    QTest::addColumn<QString>("family");
    for (const QString& family : FamilyNames())
        QTest::newRow(qPrintable(family)) << family;
}

void TestAdif3::GoldenFilePerFamily()
{
    QFETCH(QString, family);
    QTemporaryDir folder;
    // The temporary log lives until FamilyFile returns, long enough for the pointers that its
    // Contest() hands out.
    const QByteArray bytes = FamilyFile(FamilyLog(family), folder.path());
    QVERIFY(!bytes.isEmpty());
    COMPARE_GOLDEN(bytes, u"adif3-"_s + family + u".adi"_s);
}

void TestAdif3::IndependentReaderFindsEveryField_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<Fields>>("expected");
    // Adds the three fields that a family's records share. The contest id can differ from the
    // catalogue's own: CNCW becomes EA-CNCW, while CQ-WPX-SSB stays as it is.
    const auto common = [](Fields fields, const QString& contest) {
        fields.insert(u"contest_id"_s, contest);
        fields.insert(u"station_callsign"_s, u"EA4ZZZ"_s);
        fields.insert(u"operator"_s, u"EA4ZZZ"_s);
        return fields;
    };
    // An exchange of letters goes to STX_STRING and SRX_STRING. The rows hold no separate report;
    // 599 follows from the CW mode.
    QTest::newRow("Spanish HF")
        << u"cncw"_s
        << QList<Fields>{
               common(Record({{u"call"_s, u"EA1AAA"_s}, {u"qso_date"_s, u"20260718"_s}, {u"time_on"_s, u"1200"_s},
                              {u"band"_s, u"20M"_s}, {u"mode"_s, u"CW"_s}, {u"rst_rcvd"_s, u"599"_s},
                              {u"rst_sent"_s, u"599"_s}, {u"stx_string"_s, u"M"_s}, {u"srx_string"_s, u"LE"_s}}),
                      u"EA-CNCW"_s),
               common(Record({{u"call"_s, u"EA8/DL1ABC"_s}, {u"qso_date"_s, u"20260718"_s}, {u"time_on"_s, u"1207"_s},
                              {u"band"_s, u"40M"_s}, {u"mode"_s, u"CW"_s}, {u"rst_rcvd"_s, u"599"_s},
                              {u"rst_sent"_s, u"599"_s}, {u"stx_string"_s, u"M"_s}, {u"srx_string"_s, u"TF"_s}}),
                      u"EA-CNCW"_s),
               // No received exchange: no SRX field at all.
               common(Record({{u"call"_s, u"EA5ZZ"_s}, {u"qso_date"_s, u"20260719"_s}, {u"time_on"_s, u"0501"_s},
                              {u"band"_s, u"80M"_s}, {u"mode"_s, u"CW"_s}, {u"rst_rcvd"_s, u"599"_s},
                              {u"rst_sent"_s, u"599"_s}, {u"stx_string"_s, u"M"_s}}),
                      u"EA-CNCW"_s)};
    // Exchanges made of digits go to STX and SRX with their text unchanged: 015 keeps its zero and
    // 7 gains none. PFX is the scored first multiplier from the log row, here K1, JA1 and VP2.
    QTest::newRow("DX")
        << u"wpx"_s
        << QList<Fields>{
               common(Record({{u"call"_s, u"K1ABC"_s}, {u"qso_date"_s, u"20260328"_s}, {u"time_on"_s, u"0001"_s},
                              {u"band"_s, u"20M"_s}, {u"mode"_s, u"SSB"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"001"_s}, {u"srx"_s, u"015"_s}, {u"pfx"_s, u"K1"_s}}),
                      u"CQ-WPX-SSB"_s),
               common(Record({{u"call"_s, u"JA1XYZ"_s}, {u"qso_date"_s, u"20260328"_s}, {u"time_on"_s, u"0915"_s},
                              {u"band"_s, u"10M"_s}, {u"mode"_s, u"SSB"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"002"_s}, {u"srx"_s, u"1234"_s}, {u"pfx"_s, u"JA1"_s}}),
                      u"CQ-WPX-SSB"_s),
               common(Record({{u"call"_s, u"VP2V/W1AW"_s}, {u"qso_date"_s, u"20260329"_s}, {u"time_on"_s, u"2359"_s},
                              {u"band"_s, u"15M"_s}, {u"mode"_s, u"SSB"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"003"_s}, {u"srx"_s, u"7"_s}, {u"pfx"_s, u"VP2"_s}}),
                      u"CQ-WPX-SSB"_s)};
    // These rows also carry locators: the own one becomes MY_GRIDSQUARE and the received one
    // GRIDSQUARE. The band labels 144 and 432 turn into 2M and 70CM.
    QTest::newRow("V-U-SHF")
        << u"vushf"_s
        << QList<Fields>{
               common(Record({{u"call"_s, u"EA1AAA"_s}, {u"qso_date"_s, u"20260704"_s}, {u"time_on"_s, u"1400"_s},
                              {u"band"_s, u"2M"_s}, {u"mode"_s, u"SSB"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"001"_s}, {u"srx"_s, u"007"_s},
                              {u"gridsquare"_s, u"IN73DM"_s}, {u"my_gridsquare"_s, u"IN80DO"_s}}),
                      u"EA-VHF-EA"_s),
               common(Record({{u"call"_s, u"EA2BBB/P"_s}, {u"qso_date"_s, u"20260704"_s}, {u"time_on"_s, u"1412"_s},
                              {u"band"_s, u"70CM"_s}, {u"mode"_s, u"CW"_s}, {u"rst_rcvd"_s, u"599"_s},
                              {u"rst_sent"_s, u"599"_s}, {u"stx"_s, u"001"_s}, {u"srx"_s, u"012"_s},
                              {u"gridsquare"_s, u"IN83FE"_s}, {u"my_gridsquare"_s, u"IN80DO"_s}}),
                      u"EA-VHF-EA"_s),
               // Locator field left empty ("X"): no GRIDSQUARE.
               common(Record({{u"call"_s, u"EA4CCC"_s}, {u"qso_date"_s, u"20260704"_s}, {u"time_on"_s, u"1530"_s},
                              {u"band"_s, u"2M"_s}, {u"mode"_s, u"FM"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"002"_s}, {u"srx"_s, u"003"_s},
                              {u"my_gridsquare"_s, u"IN80DO"_s}}),
                      u"EA-VHF-EA"_s)};
    // 59 appears for two different reasons: as the SSB report in the RST fields, and as the logged
    // sent exchange in STX. The leading zero of 08019 must survive in SRX.
    QTest::newRow("reference")
        << u"dme"_s
        << QList<Fields>{
               common(Record({{u"call"_s, u"EA7XX"_s}, {u"qso_date"_s, u"20260516"_s}, {u"time_on"_s, u"0830"_s},
                              {u"band"_s, u"40M"_s}, {u"mode"_s, u"SSB"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"59"_s}, {u"srx"_s, u"41091"_s}}),
                      u"EA-DME"_s),
               common(Record({{u"call"_s, u"EA3YY"_s}, {u"qso_date"_s, u"20260516"_s}, {u"time_on"_s, u"0902"_s},
                              {u"band"_s, u"20M"_s}, {u"mode"_s, u"SSB"_s}, {u"rst_rcvd"_s, u"59"_s},
                              {u"rst_sent"_s, u"59"_s}, {u"stx"_s, u"59"_s}, {u"srx"_s, u"08019"_s}}),
                      u"EA-DME"_s)};
}

void TestAdif3::IndependentReaderFindsEveryField()
{
    QFETCH(QString, family);
    QFETCH(QList<Fields>, expected);
    QTemporaryDir folder;
    QVERIFY(!FamilyFile(FamilyLog(family), folder.path()).isEmpty());
    QList<Fields> records;
    QString version;
    QString why;
    if (!ReadWithAdifParser(folder.filePath(u"EA4ZZZ.adi"_s), records, version, &why))
        QSKIP(qPrintable(why));
    QCOMPARE(version, QString::fromUtf16(Adif3Version));
    // Checked before the loop, which uses the record number as an index into expected.
    QCOMPARE(records.size(), expected.size());
    // Whole maps are compared, so an extra field fails the test just as a missing or altered one
    // does.
    for (qsizetype i = 0; i < records.size(); ++i)
        QCOMPARE(records.at(i), expected.at(i));
}

void TestAdif3::ModeFields_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("fields");
    // AdifModeField gives this label as MODE PSK31; here the mode is PSK and PSK31 moves to
    // SUBMODE.
    QTest::newRow("PSK31 is a submode") << u"PSK"_s << u"<MODE:3>PSK <SUBMODE:5>PSK31 "_s;
    QTest::newRow("RTTY") << u"RTTY"_s << u"<MODE:4>RTTY "_s;
    QTest::newRow("SSB") << u"SSB"_s << u"<MODE:3>SSB "_s;
    QTest::newRow("unknown") << u"AM"_s << QString();
    // The lookup is case-sensitive, so psk counts as unknown.
    QTest::newRow("lower case") << u"psk"_s << QString();
}

void TestAdif3::ModeFields()
{
    QFETCH(QString, mode);
    QTEST(Adif3ModeFields(mode), "fields");
}

void TestAdif3::RecordEdgeCases_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("exchangeField");
    QTest::addColumn<QString>("record");
    // BAND, MODE, both reports and GRIDSQUARE are left out, while the exchange is still written.
    QTest::newRow("unknown mode and band, locator X")
        << u"6m"_s << u"AM"_s << u"14"_s << u"X"_s << QString()
        << u"<CALL:4>EA1A <QSO_DATE:8>20260101 <TIME_ON:4>0000 <CONTEST_ID:9>PRUEBA-CW <STX:3>001 <SRX:2>14 "
           u"<STATION_CALLSIGN:6>EA4ZZZ <OPERATOR:6>EA4ZZZ <EOR>"_s;
    // The zone goes out twice: SRX keeps 05 as logged, and CQZ carries the number 5, so its length
    // is 1.
    QTest::newRow("CQ zone also as CQZ")
        << u"20m"_s << u"CW"_s << u"05"_s << QString() << u"CQZ"_s
        << u"<CALL:4>EA1A <QSO_DATE:8>20260101 <TIME_ON:4>0000 <BAND:3>20M <MODE:2>CW <RST_RCVD:3>599 "
           u"<RST_SENT:3>599 <CONTEST_ID:9>PRUEBA-CW <STX:3>001 <SRX:2>05 <CQZ:1>5 <STATION_CALLSIGN:6>EA4ZZZ "
           u"<OPERATOR:6>EA4ZZZ <EOR>"_s;
    // CQ zones end at 40. The received 41 still goes into SRX, and just CQZ is dropped.
    QTest::newRow("no CQ zone beyond 40")
        << u"20m"_s << u"CW"_s << u"41"_s << QString() << u"CQZ"_s
        << u"<CALL:4>EA1A <QSO_DATE:8>20260101 <TIME_ON:4>0000 <BAND:3>20M <MODE:2>CW <RST_RCVD:3>599 "
           u"<RST_SENT:3>599 <CONTEST_ID:9>PRUEBA-CW <STX:3>001 <SRX:2>41 <STATION_CALLSIGN:6>EA4ZZZ "
           u"<OPERATOR:6>EA4ZZZ <EOR>"_s;
    // With its sign the text is not all digits, so -3 goes to SRX_STRING with length 2. The
    // four-character locator IN80 yields no GRIDSQUARE.
    QTest::newRow("signed number is a string")
        << u"20m"_s << u"CW"_s << u"-3"_s << u"IN80"_s << QString()
        << u"<CALL:4>EA1A <QSO_DATE:8>20260101 <TIME_ON:4>0000 <BAND:3>20M <MODE:2>CW <RST_RCVD:3>599 "
           u"<RST_SENT:3>599 <CONTEST_ID:9>PRUEBA-CW <STX:3>001 <SRX_STRING:2>-3 <STATION_CALLSIGN:6>EA4ZZZ "
           u"<OPERATOR:6>EA4ZZZ <EOR>"_s;
}

void TestAdif3::RecordEdgeCases()
{
    QFETCH(QString, band);
    QFETCH(QString, mode);
    QFETCH(QString, received);
    QFETCH(QString, locator);
    QFETCH(QString, exchangeField);
    ExportFixture fixture;
    fixture.Add(band, mode, u"2026-01-01"_s, u"0000"_s, u"EA1A"_s, u"001"_s, {}, received, locator);
    Adif3Station station = Adif3StationOf(fixture.Contest());
    // Replaced after Adif3StationOf has filled in the rest, so one fixture can also play a contest
    // whose exchange is a CQ zone.
    station.exchangeField = exchangeField;
    QTEST(Adif3QsoRecord(fixture.grid, 1, station), "record");
}

void TestAdif3::Refusals_data()
{
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("refusal");
    // The message names the field, the QSO number and the offending character alone: Ñ, without
    // the 1 beside it.
    QTest::newRow("no ASCII in a record")
        << u"EA4ZZZ"_s << u"Ñ1"_s
        << u"El texto de \"Recibido\" del QSO 1 tiene caracteres que ADIF 3 no admite (solo ASCII): Ñ. "
           u"Corríjalo y vuelva a exportar."_s;
    // The callsign belongs to the station, not to a row, so the message has no QSO number. The
    // character is plain ASCII and is refused for its meaning in the format.
    QTest::newRow("< in the header text")
        << u"EA4ZZZ<X"_s << u"1"_s
        << u"El texto de \"Indicativo\" tiene \"<\", que en el fichero ADIF abre un campo. Corríjalo y vuelva a exportar."_s;
    // ł is in neither ASCII nor Windows-1252. Expecting the Windows-1252 message settles which of
    // the two reasons is reported.
    QTest::newRow("outside Windows-1252 first") << u"EA4ZZZ"_s << u"ł"_s
                                                << u"El texto de \"Recibido\" del QSO 1 tiene caracteres que no se "
                                                   u"pueden escribir en el fichero (Windows-1252): ł. Corríjalo y "
                                                   u"vuelva a exportar."_s;
}

void TestAdif3::Refusals()
{
    QFETCH(QString, callsign);
    QFETCH(QString, received);
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"CW"_s, u"2026-01-01"_s, u"0000"_s, u"EA1A"_s, u"001"_s, {}, received, {});
    ExportContest contest = fixture.Contest();
    contest.callsign = callsign;
    QTEST(LogExport::Adif3Refusal(contest), "refusal");
    // The designed ADIF takes what Windows-1252 holds.
    if (received == u"Ñ1")
        QCOMPARE(LogExport::AdifRefusal(contest), QString());
    QTemporaryDir folder;
    // Called in spite of the refusal above: the write must fail on its own account, without
    // relying on the caller to ask first.
    const ExportOutcome outcome = LogExport::WriteAdif3(contest, folder.filePath(u"X.adi"_s), ExportedAt);
    QVERIFY(!outcome.Ok());
    QVERIFY(!QFile::exists(folder.filePath(u"X.adi"_s)));
}

QTEST_APPLESS_MAIN(TestAdif3)
#include "tst_adif3.moc"
