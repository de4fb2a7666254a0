#include "../common/CliRun.h"

#include "app/TextFile.h"
#include "refdata/MasterFileWriter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool WriteMaster(const QString& path, const QStringList& calls)
{
    return TextFile::WriteBytes(path, MasterFileWriter::Build(calls));
}

} // namespace

class TestRefDataCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup();
    void scpChoosesTheMasterFile();
    void scpRefusesACorruptFile();
    void mkdta();
    void distance_data();
    void distance();
    void province_data();
    void province();
    void municipios();
    void usageErrors_data();
    void usageErrors();

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

void TestRefDataCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + u'/';
    QVERIFY(QFile::copy(QStringLiteral(TARVOX_TEST_DATA "/refdata/old_layout_cty.dat"), m_folder + u"wl_cty.dat"_s));
}

void TestRefDataCli::lookup()
{
    CliRun run = RunCli({u"--dir"_s, m_folder, u"lookup"_s, u"EA8ABC"_s, u"EA4ABC/MM"_s, u"IT9ABC"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"EA8ABC,[EA8],\"Canary Is.\",33,36,AF,28.40,15.30,0.0\n"
                      u"\n"
                      u"IT9ABC,[I],\"Italy\",15,28,EU,42.82,-12.58,-1.0\n"_s);

    run = RunCli({u"--dir"_s, m_folder, u"lookup"_s, u"--starred"_s, u"IT9ABC"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"IT9ABC,[IT9],\"Sicily\",15,28,EU,37.50,-14.00,-1.0\n"_s);
}

void TestRefDataCli::scpChoosesTheMasterFile()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QVERIFY(WriteMaster(folder + u"b.dta"_s, {u"EA4BBB"_s}));
    QVERIFY(WriteMaster(folder + u"C.dta"_s, {u"EA4CCC"_s}));
    QVERIFY(WriteMaster(folder + u"other.bin"_s, {u"EA4XXX"_s}));

    CliRun run = RunCli({u"--dir"_s, folder, u"scp"_s, u"ea4"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"EA4BBB\n"_s);

    QVERIFY(WriteMaster(folder + u"A.dta"_s, {u"EA4ZZZ"_s, u"EA4AAA"_s, u"W1AW"_s}));
    run = RunCli({u"--dir"_s, folder, u"scp"_s, u"ea4"_s});
    QCOMPARE(run.out, u"EA4AAA\nEA4ZZZ\n"_s);

    run = RunCli({u"--dir"_s, folder, u"scp"_s, u"--dta"_s, folder + u"C.dta"_s, u"A4"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"EA4CCC\n"_s);

    run = RunCli({u"--dir"_s, folder, u"scp"_s, u"E?4"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
}

void TestRefDataCli::scpRefusesACorruptFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bad.dta"_s);
    QVERIFY(TextFile::WriteBytes(path, QByteArray(6000, '\x01')));
    const CliRun run = RunCli({u"scp"_s, u"--dta"_s, path, u"EA"_s});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"Error: Fichero DTA corrupto o no válido\n"_s);

    const CliRun missing = RunCli({u"scp"_s, u"--dta"_s, dir.filePath(u"none.dta"_s), u"EA"_s});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains(u"none.dta"_s));
}

void TestRefDataCli::mkdta()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::WriteLines(dir.filePath(u"calls.txt"_s),
                                 {u"# list"_s, u"EA4ABC"_s, u"ea4abc"_s, u"W1AW"_s, u"BAD-CALL"_s}));
    CliRun run = RunCli({u"mkdta"_s, dir.filePath(u"calls.txt"_s), dir.filePath(u"out.dta"_s)});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"2\n"_s);
    QVERIFY(run.err.contains(u"1 líneas"_s));
    run = RunCli({u"scp"_s, u"--dta"_s, dir.filePath(u"out.dta"_s), u"A4"_s});
    QCOMPARE(run.out, u"EA4ABC\n"_s);

    run = RunCli({u"mkdta"_s, dir.filePath(u"none.txt"_s), dir.filePath(u"out2.dta"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(dir.filePath(u"out2.dta"_s)));

    // Never over a contest file.
    QVERIFY(TextFile::WriteLines(dir.filePath(u"cq.TVX2"_s), {u"QSOs"_s}));
    run = RunCli({u"mkdta"_s, dir.filePath(u"calls.txt"_s), dir.filePath(u"cq.TVX2"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains(u"es un fichero de concurso"_s));
    QStringList lines;
    QVERIFY(TextFile::ReadLines(dir.filePath(u"cq.TVX2"_s), lines));
    QCOMPARE(lines, QStringList{u"QSOs"_s});
}

void TestRefDataCli::distance_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("same locator") << QStringList{u"IN80EK"_s, u"IN80EK"_s} << 0
                                  << u"Distancia: 0 Km, Rumbo: 0º\n"_s << QString();
    QTest::newRow("lower case accepted") << QStringList{u"in80ek"_s, u" jn11cj"_s} << 0
                                         << u"Distancia: 501 Km, Rumbo: 75º\n"_s << QString();
    QTest::newRow("invalid") << QStringList{u"IN80EK"_s, u"IN80EY"_s} << 1 << QString()
                             << u"Locator(s) no válidos\n"_s;
}

void TestRefDataCli::distance()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const CliRun run = RunCli(QStringList{u"distance"_s} + args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void TestRefDataCli::province_data()
{
    QTest::addColumn<QString>("locator");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("madrid") << u"IN80EK"_s << 0 << u"Madrid\n( Área limitada en 50 MHz )\n"_s << QString();
    QTest::newRow("lower case") << u"in52pe"_s << 0 << u"Pontevedra\n\n"_s << QString();
    QTest::newRow("outside") << u"HN80EK"_s << 0 << u"Desconocido\n\n"_s << QString();
    QTest::newRow("invalid") << u"IN80"_s << 1 << QString() << u"Locator no válido\n"_s;
}

void TestRefDataCli::province()
{
    QFETCH(QString, locator);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const CliRun run = RunCli({u"province"_s, locator});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void TestRefDataCli::municipios()
{
    CliRun run = RunCli({u"municipios"_s, u"51"_s});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(u"51001\tCeuta\tIM75"_s));
    QCOMPARE(run.out.count(u'\n'), 1);

    run = RunCli({u"municipios"_s, u"9"_s});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 371);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 3);
        QVERIFY(fields[0].startsWith(u"09"_s));
    }
    QVERIFY(lines.first().contains(u"\tAbajas\t"_s));

    for (const QString& bad : {u"0"_s, u"53"_s, u"x"_s, u"-1"_s}) {
        run = RunCli({u"municipios"_s, bad});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(u"provincia"_s));
    }
}

void TestRefDataCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("lookup without calls") << QStringList{u"lookup"_s, u"--starred"_s};
    QTest::newRow("scp without fragment") << QStringList{u"scp"_s};
    QTest::newRow("scp with two fragments") << QStringList{u"scp"_s, u"EA"_s, u"EB"_s};
    QTest::newRow("scp --dta without file") << QStringList{u"scp"_s, u"EA"_s, u"--dta"_s};
    QTest::newRow("mkdta with one file") << QStringList{u"mkdta"_s, u"a"_s};
    QTest::newRow("distance with one locator") << QStringList{u"distance"_s, u"IN80EK"_s};
    QTest::newRow("province without locator") << QStringList{u"province"_s};
    QTest::newRow("municipios with two numbers") << QStringList{u"municipios"_s, u"1"_s, u"2"_s};
}

void TestRefDataCli::usageErrors()
{
    QFETCH(QStringList, args);
    const CliRun run = RunCli(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(run.out, QString());
}

QTEST_GUILESS_MAIN(TestRefDataCli)
#include "tst_refdata_cli.moc"
