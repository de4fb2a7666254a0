// Interoperability with an independent implementation: minimodem (Debian) copies the
// RTTY we send, and we copy what it sends. Skipped when minimodem is not installed.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestModemInterop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void minimodemCopiesOurRtty_data();
    void minimodemCopiesOurRtty();
    void weCopyMinimodemRtty_data();
    void weCopyMinimodemRtty();

private:
    static QByteArray Run(const QString& program, const QStringList& args, const QByteArray& input = {},
                          int* exitCode = nullptr);
    QString m_minimodem;
    QTemporaryDir m_dir;
};

QByteArray TestModemInterop::Run(const QString& program, const QStringList& args, const QByteArray& input,
                                 int* exitCode)
{
    QProcess process;
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    // Never hang: a stuck tool is killed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

void TestModemInterop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_minimodem = QStandardPaths::findExecutable(u"minimodem"_qs);
}

void TestModemInterop::minimodemCopiesOurRtty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rate");
    QTest::newRow("exchange at 8000 Hz") << u"CQ TEST EA4ZZZ EA4ZZZ 599 001 TU"_qs << 8000;
    QTest::newRow("figures at 48000 Hz") << u"QSO 73 DE EA3XYZ 5NN 123 456 789"_qs << 48000;
}

void TestModemInterop::minimodemCopiesOurRtty()
{
    if (m_minimodem.isEmpty())
        QSKIP("minimodem no está instalado");
    QFETCH(QString, text);
    QFETCH(int, rate);
    // minimodem's "rtty" is 45.45 baud with mark 1585 Hz and space 1415 Hz: our
    // default 1500 Hz centre on USB.
    const QString wav = m_dir.filePath(u"ours.wav"_qs);
    int exitCode = -1;
    Run(QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox-cli"),
        {u"modem"_qs, u"tx"_qs, u"rtty"_qs, u"--rate"_qs, QString::number(rate), text, wav}, {}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QByteArray copied = Run(m_minimodem, {u"--rx"_qs, u"--quiet"_qs, u"rtty"_qs, u"-f"_qs, wav});
    QCOMPARE(QString::fromUtf8(copied).trimmed(), text);
}

void TestModemInterop::weCopyMinimodemRtty_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("exchange") << u"CQ TEST EA4ZZZ 599 001"_qs;
    QTest::newRow("shifts across blanks") << u"1 2 3 A1B2 EA3XYZ/P"_qs;
}

void TestModemInterop::weCopyMinimodemRtty()
{
    if (m_minimodem.isEmpty())
        QSKIP("minimodem no está instalado");
    QFETCH(QString, text);
    const QString wav = m_dir.filePath(u"theirs.wav"_qs);
    int exitCode = -1;
    Run(m_minimodem, {u"--tx"_qs, u"rtty"_qs, u"-f"_qs, wav}, text.toUtf8(), &exitCode);
    QCOMPARE(exitCode, 0);
    const QByteArray copied = Run(QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox-cli"),
                                  {u"modem"_qs, u"rx"_qs, u"rtty"_qs, wav}, {}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(QString::fromUtf8(copied).trimmed(), text);
}

QTEST_APPLESS_MAIN(TestModemInterop)
#include "tst_modem_interop.moc"
