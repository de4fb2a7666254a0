/*
 * Installs the finished build into a temporary folder and checks the resulting tree, partly by
 * reading it directly and partly with the desktop's own validators. Qt Test calls initTestCase
 * first, and the tests after it read the tree that it left under m_prefix; if it fails, they are
 * not run. Outside programs go through Execute, which turns a timeout, a crash or a failed start
 * into exit code -1 and hands back the output for the failure message. The mime test also writes
 * into the tree, because the database it checks is generated there.
 */
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    // -1 stands for any run without a normal exit, so comparing with 0 is enough for the callers.
    int exitCode = -1;
    QString out;
};

Run Execute(const QString& program, const QStringList& args)
{
    QProcess process;
    // Errors and normal output arrive in one stream, so a failed check prints both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // Also false, without the two-minute wait, when the program could not be started at all.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // kill does not wait; the process has to end before its remaining output is read and the
        // QProcess is destroyed.
        process.waitForFinished();
        return {-1, QString::fromUtf8(process.readAll())};
    }
    // After a crash exitCode() has no meaning, so it is read for a normal exit only.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The validators come from Debian packages that ./build.sh test installs.
QString Tool(const char* name, const char* package)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    // The warning alone fails nothing: callers must check for an empty path.
    if (path.isEmpty())
        qWarning("%s is missing: apt-get install %s", name, package);
    return path;
}

} // namespace

// `cmake --install` into a temporary prefix: every file in place and valid for the
// desktop's own tools.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void FilesArePresent_data();
    void FilesArePresent();
    void MenuEntryIsValid();
    void AppStreamDescriptionIsValid();
    void FileTypeIsKnownToTheMimeDatabase();
    void IconsHaveTheirSizes_data();
    void IconsHaveTheirSizes();
    void InstalledToolRuns();

private:
    // Deleted with the test object, so the tree outlives every test.
    QTemporaryDir m_prefix;
    QString Path(const QString& relative) const { return m_prefix.path() + u'/' + relative; }
};

void TestInstall::initTestCase()
{
    // Without a folder the install would have no prefix to write to.
    QVERIFY(m_prefix.isValid());
    const Run install = Execute(QStringLiteral("cmake"),
                                {u"--install"_qs, QStringLiteral(TARVOX_BINARY_DIR), u"--prefix"_qs, m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.out));
}

void TestInstall::FilesArePresent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("start"); // how the file begins; empty: any
    QTest::addColumn<bool>("executable");

    // The literal is split because E is a hex digit: "\x7fELF" in one piece would read on past 7f.
    QTest::newRow("program") << u"bin/tarvox"_qs << QByteArray("\x7f" "ELF") << true;
    QTest::newRow("tool") << u"bin/tarvox-cli"_qs << QByteArray("\x7f" "ELF") << true;
    QTest::newRow("menu entry") << u"share/applications/es.tarvox.Tarvox.desktop"_qs
                                << QByteArray("[Desktop Entry]") << false;
    QTest::newRow("AppStream") << u"share/metainfo/es.tarvox.Tarvox.metainfo.xml"_qs << QByteArray("<?xml")
                               << false;
    QTest::newRow("file type") << u"share/mime/packages/tarvox.xml"_qs << QByteArray("<?xml") << false;
    QTest::newRow("scalable icon") << u"share/icons/hicolor/scalable/apps/es.tarvox.Tarvox.svg"_qs
                                   << QByteArray("<?xml") << false;
    // help:tarvox in the help viewer
    QTest::newRow("manual for the help viewer") << u"share/help/C/tarvox/index.html"_qs
                                                << QByteArray("<!DOCTYPE HTML") << false;
    QTest::newRow("manual, PDF") << u"share/doc/tarvox/tarvox.pdf"_qs << QByteArray("%PDF") << false;
}

void TestInstall::FilesArePresent()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, start);
    QFETCH(bool, executable);
    QFile file(Path(path));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // A file shorter than the expected start yields fewer bytes and fails here too.
    QVERIFY(file.read(start.size()) == start);
    // Checked both ways: a data file with the execute bit set fails as well.
    QCOMPARE(QFileInfo(file).isExecutable(), executable);
}

void TestInstall::MenuEntryIsValid()
{
    const QString validate = Tool("desktop-file-validate", "desktop-file-utils");
    QVERIFY(!validate.isEmpty());
    const QString entry = Path(u"share/applications/es.tarvox.Tarvox.desktop"_qs);
    const Run run = Execute(validate, {entry});
    // The validator can print warnings and still exit with 0, so its output must be empty too.
    QVERIFY2(run.exitCode == 0 && run.out.trimmed().isEmpty(), qPrintable(run.out));

    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The full path: a copy installed into ~/.local starts before ~/.local/bin is in the PATH.
    for (const QString& line : {u"Name=Tarvox"_qs, QString(u"Exec="_qs + Path(u"bin/tarvox"_qs) + u" %f"_qs), u"Icon=es.tarvox.Tarvox"_qs,
                                u"MimeType=application/x-tarvox-contest;"_qs, u"Categories=Network;HamRadio;"_qs})
        QVERIFY2(text.contains(u'\n' + line + u'\n'), qPrintable(line));
    QVERIFY(text.contains(u"\nComment=Lleve el log de los concursos"_qs));
}

void TestInstall::AppStreamDescriptionIsValid()
{
    const QString validate = Tool("appstream-util", "appstream-util");
    QVERIFY(!validate.isEmpty());
    const Run run = Execute(validate, {u"validate-relax"_qs, u"--nonet"_qs,
                                       Path(u"share/metainfo/es.tarvox.Tarvox.metainfo.xml"_qs)});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out));
}

void TestInstall::FileTypeIsKnownToTheMimeDatabase()
{
    const QString update = Tool("update-mime-database", "shared-mime-info");
    QVERIFY(!update.isEmpty());
    const Run run = Execute(update, {Path(u"share/mime"_qs)});
    // Without the first letter the search finds both "Error" and "error".
    QVERIFY2(run.exitCode == 0 && !run.out.contains(u"rror"_qs), qPrintable(run.out));
    QFile globs(Path(u"share/mime/globs2"_qs));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    // A globs2 line is weight:type:pattern; starting at the colon accepts any weight.
    QVERIFY(globs.readAll().contains(":application/x-tarvox-contest:*.tvx2\n"));
    QFile type(Path(u"share/mime/application/x-tarvox-contest.xml"_qs));
    QVERIFY(type.open(QIODevice::ReadOnly));
    QVERIFY(type.readAll().contains("Fichero de concurso de Tarvox"));
}

void TestInstall::IconsHaveTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::IconsHaveTheirSizes()
{
    QFETCH(int, size);
    // arg fills both %1, so 48 gives 48x48. An image that cannot be loaded has size 0x0 and fails
    // the next check.
    const QImage icon(Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/es.tarvox.Tarvox.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Drawn at every size: a clear corner, the tile's blue below the mast.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    // Multiplied before dividing, as 225 / 256 alone is 0 in integers: size 16 gives the point (8,
    // 14), size 256 gives (128, 225).
    const QColor tile = icon.pixelColor(size / 2, size * 225 / 256);
    QVERIFY2(tile.alpha() == 255 && tile.blue() > 120 && tile.red() < 60, qPrintable(tile.name()));
}

void TestInstall::InstalledToolRuns()
{
    const Run run = Execute(Path(u"bin/tarvox-cli"_qs), {u"--version"_qs});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), u"Tarvox V 2.7"_qs);
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
