/*
 * Checks the Cabrillo 3.0 writer from three sides: the small look-up functions, whole written
 * files and the header lines. File tests build a FamilyLog, let WriteFamily export it into a
 * temporary folder and keep the bytes in a map, which is then compared with golden files or cut
 * into columns by a list of TemplateField. Header tests skip the disk and read the list that
 * BuildCabrillo3Log fills. One test walks the whole contest catalogue, and the last one builds the
 * 2.0 log to show that it keeps its own wording.
 */
#include "ExportFixtures.h"
#include "Golden.h"
#include "TodayForms.h"

#include "app/TextFile.h"
#include "export/Cabrillo.h"
#include "export/Cabrillo3.h"
#include "export/LogExport.h"
#include "rules/ModuleState.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The written files of a family log in the 3.0 form, by name.
QMap<QString, QByteArray> WriteFamily(const FamilyLog& family, const QString& folder)
{
    // The path is only a starting name: a locator family gets one file per band beside it, so the
    // names are read back from the outcome.
    const ExportOutcome outcome = LogExport::WriteCabrillo3(family.Contest(), folder + u"/EA4ZZZ.log"_s);
    // A QMap sorts by key, so keys() gives the 144 file before the 432 file whatever order they
    // were written in. A failed export leaves the map empty, which makes the callers' first check
    // fail.
    QMap<QString, QByteArray> files;
    if (!outcome.Ok())
        return files;
    for (const QString& path : outcome.writtenPaths) {
        QByteArray bytes;
        TextFile::ReadBytes(path, bytes);
        files.insert(QFileInfo(path).fileName(), bytes);
    }
    return files;
}

// One field of a published QSO template: columns first..last (1-based, last 0 = to the
// end of the line) and the pattern its text must match.
struct TemplateField
{
    // Columns count from 1 as in the published templates, so each use as a string index subtracts
    // 1.
    int first;
    int last;
    QString pattern;
};

const QString Frequency = uR"( *(1800|3500|7000|10100|14000|18068|21000|24890|28000|50|70|144|222|432|902|1\.2G|2\.3G|3\.4G|5\.7G|10G|24G|47G|75G|122G|134G|241G))"_s;
const QString Mode = u"(CW|PH|FM|RY|DG)"_s;
const QString Date = u"\\d{4}-\\d{2}-\\d{2}"_s;
const QString Time = u"\\d{4}"_s;
// At least one character is required before the padding, so a blank call column fails.
const QString Call = u"[A-Z0-9/]+ *"_s;
// A two-digit report keeps its third column as a blank, which holds the following fields in place.
const QString Report = u"(599|59 )"_s;
const QString Grid = u"[A-R]{2}\\d{2}[A-X]{2}"_s;

// "QSO: freq mo date time call rst exch call rst exch": the HF template of the CQ,
// ARRL and URE contests.
QList<TemplateField> HfTemplate()
{
    // "QSO: " includes its own blank, so the frequency follows at column 6 with no gap. The last
    // field is open-ended and its pattern takes no blanks, so padding after the received exchange
    // fails, while an empty exchange passes.
    return {{1, 5, u"QSO: "_s}, {6, 10, Frequency}, {12, 13, Mode}, {15, 24, Date}, {26, 29, Time},
            {31, 43, Call}, {45, 47, Report}, {49, 54, u"[A-Z0-9]* *"_s}, {56, 68, Call},
            {70, 72, Report}, {74, 0, u"[A-Z0-9]*"_s}};
}

// "QSO: freq mo date time call rst exch grid call rst exch grid": the URE V-U-SHF template.
QList<TemplateField> VushfTemplate()
{
    // The serial number takes columns 49 to 52 as three digits and a blank; column 53 is the gap
    // before the grid. The other station's grid may be replaced by a single X, the own grid may
    // not.
    return {{1, 5, u"QSO: "_s}, {6, 10, Frequency}, {12, 13, Mode}, {15, 24, Date}, {26, 29, Time},
            {31, 43, Call}, {45, 47, Report}, {49, 52, u"\\d{3} "_s}, {54, 59, Grid}, {61, 73, Call},
            {75, 77, Report}, {79, 82, u"\\d{3} "_s}, {84, 0, u"(" + Grid + u"|X)"}};
}

} // namespace

class TestCabrillo3 : public QObject
{
    Q_OBJECT

private slots:
    void LookUps_data();
    void LookUps();
    void GoldenFilePerFamily_data();
    void GoldenFilePerFamily();
    void QsoLinesFollowTheirContestsTemplate_data();
    void QsoLinesFollowTheirContestsTemplate();
    void HeaderLeavesOutEmptyClasses();
    void EveryCategoryUsesThePublishedWords();
    void DesignedFormIsUntouched();
};

void TestCabrillo3::LookUps_data()
{
    // The table column picks the function under test in LookUps; label is its argument.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("HF stays in kHz") << u"frequency"_s << u"20m"_s << u"14000"_s;
    QTest::newRow("160m") << u"frequency"_s << u"160m"_s << u"1800"_s;
    QTest::newRow("50 MHz") << u"frequency"_s << u"50"_s << u"50"_s;
    QTest::newRow("1.2G keeps its G") << u"frequency"_s << u"1.2G"_s << u"1.2G"_s;
    QTest::newRow("10G") << u"frequency"_s << u"10G"_s << u"10G"_s;
    QTest::newRow("47G") << u"frequency"_s << u"47G"_s << u"47G"_s;
    // The tables know bands by the program's labels only: 50 MHz is "50", so "6m" is unknown.
    // Frequency and mode answer with question marks that keep the column filled, while the
    // category band answers with an empty text.
    QTest::newRow("unknown band") << u"frequency"_s << u"6m"_s << u"???"_s;
    QTest::newRow("PSK is DG") << u"mode"_s << u"PSK"_s << u"DG"_s;
    QTest::newRow("SSB") << u"mode"_s << u"SSB"_s << u"PH"_s;
    QTest::newRow("RTTY") << u"mode"_s << u"RTTY"_s << u"RY"_s;
    QTest::newRow("unknown mode") << u"mode"_s << u"AM"_s << u"??"_s;
    // Here the label is turned into the category word, so 50 becomes 6M and 144 becomes 2M, but
    // 432 keeps its number.
    QTest::newRow("band 50") << u"band"_s << u"50"_s << u"6M"_s;
    QTest::newRow("band 144") << u"band"_s << u"144"_s << u"2M"_s;
    QTest::newRow("band 432") << u"band"_s << u"432"_s << u"432"_s;
    QTest::newRow("band 40m") << u"band"_s << u"40m"_s << u"40M"_s;
    QTest::newRow("band unknown") << u"band"_s << u"6m"_s << QString();
    // Only the number is kept from the score text; a text with no digits, such as a caption, gives
    // an empty result.
    QTest::newRow("score with words") << u"score"_s << u"1520 puntos."_s << u"1520"_s;
    QTest::newRow("score empty") << u"score"_s << QString() << QString();
    QTest::newRow("score caption") << u"score"_s << u"Máxima distancia"_s << QString();
}

void TestCabrillo3::LookUps()
{
    QFETCH(QString, table);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    // The last branch takes any name not listed before it, so a new table needs its own branch or
    // its rows are tested as scores.
    if (table == u"frequency")
        QCOMPARE(Cabrillo3Frequency(label), expected);
    else if (table == u"mode")
        QCOMPARE(Cabrillo3Mode(label), expected);
    else if (table == u"band")
        QCOMPARE(Cabrillo3CategoryBand(label), expected);
    else
        QCOMPARE(Cabrillo3ClaimedScore(label), expected);
}

void TestCabrillo3::GoldenFilePerFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("files");
    // File names are listed in sorted order, since they are compared with the keys of a map.
    QTest::newRow("Spanish HF") << u"cncw"_s << QStringList{u"EA4ZZZ.log"_s};
    QTest::newRow("DX") << u"wpx"_s << QStringList{u"EA4ZZZ.log"_s};
    QTest::newRow("V-U-SHF") << u"vushf"_s << QStringList{u"EA4ZZZ-144.log"_s, u"EA4ZZZ-432.log"_s};
    QTest::newRow("reference") << u"dme"_s << QStringList{u"EA4ZZZ.log"_s};
}

void TestCabrillo3::GoldenFilePerFamily()
{
    QFETCH(QString, family);
    QFETCH(QStringList, files);
    const FamilyLog log(family);
    QTemporaryDir folder;
    const QMap<QString, QByteArray> written = WriteFamily(log, folder.path());
    // Comparing the full list of names first catches a surplus file as well as a missing one,
    // which the loop over the expected names would not.
    QCOMPARE(written.keys(), files);
    // The golden name keeps what follows the six characters of EA4ZZZ, so a fixture with a longer
    // or shorter call would need another offset.
    for (const QString& name : files) {
        // "EA4ZZZ.log" -> "cabrillo3-cncw.log", "EA4ZZZ-144.log" -> "cabrillo3-vushf-144.log".
        const QString golden = u"cabrillo3-"_s + family + name.mid(6);
        COMPARE_GOLDEN(written.value(name), golden);
    }
}

void TestCabrillo3::QsoLinesFollowTheirContestsTemplate_data()
{
    QTest::addColumn<QString>("family");
    // Rows come from the fixture list, so a new family is checked without a change here. It is
    // measured against the HF template unless the test chooses another.
    for (const QString& family : FamilyNames())
        QTest::newRow(qPrintable(family)) << family;
}

void TestCabrillo3::QsoLinesFollowTheirContestsTemplate()
{
    QFETCH(QString, family);
    const FamilyLog log(family);
    QTemporaryDir folder;
    const QMap<QString, QByteArray> written = WriteFamily(log, folder.path());
    QVERIFY(!written.isEmpty());
    const QList<TemplateField> fields = family == u"vushf" ? VushfTemplate() : HfTemplate();
    // Counts over all files of the family, so that QSOs split between band files still add up to
    // the grid's total at the end.
    int checked = 0;
    for (const QByteArray& bytes : written) {
        for (const QByteArray& raw : bytes.split('\n')) {
            // Splitting at the line feed leaves the carriage return on the line, and the
            // open-ended last field would then fail its pattern. Latin-1 gives one character per
            // byte, so columns are byte positions.
            const QString line = QString::fromLatin1(raw).chopped(raw.endsWith('\r') ? 1 : 0);
            if (!line.startsWith(u"QSO:"))
                continue;
            ++checked;
            int previousLast = 0;
            // Between mode (12 to 13) and date (15 to 24) the inner loop looks at column 14 alone.
            for (const TemplateField& field : fields) {
                // Fields are apart by exactly the template's blanks.
                for (int column = previousLast + 1; column < field.first; ++column)
                    QVERIFY2(line.at(column - 1) == u' ', qPrintable(line));
                // For columns 6 to 10 this is mid(5, 5).
                const QString text = field.last == 0 ? line.mid(field.first - 1)
                                                     : line.mid(field.first - 1, field.last - field.first + 1);
                // Anchoring makes the pattern cover the whole field; otherwise a valid value with
                // stray characters around it would pass.
                const QRegularExpression pattern(QRegularExpression::anchoredPattern(field.pattern));
                QVERIFY2(pattern.match(text).hasMatch(),
                         qPrintable(u"columns %1-%2 \"%3\" in: %4"_s.arg(field.first).arg(field.last).arg(text, line)));
                // An open-ended field sets this to 0, which is harmless only because such a field
                // comes last in its template.
                previousLast = field.last;
            }
        }
    }
    // Without this a file with no recognisable QSO lines would pass, as the loop would have
    // checked nothing.
    QCOMPARE(checked, log.grid.QsoCount());
}

void TestCabrillo3::HeaderLeavesOutEmptyClasses()
{
    // A checklog states no classes; a category without power says none.
    FamilyLog log(u"cncw"_s);
    log.category = u"Lista de Control"_s;
    QStringList lines;
    QCOMPARE(BuildCabrillo3Log(lines, log.Contest(), QString()), 3);
    // The first four lines are compared as a block, which fixes their order too. The contest name
    // is the published one, EA-CNCW, where the 2.0 form writes CNCW.
    QCOMPARE(lines.mid(0, 4), QStringList({u"START-OF-LOG: 3.0"_s, u"CONTEST: EA-CNCW"_s, u"CALLSIGN: EA4ZZZ"_s,
                                           u"CATEGORY-OPERATOR: CHECKLOG"_s}));
    // The lines are joined because QStringList::contains compares whole entries and would not find
    // a keyword followed by a value.
    QVERIFY(!lines.join(u'\n').contains(u"CATEGORY-POWER"_s));
    QVERIFY(!lines.join(u'\n').contains(u"CATEGORY-MODE"_s));

    // The same list is passed again without clearing it; the builder must start it afresh, or the
    // positions checked further down would be wrong.
    log.category = u"Monooperador Monobanda 40M"_s;
    QVERIFY(BuildCabrillo3Log(lines, log.Contest(), QString()) == 3);
    QVERIFY(lines.contains(u"CATEGORY-BAND: 40M"_s));
    QVERIFY(lines.contains(u"CATEGORY-MODE: CW"_s));
    QVERIFY(!lines.join(u'\n').contains(u"CATEGORY-POWER"_s));

    // A contest the sponsors publish no identifier for keeps its own.
    ExportFixture fixture;
    fixture.Add(u"20m"_s, u"PSK"_s, u"2026-01-01"_s, u"0000"_s, u"EA1A"_s, u"1"_s, {}, u"2"_s, {});
    BuildCabrillo3Log(lines, fixture.Contest(), QString());
    // With the score at index 3, right after the three opening lines, there is no room for a
    // category line. The QSO is looked up second from the end, before the closing line.
    QCOMPARE(lines.at(1), u"CONTEST: PRUEBA-CW"_s);
    QCOMPARE(lines.at(3), u"CLAIMED-SCORE: 1234"_s);
    QVERIFY2(lines.at(lines.size() - 2).startsWith(u"QSO: 14000 DG 2026-01-01"_s), qPrintable(lines.at(lines.size() - 2)));
}

void TestCabrillo3::EveryCategoryUsesThePublishedWords()
{
    // The empty text in each list stands for a class left unstated, which the header then leaves
    // out.
    const QMap<QString, QStringList> words{
        {u"operator"_s, {u"SINGLE-OP"_s, u"MULTI-OP"_s, u"CHECKLOG"_s, QString()}},
        {u"assisted"_s, {u"ASSISTED"_s, u"NON-ASSISTED"_s, QString()}},
        {u"band"_s, {u"ALL"_s, u"160M"_s, u"80M"_s, u"40M"_s, u"20M"_s, u"15M"_s, u"10M"_s, QString()}},
        {u"mode"_s, {u"CW"_s, u"DIGI"_s, u"FM"_s, u"RTTY"_s, u"SSB"_s, u"MIXED"_s, QString()}},
        {u"power"_s, {u"HIGH"_s, u"LOW"_s, u"QRP"_s, QString()}},
        {u"station"_s, {u"FIXED"_s, u"PORTABLE"_s, u"EXPEDITION"_s, QString()}},
        {u"transmitter"_s, {u"ONE"_s, u"TWO"_s, u"UNLIMITED"_s, QString()}},
    };
    TContestCatalogue catalogue;
    catalogue.Build();
    const QRegularExpression contestName(u"^[A-Z0-9-]{1,32}$"_s);
    // Catalogue positions run from 1 up to and including Count().
    for (int position = 1; position <= catalogue.Count(); ++position) {
        const TConcurso& rules = *catalogue.Module(position);
        const QString id = rules.GetContestId();
        QStringList names;
        rules.GetCategories(names);
        QList<TCabrillo3Category> categories;
        rules.GetCabrillo3Categories(categories);
        // Both lists describe the same categories, so one added to the names without its Cabrillo
        // 3.0 entry is caught here.
        QVERIFY2(categories.size() == names.size(), qPrintable(id));
        for (const TCabrillo3Category& c : std::as_const(categories)) {
            const QString where = id + u": "_s + c.operatorType + u' ' + c.band;
            QVERIFY2(words[u"operator"_s].contains(c.operatorType), qPrintable(where));
            QVERIFY2(words[u"assisted"_s].contains(c.assisted), qPrintable(where));
            QVERIFY2(words[u"band"_s].contains(c.band), qPrintable(where));
            QVERIFY2(words[u"mode"_s].contains(c.mode), qPrintable(where));
            QVERIFY2(words[u"power"_s].contains(c.power), qPrintable(where));
            QVERIFY2(words[u"station"_s].contains(c.station), qPrintable(where));
            QVERIFY2(words[u"transmitter"_s].contains(c.transmitter), qPrintable(where));
            // A multi-operator entry says how many transmitters; a checklog says nothing else.
            if (c.operatorType == u"MULTI-OP" && !c.band.isEmpty())
                QVERIFY2(!c.transmitter.isEmpty(), qPrintable(where));
            // Comparing the whole value catches a checklog entry that sets any other class.
            if (c.operatorType == u"CHECKLOG")
                QVERIFY2(c == Cabrillo3::Checklog(), qPrintable(where));
        }
        // An empty published name is allowed; such a contest is written with its own identifier.
        const QString published = rules.GetPublishedContestId();
        QVERIFY2(published.isEmpty() || contestName.match(published).hasMatch(), qPrintable(published));
    }
}

void TestCabrillo3::DesignedFormIsUntouched()
{
    // Choosing today's form beside it changes nothing of the designed log.
    const FamilyLog log(u"cncw"_s);
    QStringList lines;
    BuildCabrilloLog(lines, log.Contest(), QString());
    QCOMPARE(lines.at(0), u"START-OF-LOG: 2.0"_s);
    QCOMPARE(lines.at(1), u"CONTEST: CNCW"_s);
    // The 2.0 form packs operator, band and power into one line, where 3.0 gives each its own
    // keyword.
    QCOMPARE(lines.at(3), u"CATEGORY: SINGLE-OP ALL QRP"_s);
    QCOMPARE(lines.size(), 14 + 3);
}

QTEST_APPLESS_MAIN(TestCabrillo3)
#include "tst_cabrillo3.moc"
