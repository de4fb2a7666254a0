#include "app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the program keeps its files, for a build tree and for installed copies.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void Resolve_data();
    void Resolve();
};

void TestProgramFolder::Resolve_data()
{
    QTest::addColumn<QString>("executable");   // the executable's folder, under the test root
    QTest::addColumn<bool>("menuEntry");       // <prefix>/share/applications holds the entry
    QTest::addColumn<QString>("dirOption");
    QTest::addColumn<QString>("expected");     // under the test root

    QTest::newRow("build tree") << u"build/src"_qs << false << QString() << u"build/src/"_qs;
    QTest::newRow("bin without the entry") << u"opt/bin"_qs << false << QString() << u"opt/bin/"_qs;
    // Installed for the user alone: writable, yet not the place for contest files.
    QTest::newRow("installed in ~/.local") << u"home/.local/bin"_qs << true << QString()
                                           << u"data/tarvox/"_qs;
    QTest::newRow("installed, --dir") << u"home/.local/bin"_qs << true << u"logs"_qs << u"logs/"_qs;
}

void TestProgramFolder::Resolve()
{
    QFETCH(QString, executable);
    QFETCH(bool, menuEntry);
    QFETCH(QString, dirOption);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString base = root.path() + u'/';
    QVERIFY(QDir().mkpath(base + executable));
    if (menuEntry) {
        const QString applications = base + executable + u"/../share/applications/"_qs;
        QVERIFY(QDir().mkpath(applications));
        QFile entry(applications + ProgramFolder::DesktopEntryName());
        QVERIFY(entry.open(QIODevice::WriteOnly));
    }
    qunsetenv("TARVOX_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + u"data"_qs));
    QString error;
    const QString folder = ProgramFolder::Resolve(dirOption.isEmpty() ? QString() : base + dirOption,
                                                  base + executable, &error);
    QCOMPARE(error, QString());
    QCOMPARE(folder, base + expected);
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_APPLESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
