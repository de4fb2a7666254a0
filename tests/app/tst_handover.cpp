#include "../common/WindowFixture.h"

#include "app/HandOverClient.h"
#include "app/HandOverServer.h"
#include "app/SettingsFile.h"
#include "app/TextFile.h"
#include "app/PersonalSettings.h"
#include "log/ContestFile.h"
#include "log/ContestSession.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList ContestLines(const QString& station)
{
    PersonalSettings settings;
    settings.callsign = u"EA5XX"_qs;
    QStringList lines = settings.ToLines();
    lines << u"CQ-WW-CW"_qs << u"--Seleccione categoría--"_qs << u"--Seleccione provincia--"_qs << station
          << u"EA5XX "_qs << QString() << u"20"_qs << u"eacalls.dta"_qs << ContestFileData::QsoDataMarker();
    return lines;
}

// Starts the built program as a second copy would be started, and waits for it to end
// while this copy's event loop keeps serving the socket.
int RunSecondCopy(const QStringList& args, const QString& workingFolder)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox"), args);
    if (!process.waitForStarted() || !finished.wait(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// What the server answers a client that sends bytes, and closes after it.
QByteArray Exchange(const QString& socketPath, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(5000))
        return "not connected";
    socket.write(bytes);
    QSignalSpy closed(&socket, &QLocalSocket::disconnected);
    if (socket.state() == QLocalSocket::ConnectedState && !closed.wait(10000))
        return "still open";
    return socket.readAll();
}

} // namespace

class TestHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void SocketIsPrivateAndPerFolder();
    void OnlyAnAbsolutePathIsTaken_data();
    void OnlyAnAbsolutePathIsTaken();
    void SecondStartHandsTheFileOver();
    void AnotherUserIsTurnedAway();

private:
    QTemporaryDir m_runtime; // the user's runtime folder for this test and its children
};

void TestHandOver::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestHandOver::SocketIsPrivateAndPerFolder()
{
    QTemporaryDir a;
    QTemporaryDir b;
    const QString path = HandOverServer::SocketPath(a.path() + u'/');
    QVERIFY(path.startsWith(m_runtime.path() + u"/tarvox-"_qs));
    QVERIFY(path != HandOverServer::SocketPath(b.path() + u'/'));
    // The same folder however it is named.
    QVERIFY(QFile::link(a.path(), b.filePath(u"enlace"_qs)));
    QCOMPARE(HandOverServer::SocketPath(b.filePath(u"enlace"_qs)), path);

    HandOverServer server;
    QVERIFY(server.Listen(path));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 077, 0u);

    // A runtime folder others can enter is no place for it.
    QTemporaryDir open;
    QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadOther | QFile::ExeOther));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString refused = HandOverServer::SocketPath(a.path());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QVERIFY2(!refused.startsWith(open.path()), qPrintable(refused));
}

void TestHandOver::OnlyAnAbsolutePathIsTaken_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("taken"); // empty: refused

    const QByteArray longest = "OPEN /" + QByteArray(HandOverServer::MaxMessageBytes - 7, 'a') + '\n';
    QTest::newRow("path") << QByteArray("OPEN /home/ea5xx/cq.tvx2\n") << u"/home/ea5xx/cq.tvx2"_qs;
    QTest::newRow("UTF-8") << QByteArray("OPEN /home/ea5xx/A\xc3\xb1o \xe2\x82\xac.tvx2\n")
                           << u"/home/ea5xx/Año €.tvx2"_qs;
    QTest::newRow("longest") << longest << QString::fromLatin1(longest.sliced(5).chopped(1));
    QTest::newRow("one byte too long") << QByteArray("OPEN /a" + longest.sliced(6)) << QString();
    QTest::newRow("far too long") << QByteArray("OPEN /" + QByteArray(100000, 'a') + '\n') << QString();
    QTest::newRow("only the first message") << QByteArray("OPEN /a.tvx2\nOPEN /b.tvx2\n") << u"/a.tvx2"_qs;
    QTest::newRow("relative") << QByteArray("OPEN cq.tvx2\n") << QString();
    QTest::newRow("no command") << QByteArray("/home/ea5xx/cq.tvx2\n") << QString();
    QTest::newRow("other command") << QByteArray("DELETE /home/ea5xx/cq.tvx2\n") << QString();
    QTest::newRow("NUL") << QByteArray("OPEN /a\0/b.tvx2\n", 17) << QString();
    QTest::newRow("escape sequence") << QByteArray("OPEN /a\x1b[2J.tvx2\n") << QString();
    QTest::newRow("carriage return") << QByteArray("OPEN /a.tvx2\r\n") << QString();
    QTest::newRow("not UTF-8") << QByteArray("OPEN /a\xff.tvx2\n") << QString();
}

void TestHandOver::OnlyAnAbsolutePathIsTaken()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, taken);
    QTemporaryDir folder;
    HandOverServer server;
    QSignalSpy handed(&server, &HandOverServer::FileHandedOver);
    const QString path = HandOverServer::SocketPath(folder.path());
    QVERIFY(server.Listen(path));

    QCOMPARE(Exchange(path, sent), taken.isEmpty() ? QByteArray("NO\n") : QByteArray("OK\n"));
    QCoreApplication::processEvents();
    QCOMPARE(handed.size(), taken.isEmpty() ? 0 : 1);
    if (!taken.isEmpty())
        QCOMPARE(handed.first().first().toString(), taken);
    // The server goes on serving after whatever it was sent.
    QCOMPARE(Exchange(path, "OPEN /b.tvx2\n"), QByteArray("OK\n"));
}

void TestHandOver::SecondStartHandsTheFileOver()
{
    WindowFixture f;
    // Closing a contest reads tarvox.ini back, writing it first when it is missing.
    QVERIFY(SettingsFile::Save(f.folder, PersonalSettings()));
    QVERIFY(f.Start());
    HandOverServer server;
    connect(&server, &HandOverServer::FileHandedOver, f.window.get(), &MainWindow::OpenContestFile);
    QVERIFY(server.Listen(HandOverServer::SocketPath(f.folder)));
    QVERIFY(TextFile::WriteLines(f.Path(u"cq.tvx2"_qs), ContestLines(u"14"_qs)));
    QVERIFY(TextFile::WriteLines(f.Path(u"otro.tvx2"_qs), ContestLines(u"16"_qs)));
    QVERIFY(TextFile::WriteLines(f.Path(u"roto.tvx2"_qs), {u"roto"_qs}));
    const QStringList before = QDir(f.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // A name relative to where the second copy was started.
    QCOMPARE(RunSecondCopy({u"--dir"_qs, f.folder, u"cq.tvx2"_qs}, f.folder), 0);
    QTRY_VERIFY(f.window->Session().IsOpen());
    QCOMPARE(f.window->Session().Path(), f.Path(u"cq.tvx2"_qs));
    QVERIFY(f.dialogs.questions.isEmpty());

    // The running copy asks before it closes its contest.
    f.dialogs.answers = {false};
    QCOMPARE(RunSecondCopy({u"--dir"_qs, f.folder, f.Path(u"otro.tvx2"_qs)}, QDir::tempPath()), 0);
    QTRY_COMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.window->Session().Path(), f.Path(u"cq.tvx2"_qs));
    f.dialogs.answers = {true};
    QCOMPARE(RunSecondCopy({u"--dir"_qs, f.folder, f.Path(u"otro.tvx2"_qs)}, QDir::tempPath()), 0);
    QTRY_COMPARE(f.window->Session().Path(), f.Path(u"otro.tvx2"_qs));

    // A damaged file is refused by the running copy, which keeps its contest.
    QCOMPARE(RunSecondCopy({u"--dir"_qs, f.folder, f.Path(u"roto.tvx2"_qs)}, QDir::tempPath()), 0);
    QTRY_COMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.first().startsWith(u"El fichero de concurso roto.tvx2 no es válido"_qs),
             qPrintable(f.dialogs.messages.first()));
    QCOMPARE(f.window->Session().Path(), f.Path(u"otro.tvx2"_qs));

    // The second copies wrote nothing in the folder (the window wrote its contest files).
    QCOMPARE(QDir(f.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestHandOver::AnotherUserIsTurnedAway()
{
    if (::geteuid() != 0)
        QSKIP("needs root to connect as another user");
    QTemporaryDir folder;
    HandOverServer server;
    QSignalSpy handed(&server, &HandOverServer::FileHandedOver);
    const QString path = HandOverServer::SocketPath(folder.path());
    QVERIFY(server.Listen(path));
    // Open the runtime folder and the socket to everybody, so that only the check of
    // the peer stands between another user and the window.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                     | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(m_runtime.path(), all));
    QVERIFY(QFile::setPermissions(path, all));
    const QByteArray socketName = QFile::encodeName(path);

    // The child uses system calls only and reports through a pipe (its exit status may
    // be reaped by whoever set SIGCHLD to be ignored): '0' turned away, '1' taken, '2'
    // could not try.
    int report[2];
    QCOMPARE(::pipe2(report, O_CLOEXEC | O_NONBLOCK), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        const auto finish = [&](char result) {
            [[maybe_unused]] const ssize_t written = ::write(report[1], &result, 1);
            ::_exit(0);
        };
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            finish('2');
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketName.constData(), socketName.size());
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            finish('2');
        const char message[] = "OPEN /tmp/cq.tvx2\n";
        // Turned away before the message, the write fails: no SIGPIPE for that.
        [[maybe_unused]] const ssize_t sent = ::send(fd, message, sizeof message - 1, MSG_NOSIGNAL);
        char answer[8] = {};
        const ssize_t got = ::read(fd, answer, sizeof answer);
        finish(got >= 2 && answer[0] == 'O' && answer[1] == 'K' ? '1' : '0');
    }
    ::close(report[1]);
    QVERIFY(child > 0);
    char result = 0;
    // Read once: the macro evaluates its condition again after it holds.
    QTRY_VERIFY_WITH_TIMEOUT(result != 0 || ::read(report[0], &result, 1) == 1, 30000);
    ::close(report[0]);
    ::waitpid(child, nullptr, WNOHANG);
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(result, '0');
    QCoreApplication::processEvents();
    QCOMPARE(handed.size(), 0);
    // This user is still served.
    QCOMPARE(Exchange(path, "OPEN /b.tvx2\n"), QByteArray("OK\n"));
}

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
