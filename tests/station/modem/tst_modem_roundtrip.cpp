// Text -> audio -> text through the modem, over modes, carrier offsets, sidebands and
// sound-card rates, with noise.
#include "ModemTestSupport.h"

#include "station/modem/Ita2.h"
#include "station/modem/Ita2Encoder.h"

#include <QTest>

#include <numbers>

using namespace ModemTestSupport;

class TestModemRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void afcPullIn_data();
    void afcPullIn();
    void pskWithoutAfcFollowsSmallOffset_data();
    void pskWithoutAfcFollowsSmallOffset();
    void afcStaysPutOnNoise_data();
    void afcStaysPutOnNoise();
    void signalToNoiseReadOut_data();
    void signalToNoiseReadOut();
    void wrongSidebandCopiesNothingUseful();
    void rttyLeadingSpacePrintsNothing_data();
    void rttyLeadingSpacePrintsNothing();
    void rttySenderCharacterLength_data();
    void rttySenderCharacterLength();
};

namespace {
const QByteArray ContestText = "CQ TEST EA4ZZZ EA4ZZZ 599 001 M TU 73 QRZ? EA3XYZ/P 5NN 123";
}

void TestModemRoundTrip::roundTrip_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("carrier");
    QTest::addColumn<double>("offset");   // receive carrier minus transmit carrier, Hz
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("snr");
    QTest::addColumn<QByteArray>("text");

    const QByteArray allPrintable = [] {
        QByteArray bytes;
        for (int c = 32; c < 127; ++c)
            bytes += char(c);
        return bytes;
    }();
    const int psk = SoundCardModem::ModePsk;
    const int usb = SoundCardModem::ModeRttyUsb;
    const int lsb = SoundCardModem::ModeRttyLsb;
    QTest::newRow("psk31 on frequency") << psk << 1000.0 << 0.0 << 8000 << 0.0 << ContestText;
    QTest::newRow("psk31 7 Hz low") << psk << 1000.0 << 7.0 << 8000 << 0.0 << ContestText;
    QTest::newRow("psk31 13 Hz high") << psk << 1500.0 << -13.0 << 8000 << 0.0 << ContestText;
    QTest::newRow("psk31 11025 Hz") << psk << 800.0 << 5.0 << 11025 << 0.0 << ContestText;
    QTest::newRow("psk31 48000 Hz") << psk << 2200.0 << -4.0 << 48000 << 0.0 << ContestText;
    QTest::newRow("psk31 44100 Hz every ASCII") << psk << 1000.0 << 0.0 << 44100 << 5.0 << allPrintable;
    QTest::newRow("psk31 upper bytes") << psk << 1000.0 << 0.0 << 8000 << 10.0 << QByteArray("\xF1\xD1\xE1\x80\xFF\x01 \xE9");
    QTest::newRow("rtty usb on frequency") << usb << 1500.0 << 0.0 << 8000 << 0.0 << ContestText;
    QTest::newRow("rtty usb 30 Hz") << usb << 1500.0 << 30.0 << 8000 << 0.0 << ContestText;
    QTest::newRow("rtty lsb on frequency") << lsb << 2125.0 << 0.0 << 8000 << 0.0 << ContestText;
    QTest::newRow("rtty lsb -30 Hz 48000 Hz") << lsb << 1000.0 << -30.0 << 48000 << 0.0 << ContestText;
    QTest::newRow("rtty usb 22050 Hz") << usb << 1500.0 << 10.0 << 22050 << 0.0 << ContestText;
    QTest::newRow("rtty figures and blanks") << usb << 1500.0 << 0.0 << 8000 << 5.0
                                             << QByteArray("1 2 3 A1B2 -?:() ./ 5NN 73\r\nQSL 599");
}

void TestModemRoundTrip::roundTrip()
{
    QFETCH(int, mode);
    QFETCH(double, carrier);
    QFETCH(double, offset);
    QFETCH(int, rate);
    QFETCH(double, snr);
    QFETCH(QByteArray, text);

    const Transmission sent = Transmit(mode, carrier, text, rate);
    const std::vector<float> noisy = AddNoise(sent.audio, snr, rate, 11);
    const Reception received = Receive(mode, carrier + offset, noisy, rate);
    QCOMPARE(received.text, text);
}

void TestModemRoundTrip::afcPullIn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("tolerance");   // Hz
    QTest::newRow("psk31 +15 Hz") << int(SoundCardModem::ModePsk) << 15.0 << 0.5;
    QTest::newRow("psk31 -15 Hz") << int(SoundCardModem::ModePsk) << -15.0 << 0.5;
    QTest::newRow("rtty +30 Hz") << int(SoundCardModem::ModeRttyUsb) << 30.0 << 4.0;
    QTest::newRow("rtty lsb -30 Hz") << int(SoundCardModem::ModeRttyLsb) << -30.0 << 4.0;
}

void TestModemRoundTrip::afcPullIn()
{
    QFETCH(int, mode);
    QFETCH(double, offset);
    QFETCH(double, tolerance);
    const Transmission sent = Transmit(mode, 1500.0, ContestText);
    const std::vector<float> noisy = AddNoise(sent.audio, -3.0, 8000, 5);

    const Reception withAfc = Receive(mode, 1500.0 + offset, noisy);
    QVERIFY2(std::abs(withAfc.finalCarrier - 1500.0) <= tolerance, qPrintable(QString::number(withAfc.finalCarrier)));
    QVERIFY(withAfc.text.contains("EA4ZZZ EA4ZZZ 599 001"));

    const Reception withoutAfc = Receive(mode, 1500.0 + offset, noisy, 8000, false);
    QCOMPARE(withoutAfc.finalCarrier, 1500.0 + offset);
}

void TestModemRoundTrip::pskWithoutAfcFollowsSmallOffset_data()
{
    // With the AFC off, the symbols' reference must still follow a signal a little
    // off: a line fitted to the path's gain over 0.77 s does not, unless turned back
    // by the gain's mean turn.
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("snr");
    QTest::newRow("1 Hz, -8 dB") << 1.0 << -8.0;
    QTest::newRow("2 Hz, -8 dB") << 2.0 << -8.0;
    QTest::newRow("-2 Hz, -4 dB") << -2.0 << -4.0;
}

void TestModemRoundTrip::pskWithoutAfcFollowsSmallOffset()
{
    QFETCH(double, offset);
    QFETCH(double, snr);
    const QByteArray text = ContestText + ' ' + ContestText;
    const Transmission sent = Transmit(SoundCardModem::ModePsk, 1000.0, text);
    const std::vector<float> noisy = AddNoise(sent.audio, snr, 8000, 11);
    const Reception received = Receive(SoundCardModem::ModePsk, 1000.0 + offset, noisy, 8000, false);
    QVERIFY2(received.text.contains("TU 73 QRZ? EA3XYZ/P 5NN 123 CQ TEST"), received.text.constData());
}

void TestModemRoundTrip::afcStaysPutOnNoise_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("psk31") << int(SoundCardModem::ModePsk);
    QTest::newRow("rtty") << int(SoundCardModem::ModeRttyUsb);
}

void TestModemRoundTrip::afcStaysPutOnNoise()
{
    // A minute of noise alone: the AFC must not wander and nothing must print.
    QFETCH(int, mode);
    std::mt19937 random(3);
    std::normal_distribution<float> gauss(0.0f, 0.1f);
    std::vector<float> noise(60 * 8000);
    for (float& x : noise)
        x = gauss(random);
    const Reception received = Receive(mode, 1200.0, noise);
    QCOMPARE(received.finalCarrier, 1200.0);
    QVERIFY2(received.text.size() <= 2, received.text.constData());
}

void TestModemRoundTrip::signalToNoiseReadOut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("snr");
    QTest::newRow("psk31 -8 dB") << int(SoundCardModem::ModePsk) << -8.0;
    QTest::newRow("psk31 +2 dB") << int(SoundCardModem::ModePsk) << 2.0;
    QTest::newRow("rtty -3 dB") << int(SoundCardModem::ModeRttyUsb) << -3.0;
    QTest::newRow("rtty -8 dB") << int(SoundCardModem::ModeRttyUsb) << -8.0;
}

void TestModemRoundTrip::signalToNoiseReadOut()
{
    QFETCH(int, mode);
    QFETCH(double, snr);
    const Transmission sent = Transmit(mode, 1000.0, ContestText + ContestText);
    const Reception received = Receive(mode, 1000.0, AddNoise(sent.audio, snr, 8000, 9));
    QVERIFY2(std::abs(received.signalToNoise - snr) <= 3.0, qPrintable(QString::number(received.signalToNoise)));
}

void TestModemRoundTrip::wrongSidebandCopiesNothingUseful()
{
    // Mark and space swap places: the text must not come through.
    const Transmission sent = Transmit(SoundCardModem::ModeRttyUsb, 1500.0, ContestText);
    const Reception received = Receive(SoundCardModem::ModeRttyLsb, 1500.0, sent.audio);
    QVERIFY(!received.text.contains("EA4ZZZ"));
}

void TestModemRoundTrip::rttyLeadingSpacePrintsNothing_data()
{
    QTest::addColumn<double>("snr");   // of the whole recording, noise before the space included
    QTest::newRow("almost silent before") << 60.0;
    QTest::newRow("+3 dB") << 3.0;
    QTest::newRow("-3 dB") << -3.0;
}

void TestModemRoundTrip::rttyLeadingSpacePrintsNothing()
{
    // fldigi keys up with about 80 ms of space before its mark idle. Framed from an
    // edge in the noise just before it, the space and the mark after it read as a
    // clean character ("O"), which must not print. Whether noise makes such an edge
    // is chance, so several sets of noise are tried. Only the start is looked at: the
    // end of a transmission into noise is another matter.
    QFETCH(double, snr);
    const Transmission sent = Transmit(SoundCardModem::ModeRttyUsb, 1500.0, ContestText);
    float peak = 0.0f;
    for (float x : sent.audio)
        peak = std::max(peak, std::abs(x));
    std::vector<float> audio(8000, 0.0f);
    const double space = 1500.0 - 85.0;
    for (int i = 0; i < 640; ++i)
        audio.push_back(peak * float(std::cos(2.0 * std::numbers::pi * space * i / 8000.0)));
    audio.insert(audio.end(), sent.audio.begin(), sent.audio.end());
    audio.resize(audio.size() + 8000, 0.0f);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const QByteArray text = Receive(SoundCardModem::ModeRttyUsb, 1500.0, AddNoise(audio, snr, 8000, seed, 0.0)).text;
        QVERIFY2(text.startsWith(ContestText.left(20)), qPrintable(QString::number(seed) + u": "_qs + QString::fromLatin1(text)));
    }
}

void TestModemRoundTrip::rttySenderCharacterLength_data()
{
    QTest::addColumn<double>("stopBits");
    QTest::addColumn<double>("snr");
    QTest::newRow("1.5 stop bits") << 1.5 << 99.0;
    QTest::newRow("1.57, as fldigi sends") << 1.57 << 99.0;
    QTest::newRow("1.57 at 0 dB") << 1.57 << 0.0;
    QTest::newRow("1.43") << 1.43 << 99.0;
    QTest::newRow("2") << 2.0 << 99.0;
}

void TestModemRoundTrip::rttySenderCharacterLength()
{
    // Characters back to back, each a little longer or shorter than 7.5 bits: the
    // receiver times a character from the one before, and must follow the sender.
    QFETCH(double, stopBits);
    QFETCH(double, snr);
    const QByteArray text = ContestText + ' ' + ContestText;
    std::vector<quint8> codes{Ita2::Letters};
    Ita2Encoder encoder;
    for (char c : text)
        encoder.Encode(quint8(c), codes);
    const double samplesPerBit = 8000.0 / 45.45;
    std::vector<float> audio;
    double phase = 0.0;
    double due = 0.0;
    auto key = [&](bool mark, double bits) {
        due += bits * samplesPerBit;
        while (double(audio.size()) < due) {
            audio.push_back(0.5f * float(std::cos(phase)));
            phase = std::remainder(phase + 2.0 * std::numbers::pi * (mark ? 1585.0 : 1415.0) / 8000.0,
                                   2.0 * std::numbers::pi);
        }
    };
    key(true, 20.0);
    for (quint8 code : codes) {
        key(false, 1.0);
        for (int bit = 0; bit < 5; ++bit)
            key(((code >> bit) & 1) != 0, 1.0);
        key(true, stopBits);
    }
    key(true, 10.0);
    audio.resize(audio.size() + 8000, 0.0f);
    const std::vector<float> received = snr > 60.0 ? audio : AddNoise(audio, snr, 8000, 4);
    QCOMPARE(Receive(SoundCardModem::ModeRttyUsb, 1500.0, received).text, text);
}

QTEST_APPLESS_MAIN(TestModemRoundTrip)
#include "tst_modem_roundtrip.moc"
