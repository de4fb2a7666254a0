/*
 * Checks how a command line is split into a working folder, a contest file and an error message.
 * Parse_data fills a table of command lines with the expected results, and Qt Test runs Parse once
 * for each row. A row expects either an empty error with both paths, or an error and no contest
 * file.
 */
#include "app/StartArguments.h"

#include <QTest>

class TestStartArguments : public QObject
{
    Q_OBJECT

private slots:
    void Parse_data();
    void Parse();
};

void TestStartArguments::Parse_data()
{
    QTest::addColumn<QStringList>("args"); // after the program name
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error"); // how the message starts; empty when none

    const QString usage = StartArguments::Usage();
    QTest::newRow("nothing") << QStringList() << QString() << QString() << QString();
    QTest::newRow("absolute file") << QStringList{u"/home/ea5xx/cq.tvx2"_qs} << QString()
                                   << u"/home/ea5xx/cq.tvx2"_qs << QString();
    // The running copy that may receive it works in another folder.
    QTest::newRow("relative file") << QStringList{u"logs/../cq.tvx2"_qs} << QString() << u"/trabajo/cq.tvx2"_qs
                                   << QString();
    QTest::newRow("folder and file") << QStringList{u"--dir"_qs, u"/d"_qs, u"cq.tvx2"_qs} << u"/d"_qs
                                     << u"/trabajo/cq.tvx2"_qs << QString();
    // The folder may also be joined to the option with an equals sign, and may come after the
    // file.
    QTest::newRow("file before folder") << QStringList{u"cq.tvx2"_qs, u"--dir=/d"_qs} << u"/d"_qs
                                        << u"/trabajo/cq.tvx2"_qs << QString();
    // After a bare -- a leading dash no longer marks an option, so -x.tvx2 is resolved like other
    // relative names.
    QTest::newRow("name like an option after --") << QStringList{u"--"_qs, u"-x.tvx2"_qs} << QString()
                                                  << u"/trabajo/-x.tvx2"_qs << QString();
    QTest::newRow("name with blanks") << QStringList{u"Concurso EA 2026.tvx2"_qs} << QString()
                                      << u"/trabajo/Concurso EA 2026.tvx2"_qs << QString();
    QTest::newRow("unknown option") << QStringList{u"--abrir"_qs, u"cq.tvx2"_qs} << QString() << QString()
                                    << u"Opción desconocida: --abrir\r"_qs + usage;
    QTest::newRow("two files") << QStringList{u"a.tvx2"_qs, u"b.tvx2"_qs} << QString() << QString()
                               << u"Solo se puede abrir un fichero de concurso cada vez."_qs;
    QTest::newRow("empty name") << QStringList{QString()} << QString() << QString() << usage;
    // The option comes last, so it has no value; the file named before it is dropped too.
    QTest::newRow("--dir without folder") << QStringList{u"cq.tvx2"_qs, u"--dir"_qs} << QString() << QString()
                                          << u"Falta la carpeta tras --dir"_qs;
}

void TestStartArguments::Parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, error);
    // The first element fills the program name's place, and /trabajo is the base for relative
    // names: logs/../cq.tvx2 gives /trabajo/cq.tvx2.
    const StartArguments parsed = StartArguments::Parse(QStringList{u"tarvox"_qs} + args, u"/trabajo"_qs);
    // An empty prefix would match whatever message came back, so success needs its own exact
    // comparison.
    if (error.isEmpty()) {
        QCOMPARE(parsed.error, QString());
        QCOMPARE(parsed.folder, folder);
        QCOMPARE(parsed.contestFile, file);
    } else {
        // Only the beginning is compared, so text may follow it; the folder is not checked here.
        QVERIFY2(parsed.error.startsWith(error), qPrintable(parsed.error));
        QCOMPARE(parsed.contestFile, QString());
    }
}

QTEST_APPLESS_MAIN(TestStartArguments)
#include "tst_startarguments.moc"
