/*
 * Checks the kHz text that a QSO carries as its frequency: its conversion to and from hertz and to
 * the export formats, and the way it shares one line of the contest file with the own locator. A
 * fixture file is then read and written back, and export lines are built from a log grid with one
 * QSO that has a frequency and one that has none. An empty text stands for no frequency in all of
 * these steps. Both file tests read the same fixture, so a change to it affects the two of them.
 */
#include "../export/ExportFixtures.h"

#include "app/TextFile.h"
#include "export/Adif.h"
#include "export/Adif3.h"
#include "export/Cabrillo.h"
#include "export/Cabrillo3.h"
#include "log/ContestFile.h"
#include "log/EncodedQsos.h"
#include "log/QsoFrequency.h"
#include "refdata/Locator.h"

#include <QTest>

// The frequency a QSO was worked on: how the contest file keeps it where a Tarvox that
// knows nothing of it still opens the file, and how the exports use it.
class TestQsoFrequency : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot named like a test plus "_data" first, then runs the test once for
    // each row that slot adds.
    void Conversions_data();
    void Conversions();
    void OwnLocatorLine_data();
    void OwnLocatorLine();
    void FixtureReadsAndWritesBackByteForByte();
    void FileStaysInTheOlderLayout();
    void ExportsUseTheExactFrequency();
};

// Each row is one frequency in four forms. Cabrillo cuts the fraction of a kHz, while ADIF moves
// the point three places and drops trailing zeros: 14025300 Hz is "14025.3", "14025" and
// "14.0253".
void TestQsoFrequency::Conversions_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("kHz");
    QTest::addColumn<QString>("cabrillo");
    QTest::addColumn<QString>("adif");
    QTest::newRow("whole kHz") << qint64(14025000) << u"14025"_s << u"14025"_s << u"14.025"_s;
    QTest::newRow("100 Hz") << qint64(14025300) << u"14025.3"_s << u"14025"_s << u"14.0253"_s;
    QTest::newRow("Hz kept") << qint64(21012345) << u"21012.345"_s << u"21012"_s << u"21.012345"_s;
    QTest::newRow("below 10 MHz") << qint64(1830000) << u"1830"_s << u"1830"_s << u"1.83"_s;
    QTest::newRow("2m") << qint64(144300000) << u"144300"_s << u"144300"_s << u"144.3"_s;
    // This value does not fit in 32 bits, which is why the column is qint64.
    QTest::newRow("10 GHz") << qint64(10368200000) << u"10368200"_s << u"10368200"_s << u"10368.2"_s;
    // Zero hertz and the empty text stand for each other, so a missing frequency is not written
    // out as "0".
    QTest::newRow("none") << qint64(0) << QString() << QString() << QString();
}

void TestQsoFrequency::Conversions()
{
    QFETCH(qint64, hz);
    QFETCH(QString, kHz);
    QFETCH(QString, cabrillo);
    QFETCH(QString, adif);
    // The same pair is checked in both directions, so a row must survive the round trip without
    // losing a hertz.
    QCOMPARE(QsoFrequency::FromHz(hz), kHz);
    QCOMPARE(QsoFrequency::ToHz(kHz), hz);
    QCOMPARE(QsoFrequency::CabrilloKHz(kHz), cabrillo);
    QCOMPARE(QsoFrequency::AdifMHz(kHz), adif);
}

// The first two columns go in, "stored" is the one line they become, and the last two are what
// splitting that line gives back.
void TestQsoFrequency::OwnLocatorLine_data()
{
    QTest::addColumn<QString>("ownLocator");
    QTest::addColumn<QString>("kHz");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("readLocator");
    QTest::addColumn<QString>("readKHz");
    // With no locator to keep, the line holds the number followed by " kHz", and the split takes
    // that suffix off again.
    QTest::newRow("HF QSO with frequency") << QString() << u"14025.3"_s << u"14025.3 kHz"_s << QString()
                                           << u"14025.3"_s;
    QTest::newRow("no frequency") << QString() << QString() << QString() << QString() << QString();
    // The locator is what the distance is scored from: it is never touched.
    QTest::newRow("locator contest") << u"IN80DO"_s << u"144300"_s << u"IN80DO"_s << u"IN80DO"_s << QString();
    // Hand-edited or foreign texts that only look alike stay what they are.
    QTest::newRow("not a number") << QString() << u"abc"_s << QString() << QString() << QString();
    QTest::newRow("comma decimal") << QString() << u"14025,3"_s << QString() << QString() << QString();
    // Three decimals of a kHz are whole hertz. A fourth is finer than that, and the text is
    // dropped rather than rounded.
    QTest::newRow("four decimals") << QString() << u"14025.3001"_s << QString() << QString() << QString();
    QTest::newRow("zero") << QString() << u"0"_s << QString() << QString() << QString();
}

void TestQsoFrequency::OwnLocatorLine()
{
    QFETCH(QString, ownLocator);
    QFETCH(QString, kHz);
    QFETCH(QString, stored);
    QFETCH(QString, readLocator);
    QFETCH(QString, readKHz);
    QCOMPARE(QsoFrequency::StoredOwnLocator(ownLocator, kHz), stored);
    // Both outputs start with a text that must disappear, so the split has to set them even when
    // the result is empty.
    QString locator = u"x"_s;
    QString frequency = u"x"_s;
    QsoFrequency::SplitOwnLocator(stored, locator, frequency);
    QCOMPARE(locator, readLocator);
    QCOMPARE(frequency, readKHz);
    // Lines that are no frequency come back as they were.
    for (const QString& line : {u"abc kHz"_s, u" kHz"_s, u"14025.3kHz"_s, u"0 kHz"_s}) {
        // The four lines fail in different ways: letters for the number, no number, no blank
        // before the unit, and a frequency of zero.
        QsoFrequency::SplitOwnLocator(line, locator, frequency);
        QCOMPARE(locator, line);
        QCOMPARE(frequency, QString());
    }
}

namespace {

QString Fixture()
{
    return QStringLiteral(TARVOX_TEST_DATA "/log/frequencies.tvx2");
}

} // namespace

void TestQsoFrequency::FixtureReadsAndWritesBackByteForByte()
{
    ContestFileData data;
    QString error;
    QVERIFY2(ContestFile::Read(Fixture(), data, &error), qPrintable(error));
    QCOMPARE(data.qsos.size(), 3);
    QCOMPARE(data.qsos.at(0).frequency, u"14025.3"_s);
    QCOMPARE(data.qsos.at(0).ownLocator, QString());
    QCOMPARE(data.qsos.at(1).frequency, QString());
    QCOMPARE(data.qsos.at(2).frequency, u"21012.345"_s);

    LogGrid grid;
    for (const QsoValues& qso : data.qsos)
        grid.AppendQso(qso);
    // Grid rows count from 1 and the list from 0, so row 3 is compared with element 2.
    QCOMPARE(grid.At(LogGrid::FrequencyColumn, 1), u"14025.3"_s);
    QCOMPARE(grid.Values(3), data.qsos.at(2));
    QByteArray original;
    QVERIFY(TextFile::ReadBytes(Fixture(), original));
    // Both writers: the whole log, and the QSO part encoded as QSOs are logged.
    QCOMPARE(TextFile::EncodeLines(ContestFile::Lines(data, grid)), original);
    EncodedQsos encoded;
    encoded.Rebuild(grid);
    // The header bytes and the encoded QSOs are joined with nothing between them, so the line
    // break at the seam must come from one of the two parts.
    QCOMPARE(TextFile::EncodeLines(data.ToLines().mid(0, ContestFileData::HeaderLineCount)) + encoded.Bytes(),
             original);
}

void TestQsoFrequency::FileStaysInTheOlderLayout()
{
    // What a Tarvox before frequencies checks and reads: 31 + 9n lines, and an own-locator
    // line that, not being a locator, it neither scores nor exports outside locator
    // contests. (The fixture was opened and exported with such a Tarvox when made.)
    QStringList lines;
    QVERIFY(TextFile::ReadLines(Fixture(), lines));
    QCOMPARE((lines.size() - ContestFileData::HeaderLineCount) % ContestFileData::LinesPerQso, 0);
    // The own-locator line is at offset 6 of each QSO. With 31 header lines and 9 per QSO, the
    // loop looks at indexes 37, 46 and 55.
    for (qsizetype i = ContestFileData::HeaderLineCount + 6; i < lines.size(); i += ContestFileData::LinesPerQso)
        QVERIFY(!Locator::IsValidLocator(lines.at(i)));
}

void TestQsoFrequency::ExportsUseTheExactFrequency()
{
    ExportFixture f;
    // The last value is the exact frequency. The second QSO, added below, leaves it out and has
    // just its band.
    LogGrid::Row& worked = f.grid.AppendQso({u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s,
                                             QString(), u"M"_s, QString(), u"14025.3"_s});
    worked[LogGrid::PointsColumn] = u"1"_s;
    f.Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0601"_s, u"EA1BBB"_s, u"002"_s, QString(), u"M"_s, QString());
    QCOMPARE(CabrilloQsoLine(f.grid, 1, u"EA4ZZZ"_s),
             u"QSO: 14025 CW 2026-12-15 0600 EA4ZZZ        599 001    EA1AAA        599 M"_s);
    // With no frequency to write, Cabrillo falls back on a round figure for the band, 14000 for
    // 20m.
    QCOMPARE(CabrilloQsoLine(f.grid, 2, u"EA4ZZZ"_s),
             u"QSO: 14000 CW 2026-12-15 0601 EA4ZZZ        599 002    EA1BBB        599 M"_s);
    QVERIFY(Cabrillo3QsoLine(f.grid, 1, u"EA4ZZZ"_s).startsWith(u"QSO: 14025 CW "_s));
    QVERIFY(Cabrillo3QsoLine(f.grid, 2, u"EA4ZZZ"_s).startsWith(u"QSO: 14000 CW "_s));
    // The number in an ADIF tag is the length of its value: "14.0253" has 7 characters and "20M"
    // has 3.
    QVERIFY(AdifQsoRecord(f.grid, 1, u"PRUEBA"_s, u"EA4ZZZ"_s).contains(u"<BAND:3>20M <FREQ:7>14.0253 "_s));
    // Unlike Cabrillo, ADIF leaves the field out instead of giving a figure for the band.
    QVERIFY(!AdifQsoRecord(f.grid, 2, u"PRUEBA"_s, u"EA4ZZZ"_s).contains(u"FREQ"_s));
    QVERIFY(Adif3QsoRecord(f.grid, 1, Adif3Station()).contains(u"<FREQ:7>14.0253 "_s));
    QVERIFY(!Adif3QsoRecord(f.grid, 2, Adif3Station()).contains(u"FREQ"_s));
}

// The tests need no application object. The moc output is included below because the Q_OBJECT
// class is declared in a source file, not a header.
QTEST_APPLESS_MAIN(TestQsoFrequency)
#include "tst_qsofrequency.moc"
