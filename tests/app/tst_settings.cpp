#include "app/PersonalSettings.h"
#include "app/SettingsFile.h"
#include "app/TextFile.h"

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
    void CatPttNeverReachesLine20_data();
    void CatPttNeverReachesLine20();
    void LineBreaksInValuesNeverShiftTheLines_data();
    void LineBreaksInValuesNeverShiftTheLines();
    void NumericLines_data();
    void NumericLines();
    void BadLinesKeepBuiltInAndAreReported_data();
    void BadLinesKeepBuiltInAndAreReported();
    void ShortFileAppliesWhatItHas();
    void VersionTest_data();
    void VersionTest();
    void FileSavedByAnotherEditor_data();
    void FileSavedByAnotherEditor();
    void ExportFormLines_data();
    void ExportFormLines();
    void ExportFormsKeepTheDesignedLines();
    void ExportFormsLeaveAnIncompleteFileAlone();
    void RigLines_data();
    void RigLines();
    void RigKeepsItsPlaceBesideTheOtherLines();
    void CatPttLine_data();
    void CatPttLine();
    void CatPttKeepsItsPlaceBesideTheOtherLines();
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

void TestSettings::CatPttNeverReachesLine20_data()
{
    QTest::addColumn<int>("pttPort");
    QTest::addColumn<bool>("catPtt");
    QTest::addColumn<QString>("line20");
    QTest::newRow("no PTT") << 0 << false << u"0"_qs;
    QTest::newRow("COM 8") << 8 << false << u"8"_qs;
    QTest::newRow("CAT") << 0 << true << u"0"_qs;
    QTest::newRow("CAT over a port") << 3 << true << u"0"_qs;
    QTest::newRow("CAT as the selector's index") << PersonalSettings::PttPortCat << true << u"0"_qs;
}

// The 22 lines, which every contest file copies, hold the designed ports only: with CAT
// PTT line 20 says "Ninguno", and read back it is a port choice without CAT.
void TestSettings::CatPttNeverReachesLine20()
{
    QFETCH(int, pttPort);
    QFETCH(bool, catPtt);
    PersonalSettings settings;
    settings.pttPort = pttPort;
    settings.catPtt = catPtt;
    const QStringList lines = settings.ToLines();
    QCOMPARE(lines.size(), PersonalSettings::LineCount);
    QTEST(lines.at(19), "line20");
    QStringList problems;
    const PersonalSettings read = PersonalSettings::FromLines(lines, u"prueba.tvx2"_qs, &problems);
    QCOMPARE(read.pttPort, lines.at(19).toInt());
    QVERIFY(!read.catPtt);
    QVERIFY(problems.isEmpty());
}

void TestSettings::LineBreaksInValuesNeverShiftTheLines_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("cr lf") << u"Jose\r\nGarcia"_qs << u"Jose  Garcia"_qs;
    QTest::newRow("lf") << u"a\nb"_qs << u"a b"_qs;
    QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << u"a b"_qs;
}

// A line break in a text value is saved as a blank: every later line (the numbers
// above all) is read back where it was.
void TestSettings::LineBreaksInValuesNeverShiftTheLines()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    PersonalSettings settings;
    settings.name = value;
    settings.messages[0] = value;
    settings.cwSpeed = 33;
    settings.viewType = 1;
    QVERIFY(SettingsFile::Save(folder, settings));
    const SettingsFile::LoadResult loaded = SettingsFile::Load(folder);
    QVERIFY(loaded.read);
    QCOMPARE(loaded.problems, QStringList());
    QCOMPARE(loaded.settings.name, written);
    QCOMPARE(loaded.settings.messages[0], written);
    QCOMPARE(loaded.settings.callsign, PersonalSettings().callsign);
    QCOMPARE(loaded.settings.cwSpeed, 33);
    QCOMPARE(loaded.settings.viewType, 1);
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
    QTest::newRow("PTT port past COM 8") << 20 << u"9"_qs;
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

void TestSettings::ExportFormLines_data()
{
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("cabrillo3");
    QTest::addColumn<bool>("adif3");
    QTest::newRow("older file") << QStringList() << false << false;
    QTest::newRow("both today's") << QStringList{u"Cabrillo 3.0"_qs, u"ADIF 3"_qs} << true << true;
    QTest::newRow("Cabrillo only") << QStringList{u"Cabrillo 3.0"_qs, u"ADIF clásico"_qs} << true << false;
    QTest::newRow("ADIF only, short") << QStringList{u"Cabrillo 2.0"_qs, u"ADIF 3"_qs} << false << true;
    QTest::newRow("foreign text") << QStringList{u"cabrillo 3.0"_qs, u"ADIF 3 "_qs} << false << false;
    QTest::newRow("one line") << QStringList{u"Cabrillo 3.0"_qs} << true << false;
}

void TestSettings::ExportFormLines()
{
    QFETCH(QStringList, after);
    QStringList lines = DefaultLines() + QStringList{u"V 2.7"_qs} + after;
    const SettingsFile::ExportForms forms = SettingsFile::ReadExportForms(lines);
    QTEST(forms.cabrillo3, "cabrillo3");
    QTEST(forms.adif3, "adif3");
    // The designed lines read the same whatever follows, and the version rule holds.
    QStringList problems;
    QCOMPARE(PersonalSettings::FromLines(lines, u"tarvox.ini"_qs, &problems), PersonalSettings());
    QVERIFY(problems.isEmpty());
    QCOMPARE(SettingsFile::NeedsRefresh(lines), false);
    // Written back, the choice reads the same; the designed choice writes no line.
    const QStringList written = SettingsFile::ExportFormLines(forms);
    QCOMPARE(SettingsFile::ReadExportForms(DefaultLines() + QStringList{u"V 2.7"_qs} + written), forms);
    QCOMPARE(written.isEmpty(), !forms.cabrillo3 && !forms.adif3);
}

void TestSettings::ExportFormsKeepTheDesignedLines()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // No file yet: the built-in settings and the choice.
    QVERIFY(SettingsFile::SaveExportForms(folder, {true, false}));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(folder + u"tarvox.ini"_qs, lines));
    QCOMPARE(lines, DefaultLines() + QStringList({u"V 2.7"_qs, u"Cabrillo 3.0"_qs, u"ADIF clásico"_qs}));

    // A file of another version keeps its lines, version line and damaged ones included.
    PersonalSettings settings;
    settings.callsign = u"EA7XYZ"_qs;
    QStringList older = settings.ToLines();
    older[6] = u"rápido"_qs;
    older << u"V 2.6"_qs;
    QVERIFY(TextFile::WriteLines(folder + u"tarvox.ini"_qs, older));
    QVERIFY(SettingsFile::SaveExportForms(folder, {false, true}));
    QVERIFY(TextFile::ReadLines(folder + u"tarvox.ini"_qs, lines));
    QCOMPARE(lines, older + QStringList({u"Cabrillo 2.0"_qs, u"ADIF 3"_qs}));
    QCOMPARE(SettingsFile::LoadExportForms(folder), (SettingsFile::ExportForms{false, true}));

    // Saving the personal settings keeps the choice; choosing the designed forms again
    // gives back the designed 23 lines.
    QVERIFY(SettingsFile::Save(folder, settings));
    QVERIFY(TextFile::ReadLines(folder + u"tarvox.ini"_qs, lines));
    QCOMPARE(lines, settings.ToLines() + QStringList({u"V 2.7"_qs, u"Cabrillo 2.0"_qs, u"ADIF 3"_qs}));
    QVERIFY(SettingsFile::SaveExportForms(folder, {}));
    QVERIFY(TextFile::ReadLines(folder + u"tarvox.ini"_qs, lines));
    QCOMPARE(lines, settings.ToLines() + QStringList{u"V 2.7"_qs});
    QVERIFY(SettingsFile::Save(folder, settings));
    QVERIFY(TextFile::ReadLines(folder + u"tarvox.ini"_qs, lines));
    QCOMPARE(lines.size(), 23);
}

void TestSettings::ExportFormsLeaveAnIncompleteFileAlone()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QStringList noVersion = DefaultLines();
    QVERIFY(TextFile::WriteLines(folder + u"tarvox.ini"_qs, noVersion));
    QByteArray before;
    QVERIFY(TextFile::ReadBytes(folder + u"tarvox.ini"_qs, before));
    QString error;
    QVERIFY(!SettingsFile::SaveExportForms(folder, {true, true}, &error));
    QVERIFY2(error.contains(u"Guardar configuración personal"_qs), qPrintable(error));
    QByteArray after;
    QVERIFY(TextFile::ReadBytes(folder + u"tarvox.ini"_qs, after));
    QCOMPARE(after, before);
    // Its refresh is still asked for.
    QVERIFY(SettingsFile::NeedsRefresh(noVersion));
}

void TestSettings::RigLines_data()
{
    QTest::addColumn<QStringList>("tail"); // lines 24 on
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("address");
    const QString local = RigSettings::DefaultAddress();
    QTest::newRow("older file: no rig") << QStringList() << 0 << 0 << QString() << 9600 << local;
    QTest::newRow("export forms only") << QStringList{u"Cabrillo 3.0"_qs, u"ADIF 3"_qs} << 0 << 0 << QString()
                                       << 9600 << local;
    QTest::newRow("serial radio")
        << QStringList{u"Cabrillo 2.0"_qs, u"ADIF clásico"_qs, u"1"_qs, u"3073"_qs, u"/dev/ttyUSB0"_qs,
                       u"19200"_qs, local}
        << 1 << 3073 << u"/dev/ttyUSB0"_qs << 19200 << local;
    QTest::newRow("rigctld elsewhere")
        << QStringList{u"Cabrillo 2.0"_qs, u"ADIF clásico"_qs, u"2"_qs, u"1"_qs, QString(), u"9600"_qs,
                       u"shack:4533"_qs}
        << 2 << 1 << QString() << 9600 << u"shack:4533"_qs;
    // Damaged lines: that value's default, never a crash.
    QTest::newRow("damaged")
        << QStringList{u"Cabrillo 2.0"_qs, u"ADIF clásico"_qs, u"7"_qs, u"x"_qs, u" "_qs, u"-5"_qs}
        << 0 << 0 << QString() << 9600 << local;
}

void TestSettings::RigLines()
{
    QFETCH(QStringList, tail);
    QFETCH(int, kind);
    QFETCH(int, model);
    QFETCH(QString, port);
    QFETCH(int, speed);
    QFETCH(QString, address);
    const QStringList lines = DefaultLines() + QStringList{u"V 2.7"_qs} + tail;
    const RigSettings rig = SettingsFile::ReadRigSettings(lines);
    QCOMPARE(int(rig.kind), kind);
    QCOMPARE(rig.model, model);
    QCOMPARE(rig.port, port);
    QCOMPARE(rig.speed, speed);
    QCOMPARE(rig.address, address);
    // The settings lines and the version rule are those of a file without a rig.
    QCOMPARE(PersonalSettings::FromLines(lines, u"tarvox.ini"_qs), PersonalSettings());
    QVERIFY(!SettingsFile::NeedsRefresh(lines));
    if (kind != 0)
        QCOMPARE(SettingsFile::RigSettingLines(rig), tail.mid(2));
}

void TestSettings::RigKeepsItsPlaceBesideTheOtherLines()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QString path = folder + u"tarvox.ini"_qs;
    RigSettings rig;
    rig.kind = RigSettings::Kind::Rigctld;
    rig.address = u"localhost:4533"_qs;
    QVERIFY(SettingsFile::SaveRigSettings(folder, rig));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines, DefaultLines() + QStringList({u"V 2.7"_qs, u"Cabrillo 2.0"_qs, u"ADIF clásico"_qs, u"2"_qs,
                                                  u"0"_qs, QString(), u"9600"_qs, u"localhost:4533"_qs}));
    // Choosing an export form, and saving the personal settings, keep the rig.
    QVERIFY(SettingsFile::SaveExportForms(folder, {true, false}));
    PersonalSettings settings;
    settings.callsign = u"EA7XYZ"_qs;
    QVERIFY(SettingsFile::Save(folder, settings));
    QCOMPARE(SettingsFile::LoadRigSettings(folder), rig);
    QCOMPARE(SettingsFile::LoadExportForms(folder), (SettingsFile::ExportForms{true, false}));
    QCOMPARE(SettingsFile::Load(folder).settings.callsign, u"EA7XYZ"_qs);
    // No rig again: the forms stay, the rig's lines go.
    QVERIFY(SettingsFile::SaveRigSettings(folder, RigSettings()));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines, settings.ToLines() + QStringList({u"V 2.7"_qs, u"Cabrillo 3.0"_qs, u"ADIF clásico"_qs}));
    // A file without the version line is left alone.
    QVERIFY(TextFile::WriteLines(path, DefaultLines()));
    QString error;
    QVERIFY(!SettingsFile::SaveRigSettings(folder, rig, &error));
    QVERIFY2(error.contains(u"Guardar configuración personal"_qs), qPrintable(error));
}

void TestSettings::CatPttLine_data()
{
    QTest::addColumn<QString>("line20");
    QTest::addColumn<QStringList>("tail"); // lines 24 on
    QTest::addColumn<bool>("catPtt");
    QTest::addColumn<int>("pttPort");
    QTest::addColumn<int>("problems");
    const QStringList rigLines{u"Cabrillo 2.0"_qs, u"ADIF clásico"_qs, u"2"_qs, u"0"_qs, QString(), u"9600"_qs,
                               u"shack:4533"_qs};
    QTest::newRow("older file") << u"3"_qs << QStringList() << false << 3 << 0;
    QTest::newRow("rig, no line 31") << u"3"_qs << rigLines << false << 3 << 0;
    QTest::newRow("CAT") << u"0"_qs << (rigLines + QStringList{u"1"_qs}) << true << 0 << 0;
    // Line 31 decides, whatever port line 20 names.
    QTest::newRow("CAT over a port") << u"5"_qs << (rigLines + QStringList{u"1"_qs}) << true << 5 << 0;
    QTest::newRow("off") << u"5"_qs << (rigLines + QStringList{u"0"_qs}) << false << 5 << 0;
    QTest::newRow("foreign text") << u"5"_qs << (rigLines + QStringList{u" 1"_qs}) << false << 5 << 0;
    QTest::newRow("line 20 of 9 is a bad line") << u"9"_qs << (rigLines + QStringList{u"1"_qs}) << true << 0 << 1;
}

void TestSettings::CatPttLine()
{
    QFETCH(QString, line20);
    QFETCH(QStringList, tail);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QStringList lines = WithLine(20, line20) + QStringList{u"V 2.7"_qs} + tail;
    QVERIFY(TextFile::WriteLines(folder + u"tarvox.ini"_qs, lines));
    const SettingsFile::LoadResult loaded = SettingsFile::Load(folder);
    QVERIFY(loaded.read);
    QTEST(loaded.settings.catPtt, "catPtt");
    QTEST(loaded.settings.pttPort, "pttPort");
    QTEST(int(loaded.problems.size()), "problems");
    QVERIFY(!loaded.versionChanged);
    // The rig lines read the same with line 31 after them.
    const QString address = tail.isEmpty() ? RigSettings::DefaultAddress() : u"shack:4533"_qs;
    QCOMPARE(SettingsFile::ReadRigSettings(lines).address, address);
}

// CAT PTT on: line 20 is written as "Ninguno" and line 31 holds the choice, with the
// forms and rig lines before it, even designed ones, to keep its place. Choosing an
// export form or a rig keeps it; off again, the file is what it was without it.
void TestSettings::CatPttKeepsItsPlaceBesideTheOtherLines()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QString path = folder + u"tarvox.ini"_qs;
    PersonalSettings settings;
    settings.callsign = u"EA7XYZ"_qs;
    settings.catPtt = true;
    QVERIFY(SettingsFile::Save(folder, settings));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(path, lines));
    const QStringList designed = settings.ToLines() + QStringList{u"V 2.7"_qs};
    QCOMPARE(lines.at(19), u"0"_qs);
    QCOMPARE(lines, designed + QStringList({u"Cabrillo 2.0"_qs, u"ADIF clásico"_qs, u"0"_qs, u"0"_qs, QString(),
                                            u"9600"_qs, u"localhost:4532"_qs, u"1"_qs}));
    SettingsFile::LoadResult loaded = SettingsFile::Load(folder);
    QCOMPARE(loaded.problems, QStringList());
    QCOMPARE(loaded.settings, settings);
    QCOMPARE(SettingsFile::LoadRigSettings(folder), RigSettings());
    QCOMPARE(SettingsFile::LoadExportForms(folder), SettingsFile::ExportForms());

    RigSettings rig;
    rig.kind = RigSettings::Kind::Serial;
    rig.model = 3073;
    rig.port = u"/dev/ttyUSB0"_qs;
    QVERIFY(SettingsFile::SaveRigSettings(folder, rig));
    QVERIFY(SettingsFile::SaveExportForms(folder, {false, true}));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines, designed + QStringList({u"Cabrillo 2.0"_qs, u"ADIF 3"_qs, u"1"_qs, u"3073"_qs,
                                            u"/dev/ttyUSB0"_qs, u"9600"_qs, u"localhost:4532"_qs, u"1"_qs}));
    QVERIFY(SettingsFile::Load(folder).settings.catPtt);
    // No rig any more: the choice stays (the console says there is no rig to key).
    QVERIFY(SettingsFile::SaveRigSettings(folder, RigSettings()));
    QVERIFY(SettingsFile::Load(folder).settings.catPtt);
    QCOMPARE(SettingsFile::LoadRigSettings(folder), RigSettings());

    settings.catPtt = false;
    settings.pttPort = 2;
    QVERIFY(SettingsFile::Save(folder, settings));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines, settings.ToLines() + QStringList({u"V 2.7"_qs, u"Cabrillo 2.0"_qs, u"ADIF 3"_qs}));
    loaded = SettingsFile::Load(folder);
    QCOMPARE(loaded.settings, settings);
    QVERIFY(SettingsFile::SaveExportForms(folder, {}));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines.size(), 23);
}

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
