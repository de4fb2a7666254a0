#include "../common/CliRun.h"

#include "app/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Links = QList<QPair<QString, QString>>; // link name, target ("%D" = the folder)

// Gives the file the mtime, seconds from now.
void Age(const QString& path, qint64 seconds)
{
    const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(seconds);
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(when.toSecsSinceEpoch());
    times[0].tv_nsec = times[1].tv_nsec = 0;
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

// A name copied from an old Windows disk: "ñ" as the single Latin-1 byte. Qt shows it
// with "�" and cannot remove it.
QByteArray Latin1Name(const QString& folder)
{
    return QFile::encodeName(folder) + "/concurso-espa\xf1ol.tvx2";
}

// A path of the kind named, for the reading tests: "fifo", "zero", "folder", "socket"...
QString SpecialPath(const QString& kind, const QString& folder)
{
    const QString path = folder + u"/concurso.tvx2"_s;
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"fifo")
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
    if (kind == u"zero")
        return u"/dev/zero"_s;
    if (kind == u"folder")
        return QDir().mkdir(path) ? path : QString();
    if (kind == u"socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound ? path : QString();
    }
    if (kind == u"dangling link")
        return ::symlink("perdido.tvx2", name.constData()) == 0 ? path : QString();
    if (kind == u"name not in UTF-8") {
        const QByteArray latin1 = Latin1Name(folder);
        const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return QString();
        ::close(fd);
        return QFile::decodeName(latin1);
    }
    if (kind == u"too big") {
        // Sparse: no disk space, but stat says it is one byte over the limit.
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        const bool sized = fd >= 0 && ::ftruncate(fd, TextFile::MaxReadBytes + 1) == 0;
        if (fd >= 0)
            ::close(fd);
        return sized ? path : QString();
    }
    return path; // "missing"
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void DecodeLineEnds_data();
    void DecodeLineEnds();
    void RoundTripKeepsWindows1252AndCrLf();
    void InterruptedWriteLeavesOldFile();
    void FailedWriteNamesFileInSpanish();
    void ReplaceKeepsPermissions_data();
    void ReplaceKeepsPermissions();
    void WritesThroughSymbolicLinks_data();
    void WritesThroughSymbolicLinks();
    void RemoveStaleTemporaries_data();
    void RemoveStaleTemporaries();
    void ReadSaysWhatThePathReallyIs_data();
    void ReadSaysWhatThePathReallyIs();
    void CliRefusesWhatIsNotAFile_data();
    void CliRefusesWhatIsNotAFile();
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
    // What an editor that saves UTF-8 leaves: the mark must never reach a value.
    QTest::newRow("utf-8 with byte-order mark") << QByteArray("\xef\xbb\xbf" "EA4ABC\r\nJos\xc3\xa9\r\n")
                                                << QStringList{u"EA4ABC"_qs, u"José"_qs};
    QTest::newRow("byte-order mark and ascii") << QByteArray("\xef\xbb\xbf" "EA4ABC\r\n")
                                               << QStringList{u"EA4ABC"_qs};
    QTest::newRow("byte-order mark alone") << QByteArray("\xef\xbb\xbf") << QStringList();
    QTest::newRow("utf-8 without mark") << QByteArray("N\xc3\xba\xc3\xb1" "ez \xe2\x82\xac\r\n")
                                        << QStringList{u"Núñez €"_qs};
    QTest::newRow("1252 next to a utf-8 sequence") << QByteArray("Jos\xc3\xa9 Nu\xf1" "ez\r\n")
                                                   << QStringList{u"JosÃ© Nuñez"_qs};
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

void TestTextFile::ReplaceKeepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("private contest file") << 0600;
    QTest::newRow("shared with the group") << 0640;
    QTest::newRow("read-only") << 0444;
    QTest::newRow("executable bit kept") << 0755;
}

void TestTextFile::ReplaceKeepsPermissions()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"concurso.tvx2"_s);
    QVERIFY(TextFile::WriteLines(path, {u"old"_s}));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0);
    QString error;
    QVERIFY2(TextFile::WriteLines(path, {u"new"_s}, &error), qPrintable(error));
    struct stat status;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
    QCOMPARE(static_cast<int>(status.st_mode & 07777), mode);
    QCOMPARE(status.st_uid, ::geteuid());
}

void TestTextFile::WritesThroughSymbolicLinks_data()
{
    QTest::addColumn<Links>("links");
    QTest::addColumn<QString>("written"); // the path the program writes
    QTest::addColumn<QString>("real");    // the file that must get the data; empty: the write fails
    QTest::newRow("link to a file elsewhere")
        << Links{{u"concurso.tvx2"_s, u"datos/concurso.tvx2"_s}} << u"concurso.tvx2"_s << u"datos/concurso.tvx2"_s;
    QTest::newRow("absolute link") << Links{{u"concurso.tvx2"_s, u"%D/datos/real.tvx2"_s}} << u"concurso.tvx2"_s
                                   << u"datos/real.tvx2"_s;
    QTest::newRow("chain, relative to each link's folder")
        << Links{{u"a.tvx2"_s, u"datos/b.tvx2"_s}, {u"datos/b.tvx2"_s, u"../otros/c.tvx2"_s}} << u"a.tvx2"_s
        << u"otros/c.tvx2"_s;
    QTest::newRow("dangling link writes its target")
        << Links{{u"tarvox.ini"_s, u"datos/nuevo.ini"_s}} << u"tarvox.ini"_s << u"datos/nuevo.ini"_s;
    QTest::newRow("loop is refused") << Links{{u"a.tvx2"_s, u"b.tvx2"_s}, {u"b.tvx2"_s, u"a.tvx2"_s}}
                                     << u"a.tvx2"_s << QString();
}

void TestTextFile::WritesThroughSymbolicLinks()
{
    QFETCH(Links, links);
    QFETCH(QString, written);
    QFETCH(QString, real);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"datos"_s));
    QVERIFY(QDir(dir.path()).mkpath(u"otros"_s));
    QByteArray before;
    if (!real.isEmpty() && !real.contains(u"nuevo")) {
        QVERIFY(TextFile::WriteLines(dir.filePath(real), {u"old"_s}));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath(real)).constData(), 0600) == 0);
    }
    for (const auto& [link, target] : links) {
        const QByteArray to = QFile::encodeName(QString(target).replace(u"%D"_s, dir.path()));
        QVERIFY(::symlink(to.constData(), QFile::encodeName(dir.filePath(link)).constData()) == 0);
    }

    QString error;
    const bool ok = TextFile::WriteLines(dir.filePath(written), {u"new"_s}, &error);
    QCOMPARE(ok, !real.isEmpty());
    if (ok) {
        QStringList lines;
        QVERIFY(TextFile::ReadLines(dir.filePath(real), lines));
        QCOMPARE(lines, QStringList{u"new"_s});
        QVERIFY(!QFileInfo(dir.filePath(real)).isSymLink());
        struct stat status;
        QVERIFY(::stat(QFile::encodeName(dir.filePath(real)).constData(), &status) == 0);
        if (!real.contains(u"nuevo"))
            QCOMPARE(status.st_mode & 0777, 0600u);
    } else {
        QVERIFY(error.contains(u"a.tvx2"_s));
    }
    // Every link is still the same link, and no stray file was left beside them.
    for (const auto& [link, target] : links) {
        char buffer[4096];
        const ssize_t n = ::readlink(QFile::encodeName(dir.filePath(link)).constData(), buffer, sizeof buffer);
        QVERIFY2(n > 0, qPrintable(link));
        QCOMPARE(QFile::decodeName(QByteArray(buffer, n)), QString(target).replace(u"%D"_s, dir.path()));
    }
    for (const QString& folder : {QString(), u"datos"_s, u"otros"_s}) {
        const QStringList hidden =
            QDir(dir.filePath(folder)).entryList({u".*"_s}, QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
    }
}

void TestTextFile::RemoveStaleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "link" or "folder"
    QTest::addColumn<int>("age");      // seconds before the start
    QTest::addColumn<bool>("removed");
    QTest::newRow("left by a killed write") << u".concurso.tvx2.tmp-Ab12Cz"_s << u"file"_s << 3600 << true;
    QTest::newRow("settings temporary") << u".tarvox.ini.tmp-XXXXXX"_s << u"file"_s << 60 << true;
    QTest::newRow("written after the start") << u".concurso.tvx2.tmp-Ab12Cz"_s << u"file"_s << -5 << false;
    QTest::newRow("not hidden") << u"concurso.tvx2.tmp-Ab12Cz"_s << u"file"_s << 3600 << false;
    QTest::newRow("five characters") << u".concurso.tvx2.tmp-Ab12C"_s << u"file"_s << 3600 << false;
    QTest::newRow("seven characters") << u".concurso.tvx2.tmp-Ab12Czz"_s << u"file"_s << 3600 << false;
    QTest::newRow("not mkstemp's letters") << u".concurso.tvx2.tmp-Ab_2Cz"_s << u"file"_s << 3600 << false;
    QTest::newRow("something after") << u".concurso.tvx2.tmp-Ab12Cz.bak"_s << u"file"_s << 3600 << false;
    QTest::newRow("no name") << u".tmp-Ab12Cz"_s << u"file"_s << 3600 << false;
    QTest::newRow("the contest file itself") << u"concurso.tvx2"_s << u"file"_s << 3600 << false;
    QTest::newRow("symbolic link") << u".concurso.tvx2.tmp-Ab12Cz"_s << u"link"_s << 3600 << false;
    QTest::newRow("folder") << u".concurso.tvx2.tmp-Ab12Cz"_s << u"folder"_s << 3600 << false;
}

void TestTextFile::RemoveStaleTemporaries()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, age);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString path = dir.filePath(name);
    const QString target = elsewhere.filePath(u"concurso.tvx2"_s);
    QVERIFY(TextFile::WriteLines(target, {u"keep"_s}));
    if (kind == u"file")
        QVERIFY(TextFile::WriteLines(path, {u"half"_s}));
    else if (kind == u"link")
        QVERIFY(QFile::link(target, path));
    else
        QVERIFY(QDir().mkdir(path));
    Age(path, -age);
    Age(target, -age);

    const QDateTime started = QDateTime::currentDateTimeUtc();
    QCOMPARE(TextFile::RemoveStaleTemporaries(dir.path(), started), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QVERIFY(QFileInfo::exists(target));
}

void TestTextFile::ReadSaysWhatThePathReallyIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << u"fifo"_s << u"no es un fichero normal (es una tubería)"_s;
    QTest::newRow("/dev/zero") << u"zero"_s << u"no es un fichero normal (es un dispositivo)"_s;
    QTest::newRow("socket") << u"socket"_s << u"no es un fichero normal (es un socket)"_s;
    QTest::newRow("folder") << u"folder"_s << u"es una carpeta"_s;
    QTest::newRow("dangling link") << u"dangling link"_s << u"es un enlace simbólico a un fichero que no existe"_s;
    QTest::newRow("name not in UTF-8") << u"name not in UTF-8"_s << u"codificación del sistema"_s;
    QTest::newRow("too big") << u"too big"_s << u"es demasiado grande"_s;
    QTest::newRow("missing") << u"missing"_s << u"el fichero no existe"_s;
}

// Every reader of operator files goes through ReadBytes or ReadLines; neither may hang,
// fill memory or call a thing "missing" that is there.
void TestTextFile::ReadSaysWhatThePathReallyIs()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = SpecialPath(kind, dir.path());
    QVERIFY(!path.isEmpty());
    QByteArray bytes = "untouched";
    QString error;
    QVERIFY(!TextFile::ReadBytes(path, bytes, &error));
    QCOMPARE(bytes, QByteArray("untouched"));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.startsWith(u"No se ha podido leer el fichero %1"_s.arg(path)), qPrintable(error));
    if (kind != u"missing")
        QVERIFY2(!error.contains(u"no existe"_s) || kind == u"dangling link", qPrintable(error));
    QStringList lines;
    QVERIFY(!TextFile::ReadLines(path, lines, &error));
    ::unlink(Latin1Name(dir.path()).constData());
}

void TestTextFile::CliRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("arguments"); // "%F": the path; "%D": its folder
    QTest::addColumn<QString>("reason");
    const QString fifo = u"no es un fichero normal (es una tubería)"_s;
    const QString device = u"no es un fichero normal (es un dispositivo)"_s;
    QTest::newRow("log of a fifo") << u"fifo"_s << QStringList{u"log"_s, u"%F"_s} << fifo;
    QTest::newRow("stats of /dev/zero") << u"zero"_s << QStringList{u"stats"_s, u"%F"_s} << device;
    QTest::newRow("log of a folder") << u"folder"_s << QStringList{u"log"_s, u"%F"_s} << u"es una carpeta"_s;
    QTest::newRow("export of a fifo") << u"fifo"_s
                                      << QStringList{u"export"_s, u"adif"_s, u"%F"_s, u"%D/salida.adi"_s} << fifo;
    QTest::newRow("master file a fifo") << u"fifo"_s << QStringList{u"scp"_s, u"--dta"_s, u"%F"_s, u"EA4"_s}
                                        << fifo;
    QTest::newRow("master file /dev/zero") << u"zero"_s << QStringList{u"scp"_s, u"--dta"_s, u"%F"_s, u"EA4"_s}
                                           << device;
    QTest::newRow("call list /dev/zero") << u"zero"_s << QStringList{u"mkdta"_s, u"%F"_s, u"%D/salida.dta"_s}
                                         << device;
}

void TestTextFile::CliRefusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = SpecialPath(kind, dir.path());
    QVERIFY(!path.isEmpty());
    for (QString& argument : arguments)
        argument.replace(u"%F"_s, path).replace(u"%D"_s, dir.path());
    const CliRun run = RunCli(QStringList{u"--dir"_s, dir.path() + u'/'} + arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"salida.dta"_s)));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
