// The control surface the digital console drives: modes, carriers, the pull of
// characters, echo, the request-receive ending, stopping, and input the receiver must
// survive.
#include "ModemTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <numbers>

using namespace ModemTestSupport;

class TestModemControl : public QObject
{
    Q_OBJECT

private slots:
    void modeNumbers_data();
    void modeNumbers();
    void carriersAndNet();
    void echoComesInOrderWhileTransmitting_data();
    void echoComesInOrderWhileTransmitting();
    void idleUntilRequestReceive();
    void stopFromInsideTheCharacterRequest();
    void stopBetweenBlocks();
    void inactiveModemIsDeaf();
    void receiverRestsWhileTransmitting();
    void spectrumShowsTheCarrier();
    void hostileInput_data();
    void hostileInput();
};

void TestModemControl::modeNumbers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("speed");
    QTest::newRow("psk") << 4 << true << u"BPSK"_qs << 31.25;
    QTest::newRow("rtty lsb") << 5 << true << u"RTTY-LSB"_qs << 45.45;
    QTest::newRow("rtty usb") << 6 << true << u"RTTY-USB"_qs << 45.45;
    QTest::newRow("unknown keeps psk") << 7 << false << u"BPSK"_qs << 31.25;
    QTest::newRow("negative") << -1 << false << u"BPSK"_qs << 31.25;
}

void TestModemControl::modeNumbers()
{
    QFETCH(int, mode);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    QFETCH(double, speed);
    SoundCardModem modem;
    QSignalSpy changed(&modem, &SoundCardModem::ModeChanged);
    QCOMPARE(modem.SetMode(mode), accepted);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(modem.ModeName(), name);
    QCOMPARE(modem.Speed(), speed);
    QVERIFY(!modem.Version().isEmpty());
}

void TestModemControl::carriersAndNet()
{
    SoundCardModem modem;
    modem.SetRxCarrier(1234.0);
    QCOMPARE(modem.TxCarrier(), 1234.0);   // NET is on by default
    modem.SetNet(false);
    modem.SetRxCarrier(1500.0);
    QCOMPARE(modem.TxCarrier(), 1234.0);
    modem.SetTxCarrier(900.0);
    QCOMPARE(modem.TxCarrier(), 900.0);
    QCOMPARE(modem.RxCarrier(), 1500.0);
    modem.SetRxCarrier(20.0);
    QCOMPARE(modem.RxCarrier(), SoundCardModem::MinimumCarrier);
    modem.SetRxCarrier(1e9);
    QCOMPARE(modem.RxCarrier(), SoundCardModem::MaximumCarrier);
    modem.SetRxCarrier(std::nan(""));
    QCOMPARE(modem.RxCarrier(), SoundCardModem::MaximumCarrier);
    modem.SetMode(SoundCardModem::ModeRttyUsb);
    QCOMPARE(modem.RxCarrier(), SoundCardModem::MaximumCarrier);   // kept across modes
}

void TestModemControl::echoComesInOrderWhileTransmitting_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("psk31") << int(SoundCardModem::ModePsk);
    QTest::newRow("rtty") << int(SoundCardModem::ModeRttyUsb);
}

void TestModemControl::echoComesInOrderWhileTransmitting()
{
    QFETCH(int, mode);
    const QByteArray text = "CQ TEST EA4ZZZ";
    const Transmission sent = Transmit(mode, 1000.0, text, 8000, true);
    QCOMPARE(sent.echo, QByteArray("\r\n") + text + "\r\n");
    QVERIFY(!sent.echoWhileIdle);
    // What went out is what was echoed.
    QCOMPARE(Receive(mode, 1000.0, AddNoise(sent.audio, 10.0, 8000, 2)).text, QByteArray("\r\n") + text + "\r\n");
}

void TestModemControl::idleUntilRequestReceive()
{
    SoundCardModem modem;
    modem.SetActive(true);
    int requests = 0;
    bool haveText = true;
    connect(&modem, &SoundCardModem::TxCharRequested, [&](int* character) {
        ++requests;
        if (haveText) {
            *character = 'A';
            haveText = false;
        }
    });
    QSignalSpy transmitChanged(&modem, &SoundCardModem::TransmitChanged);
    modem.SetTransmit(true);
    QCOMPARE(transmitChanged.count(), 1);
    std::vector<float> block(8000);
    for (int second = 0; second < 5; ++second)
        QCOMPARE(modem.GenerateOutput(block.data(), 8000), 8000);
    QVERIFY(modem.Transmitting());   // idle: nothing to send, no request to stop
    QVERIFY(requests > 10);

    modem.SetRequestReceive(true);
    int produced = 0;
    for (int second = 0; second < 5 && modem.Transmitting(); ++second)
        produced += modem.GenerateOutput(block.data(), 8000);
    QVERIFY(!modem.Transmitting());
    QCOMPARE(transmitChanged.count(), 2);
    QCOMPARE(transmitChanged.last().at(0).toBool(), false);
    QVERIFY(!modem.RequestReceive());
    // The postamble (32 symbols of carrier) went out before the end.
    QVERIFY(produced > 8000);
}

void TestModemControl::stopFromInsideTheCharacterRequest()
{
    SoundCardModem modem;
    modem.SetActive(true);
    int sent = 0;
    connect(&modem, &SoundCardModem::TxCharRequested, [&](int* character) {
        if (++sent == 3) {
            modem.SetTransmit(false);   // the console's stop button during a pull
            return;
        }
        *character = 'X';
    });
    modem.SetTransmit(true);
    std::vector<float> block(4000, 1.0f);
    for (int i = 0; i < 20 && modem.Transmitting(); ++i)
        modem.GenerateOutput(block.data(), int(block.size()));
    QVERIFY(!modem.Transmitting());
    QCOMPARE(sent, 3);
    QCOMPARE(modem.GenerateOutput(block.data(), int(block.size())), 0);
    QVERIFY(std::all_of(block.begin(), block.end(), [](float x) { return x == 0.0f; }));
}

void TestModemControl::stopBetweenBlocks()
{
    SoundCardModem modem;
    modem.SetMode(SoundCardModem::ModeRttyLsb);
    modem.SetActive(true);
    connect(&modem, &SoundCardModem::TxCharRequested, [](int* character) { *character = 'R'; });
    QSignalSpy echo(&modem, &SoundCardModem::CharReceived);
    modem.SetTransmit(true);
    std::vector<float> block(8000);
    QCOMPARE(modem.GenerateOutput(block.data(), 8000), 8000);
    modem.SetTransmit(false);
    QVERIFY(!modem.Transmitting());
    const int echoed = echo.count();
    QCOMPARE(modem.GenerateOutput(block.data(), 8000), 0);
    QCOMPARE(echo.count(), echoed);
    // A new transmission starts afresh.
    modem.SetTransmit(true);
    QCOMPARE(modem.GenerateOutput(block.data(), 8000), 8000);
    modem.SetMode(SoundCardModem::ModePsk);   // a mode change ends it too
    QVERIFY(!modem.Transmitting());
}

void TestModemControl::inactiveModemIsDeaf()
{
    const Transmission sent = Transmit(SoundCardModem::ModePsk, 1000.0, "TEST TEST");
    SoundCardModem modem;
    QSignalSpy received(&modem, &SoundCardModem::CharReceived);
    QSignalSpy spectrum(&modem, &SoundCardModem::SpectrumReady);
    modem.ProcessInput(sent.audio.data(), int(sent.audio.size()));
    QCOMPARE(received.count(), 0);
    QCOMPARE(spectrum.count(), 0);
    modem.SetTransmit(true);
    std::vector<float> block(100, 1.0f);
    QCOMPARE(modem.GenerateOutput(block.data(), 100), 0);
    QCOMPARE(block.front(), 0.0f);
}

void TestModemControl::receiverRestsWhileTransmitting()
{
    const Transmission other = Transmit(SoundCardModem::ModePsk, 1000.0, "SHOULD NOT PRINT");
    SoundCardModem modem;
    modem.SetActive(true);
    QByteArray printed;
    connect(&modem, &SoundCardModem::CharReceived, [&](int, const QString&, int code) {
        QVERIFY(modem.Transmitting());   // only echoes
        printed += char(code);
    });
    connect(&modem, &SoundCardModem::TxCharRequested, [](int* character) { *character = 'E'; });
    modem.SetTransmit(true);
    std::vector<float> out(other.audio.size());
    modem.GenerateOutput(out.data(), int(out.size()));
    modem.ProcessInput(other.audio.data(), int(other.audio.size()));
    QVERIFY(!printed.isEmpty());
    QVERIFY(!printed.contains('S'));
}

void TestModemControl::spectrumShowsTheCarrier()
{
    SoundCardModem modem;
    modem.SetActive(true);
    QList<float> last;
    double binWidth = 0.0;
    float level = 0.0f;
    connect(&modem, &SoundCardModem::SpectrumReady, [&](const QList<float>& spectrum, double width, float peak) {
        last = spectrum;
        binWidth = width;
        level = peak;
    });
    std::vector<float> tone(8000);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 1500.0 * double(i) / 8000.0));
    modem.ProcessInput(tone.data(), int(tone.size()));
    QVERIFY(!last.isEmpty());
    const int peak = int(std::max_element(last.begin(), last.end()) - last.begin());
    QVERIFY(std::abs(peak * binWidth - 1500.0) <= binWidth);
    QVERIFY(std::abs(last[peak] - 20.0f * std::log10(0.5f)) < 1.5f);
    QCOMPARE(level, 0.5f);
}

void TestModemControl::hostileInput_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("mustDecode");
    for (int mode : {int(SoundCardModem::ModePsk), int(SoundCardModem::ModeRttyUsb)}) {
        const QByteArray name = mode == SoundCardModem::ModePsk ? "psk31 " : "rtty ";
        QTest::newRow(QByteArray(name + "silence").constData()) << mode << u"silence"_qs << false;
        QTest::newRow(QByteArray(name + "full-scale noise").constData()) << mode << u"loud noise"_qs << false;
        QTest::newRow(QByteArray(name + "clipped signal").constData()) << mode << u"clipped"_qs << true;
        QTest::newRow(QByteArray(name + "DC offset").constData()) << mode << u"dc"_qs << true;
        QTest::newRow(QByteArray(name + "not-a-number samples").constData()) << mode << u"nan"_qs << false;
    }
}

void TestModemControl::hostileInput()
{
    QFETCH(int, mode);
    QFETCH(QString, kind);
    QFETCH(bool, mustDecode);
    const QByteArray text = "EA4ZZZ 599 001";
    std::vector<float> audio = AddNoise(Transmit(mode, 1000.0, text).audio, 10.0, 8000, 4);
    std::mt19937 random(1);
    for (float& x : audio) {
        if (kind == u"silence")
            x = 0.0f;
        else if (kind == u"loud noise")
            x = std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
        else if (kind == u"clipped")
            x = std::clamp(20.0f * x, -1.0f, 1.0f);
        else if (kind == u"dc")
            x = 0.5f * x + 0.4f;
        else if (kind == u"nan")
            x = (random() % 3 == 0) ? std::nanf("") : std::numeric_limits<float>::infinity();
    }
    const Reception received = Receive(mode, 1000.0, audio);
    if (mustDecode)
        QCOMPARE(received.text, text);
    else
        QVERIFY2(received.text.size() <= 2, received.text.constData());
}

QTEST_APPLESS_MAIN(TestModemControl)
#include "tst_modem_control.moc"
