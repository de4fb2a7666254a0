#include "app/PersonalSettings.h"
#include "app/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList DefaultLines()
{
    return PersonalSettings().ToLines();
}

QStringList WithLine(int line, const QString& value)
{
    QStringList lines = DefaultLines();
    lines[line - 1] = value;
    return lines;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void RoundTrip();
    void NumericLines_data();
    void NumericLines();
    void BadLinesKeepBuiltInAndAreReported_data();
    void BadLinesKeepBuiltInAndAreReported();
    void ShortFileAppliesWhatItHas();
    void VersionTest_data();
    void VersionTest();
    void FileSavedByAnotherEditor_data();
    void FileSavedByAnotherEditor();
};

void TestSettings::RoundTrip()
{
    PersonalSettings settings;
    settings.callsign = u"EA1ABC"_qs;
    settings.name = u"José Núñez"_qs;
    settings.address = u"C/ Mayor, 1"_qs;
    settings.postalCodeAndTown = u"28001 Madrid"_qs;
    settings.provinceAndCountry = u"Madrid - España"_qs;
    settings.keyerPort = 11;
    settings.cwSpeed = 32;
    settings.autoCallMs = 4000;
    settings.anyKeyStopsAutoCall = true;
    settings.messages[0] = u"CQ CQ *"_qs;
    settings.soundCard = 2;
    settings.sideband = 1;
    settings.pttPort = 8;
    settings.pttLine = 2;
    settings.viewType = 1;

    const QStringList lines = settings.ToLines();
    QCOMPARE(lines.size(), PersonalSettings::LineCount);
    QCOMPARE(lines.at(5), u"11"_qs);
    QCOMPARE(lines.at(8), u"1"_qs);
    QStringList problems;
    QCOMPARE(PersonalSettings::FromLines(lines, u"tarvox.ini"_qs, &problems), settings);
    QVERIFY(problems.isEmpty());
}

void TestSettings::NumericLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cwSpeed");
    QTest::addColumn<int>("autoCall");
    QTest::addColumn<bool>("anyKey");

    QTest::newRow("speed above range") << 7 << u"70"_qs << 60 << 2500 << false;
    QTest::newRow("speed below range") << 7 << u"5"_qs << 14 << 2500 << false;
    QTest::newRow("odd speed kept") << 7 << u"25"_qs << 25 << 2500 << false;
    QTest::newRow("speed with blanks") << 7 << u" 30 "_qs << 30 << 2500 << false;
    QTest::newRow("autocall below range") << 8 << u"100"_qs << 14 << 1500 << false;
    QTest::newRow("autocall above range") << 8 << u"20000"_qs << 14 << 9500 << false;
    QTest::newRow("line 9 one ticks") << 9 << u"1"_qs << 14 << 2500 << true;
    QTest::newRow("line 9 true does not") << 9 << u"true"_qs << 14 << 2500 << false;
    QTest::newRow("line 9 zero") << 9 << u"0"_qs << 14 << 2500 << false;
    QTest::newRow("line 9 empty") << 9 << QString() << 14 << 2500 << false;
    QTest::newRow("line 9 one with blank") << 9 << u"1 "_qs << 14 << 2500 << false;
}

void TestSettings::NumericLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QStringList problems;
    const PersonalSettings settings = PersonalSettings::FromLines(WithLine(line, text), u"tarvox.ini"_qs, &problems);
    QTEST(settings.cwSpeed, "cwSpeed");
    QTEST(settings.autoCallMs, "autoCall");
    QTEST(settings.anyKeyStopsAutoCall, "anyKey");
    QVERIFY(problems.isEmpty());
}

void TestSettings::BadLinesKeepBuiltInAndAreReported_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("speed not a number") << 7 << u"abc"_qs;
    QTest::newRow("speed decimal") << 7 << u"20.5"_qs;
    QTest::newRow("autocall empty") << 8 << QString();
    QTest::newRow("keyer port out of range") << 6 << u"12"_qs;
    QTest::newRow("keyer port negative") << 6 << u"-1"_qs;
    QTest::newRow("sound card text") << 18 << u"uno"_qs;
    QTest::newRow("view type out of range") << 22 << u"2"_qs;
    QTest::newRow("huge number") << 20 << u"99999999999999999999"_qs;
    // Junk from a damaged file: reported at once, quoting a short head of it.
    QTest::newRow("8 MiB of junk") << 7 << QString(8 << 20, u'x');
}

void TestSettings::BadLinesKeepBuiltInAndAreReported()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QStringList lines = WithLine(line, text);
    lines[0] = u"EA7XYZ"_qs;
    QStringList problems;
    const PersonalSettings settings = PersonalSettings::FromLines(lines, u"tarvox.ini"_qs, &problems);

    PersonalSettings expected;
    expected.callsign = u"EA7XYZ"_qs;
    QCOMPARE(settings, expected);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(u"línea %1"_qs.arg(line)), qPrintable(problems.first()));
    QVERIFY(problems.first().contains(u"tarvox.ini"_qs));
    QVERIFY2(problems.first().size() < 200, "a message quotes only the head of a long line");
}

void TestSettings::ShortFileAppliesWhatItHas()
{
    QStringList lines = DefaultLines().mid(0, 10);
    lines[0] = u"ea3aaa"_qs;
    lines[6] = u"40"_qs;
    lines[9] = u"CQ *"_qs;
    QStringList problems;
    const PersonalSettings settings = PersonalSettings::FromLines(lines, u"tarvox.ini"_qs, &problems);
    QCOMPARE(settings.callsign, u"EA3AAA"_qs);
    QCOMPARE(settings.cwSpeed, 40);
    QCOMPARE(settings.messages[0], u"CQ *"_qs);
    QCOMPARE(settings.messages[1], u"5NN #"_qs);
    QCOMPARE(settings.viewType, 0);
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().contains(u"11 a 22"_qs));

    problems.clear();
    QCOMPARE(PersonalSettings::FromLines({}, u"tarvox.ini"_qs, &problems), PersonalSettings());
    QCOMPARE(problems.size(), 1);
}

void TestSettings::VersionTest_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("refresh");
    const QStringList base = DefaultLines();
    QTest::newRow("22 lines") << base << true;
    QTest::newRow("23 current") << (base + QStringList{u"V 2.7"_qs}) << false;
    QTest::newRow("23 older") << (base + QStringList{u"V 2.6"_qs}) << true;
    QTest::newRow("23 empty last") << (base + QStringList{QString()}) << true;
    QTest::newRow("24 lines") << (base + QStringList{u"V 2.6"_qs, u"x"_qs}) << false;
    QTest::newRow("21 lines") << base.mid(0, 21) << false;
}

void TestSettings::VersionTest()
{
    QFETCH(QStringList, lines);
    QTEST(SettingsFile::NeedsRefresh(lines), "refresh");
}

void TestSettings::FileSavedByAnotherEditor_data()
{
    QTest::addColumn<QByteArray>("bytes"); // lines 1 and 2; the rest are the defaults
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem"); // empty: none

    QTest::newRow("utf-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf" "EA4ABC\r\nJos\xc3\xa9 N\xc3\xba\xc3\xb1" "ez\r\n") << u"EA4ABC"_qs
        << u"José Núñez"_qs << QString();
    QTest::newRow("utf-8 without mark, lf ends")
        << QByteArray("EA4ABC\nJos\xc3\xa9\n") << u"EA4ABC"_qs << u"José"_qs << QString();
    QTest::newRow("windows-1252 as always")
        << QByteArray("EA4ABC\r\nJos\xe9\r\n") << u"EA4ABC"_qs << u"José"_qs << QString();
    // Not in the code page: blanked and reported, never written back as "?".
    QTest::newRow("letters windows-1252 lacks")
        << QByteArray("\xef\xbb\xbf" "EA4ABC\r\n\xc5\x81\xc3\xb3" "d\xc5\xba\r\n") << u"EA4ABC"_qs
        << u" ód "_qs << u"línea 2 tiene caracteres que no se pueden guardar en Windows-1252 («Łź»)"_qs;
    QTest::newRow("damaged utf-8 after the mark")
        << QByteArray("\xef\xbb\xbf" "EA4ABC\r\nJos\xe9\r\n") << u"EA4ABC"_qs << u"Jos "_qs << u"línea 2"_qs;
}

void TestSettings::FileSavedByAnotherEditor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    {
        QFile file(folder + SettingsFile::FileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QStringList rest = DefaultLines().mid(2);
        rest << u"V 2.7"_qs;
        file.write(bytes + rest.join(u"\r\n"_qs).toLatin1() + "\r\n");
    }
    const SettingsFile::LoadResult result = SettingsFile::Load(folder);
    QVERIFY2(result.read, qPrintable(result.error));
    QTEST(result.settings.callsign, "callsign");
    QTEST(result.settings.name, "name");
    QCOMPARE(result.settings.cwSpeed, 14);
    if (problem.isEmpty()) {
        QVERIFY2(result.problems.isEmpty(), qPrintable(result.problems.join(u'\n')));
    } else {
        QCOMPARE(result.problems.size(), 1);
        QVERIFY2(result.problems.first().contains(problem), qPrintable(result.problems.first()));
    }
}

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
