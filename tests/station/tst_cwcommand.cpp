#include "../common/CliRun.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// tarvox-cli cw end to end, on the recording stand-in line: every key-line write is
// one '1' or '0' in a file, so the whole keying can be read back.
class TestCwCommand : public QObject
{
    Q_OBJECT

private slots:
    void keysTextAndReleases_data();
    void keysTextAndReleases();
    void refusals_data();
    void refusals();
    void signalReleasesLine_data();
    void signalReleasesLine();
    void realUartIsReleased_data();
    void realUartIsReleased();

private:
    QTemporaryDir m_dir;
};

static QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file gets '0' at open (key up), then one write per element, then '0' at release.
void TestCwCommand::keysTextAndReleases_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("E blank") << QStringList{u"--wpm"_qs, u"60"_qs, u"E "_qs} << QByteArray("0" "1000" "000" "0");
    QTest::newRow("macros are not expanded, unkeyed characters key nothing")
        << QStringList{u"*#!t"_qs, u"T"_qs} << QByteArray("0" "000" "111000" "0");
    QTest::newRow("nothing keyable") << QStringList{u",,,"_qs} << QByteArray("0" "0");
}

void TestCwCommand::keysTextAndReleases()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, written);
    const QString record = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    qputenv("TARVOX_KEYLINE_RECORD", QFile::encodeName(record));
    const CliRun run = RunCli(QStringList{u"cw"_qs} + args);
    qunsetenv("TARVOX_KEYLINE_RECORD");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ReadAll(record), written);
}

void TestCwCommand::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing device") << QStringList{u"--port"_qs, u"/nonexistent/ttyX"_qs, u"E"_qs} << 1
                                    << u"No se puede abrir el puerto serie /nonexistent/ttyX\n"_qs;
    QTest::newRow("parallel port absent") << QStringList{u"--port"_qs, u"LPT 3"_qs, u"E"_qs} << 1
                                          << u"No se puede abrir el puerto paralelo LPT3\n"_qs;
    QTest::newRow("speed below 14") << QStringList{u"--wpm"_qs, u"13"_qs, u"E"_qs} << 2 << QString();
    QTest::newRow("speed above 60") << QStringList{u"--wpm"_qs, u"61"_qs, u"E"_qs} << 2 << QString();
    QTest::newRow("no text") << QStringList{u"--wpm"_qs, u"20"_qs} << 2 << QString();
}

void TestCwCommand::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    if (QFile::exists(u"/dev/parport2"_qs) && QByteArray(QTest::currentDataTag()).startsWith("parallel"))
        QSKIP("this machine has a third parallel port");
    const CliRun run = RunCli(QStringList{u"cw"_qs} + args);
    QCOMPARE(run.exitCode, exitCode);
    if (!message.isEmpty())
        QCOMPARE(run.err, message);
}

// Killed while the key is down, the program still leaves the line up.
void TestCwCommand::signalReleasesLine_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");   // -1: ended by the signal
    QTest::newRow("SIGTERM") << int(SIGTERM) << -1;
    QTest::newRow("SIGINT exits 130") << int(SIGINT) << 130;
}

void TestCwCommand::signalReleasesLine()
{
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    const QString record = m_dir.filePath(QStringLiteral("signal%1").arg(signal));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TARVOX_KEYLINE_RECORD"_qs, record);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox-cli"),
                  {u"cw"_qs, u"--wpm"_qs, u"14"_qs, QString(200, u'0')});
    QVERIFY(process.waitForStarted());
    // Wait for a key-down write, then stop the program at once.
    const QDeadlineTimer patience(20000);
    while (!ReadAll(record).endsWith('1') && !patience.hasExpired())
        QTest::qWait(1);
    QVERIFY(ReadAll(record).endsWith('1'));
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(20000));
    if (exitCode < 0) {
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
    }
    QVERIFY(ReadAll(record).endsWith('0'));
}

// The same on the machine's first UART, read back through its modem-control bits, where
// there is one: DTR is up after a normal end and after SIGTERM with the key down.
void TestCwCommand::realUartIsReleased_data()
{
    QTest::addColumn<bool>("terminate");
    QTest::newRow("last unit sent") << false;
    QTest::newRow("SIGTERM with the key down") << true;
}

void TestCwCommand::realUartIsReleased()
{
    QFETCH(bool, terminate);
    const char* device = "/dev/ttyS0";
    const int fd = ::open(device, O_RDWR | O_NOCTTY | O_NONBLOCK);
    int bits = 0;
    if (fd < 0 || ::ioctl(fd, TIOCMGET, &bits) != 0) {
        if (fd >= 0)
            ::close(fd);
        QSKIP("no UART at /dev/ttyS0 whose lines can be read back");
    }
    // Our own open raised DTR; the line starts up, as the program leaves it.
    const int dtr = TIOCM_DTR;
    ::ioctl(fd, TIOCMBIC, &dtr);
    const auto keyDown = [fd] {
        int state = 0;
        return ::ioctl(fd, TIOCMGET, &state) == 0 && (state & TIOCM_DTR);
    };

    QProcess process;
    process.start(QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox-cli"),
                  {u"cw"_qs, u"--port"_qs, QString::fromLatin1(device), u"--wpm"_qs, terminate ? u"14"_qs : u"60"_qs,
                   terminate ? QString(200, u'0') : u"EE"_qs});
    QVERIFY(process.waitForStarted());
    // The kernel raises DTR for a moment when the program opens the port, before the
    // program can clear it: keying is a rise after a fall that follows a rise.
    bool keyed = false;
    int changes = 0;
    bool last = false;
    const QDeadlineTimer patience(20000);
    while (!keyed && !patience.hasExpired() && process.state() != QProcess::NotRunning) {
        const bool down = keyDown();
        if (down != last) {
            ++changes;
            last = down;
        }
        keyed = changes >= 3;
        if (!keyed)
            ::usleep(200);
    }
    if (terminate && keyed)
        ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    const bool downAtTheEnd = keyDown();
    ::close(fd);
    QVERIFY(keyed);
    QCOMPARE(process.exitStatus(), terminate ? QProcess::CrashExit : QProcess::NormalExit);
    QVERIFY(!downAtTheEnd);
}

QTEST_GUILESS_MAIN(TestCwCommand)
#include "tst_cwcommand.moc"
