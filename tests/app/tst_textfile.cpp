#include "app/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void DecodeLineEnds_data();
    void DecodeLineEnds();
    void RoundTripKeepsWindows1252AndCrLf();
    void InterruptedWriteLeavesOldFile();
    void FailedWriteNamesFileInSpanish();
};

void TestTextFile::DecodeLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("lf only") << QByteArray("a\nb\n") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("cr only") << QByteArray("a\rb\r") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{QString(), QString(), u"x"_qs};
    QTest::newRow("1252 bytes") << QByteArray("Estaci\xf3n\r\n\x80\r\n")
                                << QStringList{u"Estación"_qs, u"€"_qs};
}

void TestTextFile::DecodeLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::DecodeLines(bytes), lines);
}

void TestTextFile::RoundTripKeepsWindows1252AndCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tarvox.ini"_qs);
    const QStringList lines{u"EA4ZZZ"_qs, u"Álava Ñandú"_qs, QString(), u"V 2.7"_qs};
    QString error;
    QVERIFY2(TextFile::WriteLines(path, lines, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("EA4ZZZ\r\n\xc1lava \xd1" "and\xfa\r\n\r\nV 2.7\r\n"));
    QStringList read;
    QVERIFY(TextFile::ReadLines(path, read, &error));
    QCOMPARE(read, lines);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"tarvox.ini"_qs});
}

// A crash between writing the temporary file and renaming it must leave the old file whole.
void TestTextFile::InterruptedWriteLeavesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"concurso.tvx2"_qs);
    QVERIFY(TextFile::WriteLines(path, {u"old"_qs, u"content"_qs}));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        TextFile::SetBeforeRenameHookForTests([] { ::_exit(3); });
        TextFile::WriteLines(path, {u"new"_qs});
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);

    QStringList lines;
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines, (QStringList{u"old"_qs, u"content"_qs}));

    QVERIFY(TextFile::WriteLines(path, {u"new"_qs}));
    QVERIFY(TextFile::ReadLines(path, lines));
    QCOMPARE(lines, QStringList{u"new"_qs});
}

void TestTextFile::FailedWriteNamesFileInSpanish()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no-such-folder/tarvox.ini"_qs);
    QString error;
    QVERIFY(!TextFile::WriteLines(path, {u"x"_qs}, &error));
    QVERIFY(error.contains(u"No se ha podido escribir el fichero"_qs));
    QVERIFY(error.contains(path));
    QVERIFY(error.contains(u"no existe"_qs));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
