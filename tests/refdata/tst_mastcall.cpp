#include "app/TextFile.h"
#include "refdata/MastCall.h"
#include "refdata/MasterFileWriter.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

const QStringList SampleCalls{u"EA4ABC"_s, u"EA4XYZ"_s, u"EA8/EA4ABC"_s, u"4U1UN"_s, u"4U1ITU"_s,
                              u"EA4U"_s,   u"EB1AA"_s,  u"EE4A"_s,       u"W1AW"_s,  u"EA4 ABC"_s,
                              u"AA4AA"_s,  u"EA"_s};

QByteArray SampleFile()
{
    return MasterFileWriter::Build(SampleCalls);
}

qint32 TableEntry(const QByteArray& file, int index)
{
    return qFromLittleEndian<qint32>(file.constData() + 4 * index);
}

void SetTableEntry(QByteArray& file, int index, qint32 value)
{
    qToLittleEndian<qint32>(value, file.data() + 4 * index);
}

} // namespace

class TestMasterCallDB : public QObject
{
    Q_OBJECT

private slots:
    void searchPartial_data();
    void searchPartial();
    void layoutOfWrittenFile();
    void callListReading();
    void corruptFiles_data();
    void corruptFiles();
    void unterminatedLastCall();
    void shippedFiles_data();
    void shippedFiles();
};

void TestMasterCallDB::searchPartial_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("pair") << u"4U"_s << QStringList{u"4U1ITU"_s, u"4U1UN"_s, u"EA4U"_s};
    QTest::newRow("lower case, blanks around") << u"  ea4 "_s
                                               << QStringList{u"EA4 ABC"_s, u"EA4ABC"_s, u"EA4U"_s, u"EA4XYZ"_s,
                                                              u"EA8/EA4ABC"_s};
    QTest::newRow("wildcard after pair") << u"EA?"_s
                                         << QStringList{u"EA4 ABC"_s, u"EA4ABC"_s, u"EA4U"_s, u"EA4XYZ"_s,
                                                        u"EA8/EA4ABC"_s};
    QTest::newRow("wildcard before pair") << u"?A4"_s
                                          << QStringList{u"AA4AA"_s, u"EA4 ABC"_s, u"EA4ABC"_s, u"EA4U"_s,
                                                         u"EA4XYZ"_s, u"EA8/EA4ABC"_s};
    QTest::newRow("wildcard matches blank") << u"EA4?ABC"_s << QStringList{u"EA4 ABC"_s};
    QTest::newRow("slash") << u"8/E"_s << QStringList{u"EA8/EA4ABC"_s};
    QTest::newRow("whole call") << u"EA"_s
                                << QStringList{u"EA"_s, u"EA4 ABC"_s, u"EA4ABC"_s, u"EA4U"_s, u"EA4XYZ"_s,
                                               u"EA8/EA4ABC"_s};
    QTest::newRow("pairs apart by wildcards") << u"E?4"_s << QStringList{};
    QTest::newRow("one character") << u"E"_s << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("blank inside") << u"EA 4"_s << QStringList{};
    QTest::newRow("dash") << u"EA4-"_s << QStringList{};
    QTest::newRow("not latin") << u"EÑ4"_s << QStringList{};
    QTest::newRow("longer than every call") << u"EA8/EA4ABCD"_s << QStringList{};
    QTest::newRow("only wildcards") << u"????"_s << QStringList{};
}

void TestMasterCallDB::searchPartial()
{
    QFETCH(QString, fragment);
    QFETCH(QStringList, expected);
    TMasterCallDB master;
    QVERIFY(!master.SearchPartial(u"EA"_s)); // nothing loaded yet
    QVERIFY(master.LoadMasterBytes(SampleFile()));
    QCOMPARE(master.SearchPartial(fragment), !expected.isEmpty());
    QCOMPARE(master.Matches(), expected);
}

void TestMasterCallDB::layoutOfWrittenFile()
{
    const QByteArray file = SampleFile();
    QCOMPARE(TableEntry(file, 0), 5480);
    QCOMPARE(TableEntry(file, 1369), file.size());
    // Group "EA" (4 * 37 + 0): its calls in descending order, each once, blanks as "_".
    const int group = 4 * 37 + 0;
    const QByteArray calls = file.mid(TableEntry(file, group), TableEntry(file, group + 1) - TableEntry(file, group));
    QCOMPARE(calls, QByteArray("EA8/EA4ABC\0EA4_ABC\0EA4XYZ\0EA4U\0EA4ABC\0EA\0", 41));
    // "AA4AA" holds "AA" twice but is listed once.
    const QByteArray aa = file.mid(TableEntry(file, 0), TableEntry(file, 1) - TableEntry(file, 0));
    QCOMPARE(aa, QByteArray("EB1AA\0AA4AA\0", 12));
}

void TestMasterCallDB::callListReading()
{
    qsizetype rejected = 0;
    const QStringList calls = MasterFileWriter::CallsFromList(
        {u"# comment"_s, u" ea4abc "_s, u""_s, u"EA4ABC"_s, u"EA4-ABC"_s, u"E"_s, u"W1AW/P"_s, u"EA4 ABC"_s},
        &rejected);
    QCOMPARE(calls, (QStringList{u"EA4ABC"_s, u"W1AW/P"_s, u"EA4 ABC"_s}));
    QCOMPARE(rejected, 2);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(TextFile::WriteLines(dir.filePath(u"calls.txt"_s), {u"#"_s, u"EA4ABC"_s, u"EA4ABC"_s, u"W1AW"_s}));
    qsizetype count = 0;
    QString error;
    QVERIFY(MasterFileWriter::WriteFromCallList(dir.filePath(u"calls.txt"_s), dir.filePath(u"x.dta"_s), &count,
                                                &rejected, &error));
    QCOMPARE(count, 2);
    TMasterCallDB master;
    QVERIFY(master.LoadMasterFile(dir.filePath(u"x.dta"_s)));
    QVERIFY(master.SearchPartial(u"1A"_s));
    QCOMPARE(master.Matches(), QStringList{u"W1AW"_s});

    QVERIFY(!MasterFileWriter::WriteFromCallList(dir.filePath(u"none.txt"_s), dir.filePath(u"y.dta"_s), &count,
                                                 &rejected, &error));
    QVERIFY(error.contains(u"none.txt"_s));
}

void TestMasterCallDB::corruptFiles_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray good = SampleFile();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than the table") << good.left(5479);
    QByteArray wrongFirst = good;
    SetTableEntry(wrongFirst, 0, 5484);
    QTest::newRow("wrong first entry") << wrongFirst;
    QByteArray wrongLast = good;
    SetTableEntry(wrongLast, 1369, good.size() - 1);
    QTest::newRow("wrong last entry") << wrongLast;
    QTest::newRow("truncated data") << good.left(good.size() - 3);
    QByteArray pastEnd = good;
    SetTableEntry(pastEnd, 700, 0x7fffff00);
    QTest::newRow("group beyond the file") << pastEnd;
    QByteArray backwards = good;
    SetTableEntry(backwards, 148, 100);
    QTest::newRow("group before the data") << backwards;
    QByteArray negative = good;
    SetTableEntry(negative, 5, -1);
    QTest::newRow("negative offset") << negative;
}

void TestMasterCallDB::corruptFiles()
{
    QFETCH(QByteArray, file);
    TMasterCallDB master;
    QVERIFY(master.LoadMasterBytes(SampleFile()));
    QString error;
    QVERIFY(!master.LoadMasterBytes(file, &error));
    QCOMPARE(error, u"Error: Fichero DTA corrupto o no válido"_s);
    // The list loaded before stays in use.
    QVERIFY(master.SearchPartial(u"4U"_s));
    QCOMPARE(master.Matches().size(), 3);
}

void TestMasterCallDB::unterminatedLastCall()
{
    // Passes the table checks, but the last group's call has no 0 byte.
    QByteArray file = SampleFile();
    const qint32 oldSize = file.size();
    file.chop(1);
    for (int g = 0; g < 1370; ++g) {
        if (TableEntry(file, g) == oldSize)
            SetTableEntry(file, g, file.size());
    }
    TMasterCallDB master;
    QVERIFY(master.LoadMasterBytes(file));
    QVERIFY(master.SearchPartial(u"/E"_s));
    QCOMPARE(master.Matches(), QStringList{u"EA8/EA4ABC"_s});
}

void TestMasterCallDB::shippedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("expectedCall");

    QTest::newRow("eacalls") << u"eacalls.dta"_s << u"EA4U"_s << u"EA4URE"_s;
    QTest::newRow("master") << u"master.dta"_s << u"K1TT"_s << u"K1TTT"_s;
}

void TestMasterCallDB::shippedFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, fragment);
    QFETCH(QString, expectedCall);
    TMasterCallDB master;
    QString error;
    QVERIFY2(master.LoadMasterFile(QStringLiteral(TARVOX_SOURCE_DIR "/data/") + name, &error), qPrintable(error));
    QVERIFY(master.SearchPartial(fragment));
    QVERIFY(master.Matches().contains(expectedCall));
    for (const QString& call : master.Matches())
        QVERIFY(call.contains(fragment));
}

QTEST_APPLESS_MAIN(TestMasterCallDB)
#include "tst_mastcall.moc"
