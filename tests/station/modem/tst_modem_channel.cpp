// The HF channel simulator the modem benchmarks use, and the receivers on its paths:
// fading, strong neighbours and the noise after a transmission at fixed sets of noise,
// with generous margins (the figures themselves are the benchmark's).
#include "ModemTestSupport.h"

#include "ChannelSimulator.h"

#include <QTest>

#include <complex>
#include <numbers>

using namespace ModemTestSupport;

class TestModemChannel : public QObject
{
    Q_OBJECT

private slots:
    void fadingGain_data();
    void fadingGain();
    void offsetMovesTone();
    void sameSeedSameChannel();
    void pskOnHfPath_data();
    void pskOnHfPath();
    void rttyNextToNeighbour_data();
    void rttyNextToNeighbour();
    void pskNothingAfterClosingCarrier_data();
    void pskNothingAfterClosingCarrier();
};

namespace {
const QByteArray Text = "CQ TEST EA4ZZZ EA4ZZZ 599 001 M TU 73 QRZ? EA3XYZ/P 5NN 123 EA1ABC 599 017 BI TU";
const QByteArray OtherText = "OK1HQW 599 601 SP9UVB 599 602 YU1KJD 599 603 HA5WQT 599 604 LZ2BNM 599 605 ";

// Edit distance, as the benchmark counts it.
int Errors(const QByteArray& sent, const QByteArray& received)
{
    std::vector<int> previous(size_t(received.size()) + 1), current(previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= sent.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= received.size(); ++j)
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1,
                                           previous[size_t(j - 1)] + (sent[i - 1] == received[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    return previous.back();
}

double ToneFrequency(const std::vector<float>& audio)
{
    // The strongest of a fine grid of frequencies around 1 kHz.
    double bestPower = -1.0, best = 0.0;
    for (double f = 900.0; f <= 1100.0; f += 0.5) {
        std::complex<double> sum;
        for (size_t i = 0; i < audio.size(); ++i)
            sum += double(audio[i]) * std::polar(1.0, -2.0 * std::numbers::pi * f * double(i) / 8000.0);
        if (std::norm(sum) > bestPower) {
            bestPower = std::norm(sum);
            best = f;
        }
    }
    return best;
}
} // namespace

void TestModemChannel::fadingGain_data()
{
    QTest::addColumn<double>("spread");
    QTest::newRow("good, 0.1 Hz") << 0.1;
    QTest::newRow("moderate, 0.5 Hz") << 0.5;
    QTest::newRow("poor, 1 Hz") << 1.0;
}

void TestModemChannel::fadingGain()
{
    // Unit mean power, and a Gaussian Doppler spectrum whose standard deviation is half
    // the spread: measured from the phase turn of the gain over a short lag, whose mean
    // cosine is exp(-2 pi^2 sigma^2 lag^2) for a Gaussian spectrum.
    QFETCH(double, spread);
    const double rate = 50.0;
    double power = 0.0, correlation = 0.0, norm = 0.0;
    const double lag = 0.2;   // s
    const size_t lagSamples = size_t(lag * rate);
    size_t samples = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const auto gain = ChannelSimulator::FadingGain(spread, rate, 20000, seed);
        for (size_t i = 0; i + lagSamples < gain.size(); ++i) {
            power += std::norm(gain[i]);
            correlation += (gain[i + lagSamples] * std::conj(gain[i])).real();
            norm += std::norm(gain[i]);
            ++samples;
        }
    }
    power /= double(samples);
    QVERIFY2(std::abs(power - 1.0) < 0.05, qPrintable(QString::number(power)));
    const double sigma = spread / 2.0;
    const double expected = std::exp(-2.0 * std::numbers::pi * std::numbers::pi * sigma * sigma * lag * lag);
    const double measured = correlation / norm;
    QVERIFY2(std::abs(measured - expected) < 0.05, qPrintable(QString::number(measured) + u" / "_qs + QString::number(expected)));
}

void TestModemChannel::offsetMovesTone()
{
    std::vector<float> tone(8000);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = float(std::cos(2.0 * std::numbers::pi * 1000.0 * double(i) / 8000.0));
    ChannelSimulator::Channel channel;
    channel.padSeconds = 0.0;
    channel.offset = 37.5;
    QCOMPARE(ToneFrequency(ChannelSimulator::Apply(tone, channel, 1)), 1037.5);
    channel.offset = -20.0;
    QCOMPARE(ToneFrequency(ChannelSimulator::Apply(tone, channel, 1)), 980.0);
}

void TestModemChannel::sameSeedSameChannel()
{
    const std::vector<float> signal = Transmit(SoundCardModem::ModePsk, 1000.0, "TEST").audio;
    ChannelSimulator::Channel channel;
    channel.snrDb = 0.0;
    channel.fading = ChannelSimulator::Moderate();
    channel.crashesPerSecond = 2.0;
    QVERIFY(ChannelSimulator::Apply(signal, channel, 5) == ChannelSimulator::Apply(signal, channel, 5));
    QVERIFY(ChannelSimulator::Apply(signal, channel, 5) != ChannelSimulator::Apply(signal, channel, 6));
}

void TestModemChannel::pskOnHfPath_data()
{
    QTest::addColumn<int>("kind");   // 0: moderate fading, 1: neighbour, 2: poor fading
    QTest::addColumn<double>("snr");
    QTest::addColumn<double>("neighbourOffset");
    QTest::addColumn<int>("maximumErrors");
    // Before the receiver was made for fading, about a quarter of the text was lost.
    QTest::newRow("moderate fading +12 dB") << 0 << 12.0 << 0.0 << 8;
    // Before, a neighbour 10 dB stronger 50 Hz away silenced the receiver.
    QTest::newRow("neighbour +50 Hz") << 1 << 10.0 << 50.0 << 3;
    QTest::newRow("neighbour -50 Hz") << 1 << 10.0 << -50.0 << 3;
    // Decided symbol against symbol, a strong signal lost a bit wherever the path's
    // phase swung round in a fade: 18 characters here.
    QTest::newRow("poor fading +12 dB") << 2 << 12.0 << 0.0 << 10;
}

void TestModemChannel::pskOnHfPath()
{
    QFETCH(int, kind);
    QFETCH(double, snr);
    QFETCH(double, neighbourOffset);
    QFETCH(int, maximumErrors);
    const QByteArray text = Text + ' ' + Text + ' ' + Text;
    const std::vector<float> signal = Transmit(SoundCardModem::ModePsk, 1000.0, text).audio;
    const std::vector<float> other = Transmit(SoundCardModem::ModePsk, 1000.0, OtherText + OtherText + OtherText + OtherText).audio;
    ChannelSimulator::Channel channel;
    channel.snrDb = snr;
    if (kind == 0 || kind == 2) {
        channel.fading = kind == 0 ? ChannelSimulator::Moderate() : ChannelSimulator::Poor();
    } else {
        channel.neighbour = &other;
        channel.neighbourDb = 10.0;
        channel.neighbourOffset = neighbourOffset;
    }
    const QByteArray received = Receive(SoundCardModem::ModePsk, 1000.0, ChannelSimulator::Apply(signal, channel, 3)).text;
    QVERIFY2(Errors(text, received) <= maximumErrors, received.constData());
    QVERIFY2(!received.contains("OK1HQW") && !received.contains("SP9UVB") && !received.contains("599 60"), received.constData());
}

void TestModemChannel::rttyNextToNeighbour_data()
{
    QTest::addColumn<double>("neighbourOffset");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("maximumErrors");
    // A neighbour 10 dB stronger 250 Hz away has a tone 80 Hz from one of ours, which
    // the bit filter alone passed at -18 dB: 6-12 characters were lost here.
    QTest::newRow("+250 Hz") << 250.0 << 3u << 5;
    QTest::newRow("-250 Hz") << -250.0 << 3u << 5;
    QTest::newRow("+250 Hz, other noise") << 250.0 << 1003u << 5;
}

void TestModemChannel::rttyNextToNeighbour()
{
    QFETCH(double, neighbourOffset);
    QFETCH(unsigned, seed);
    QFETCH(int, maximumErrors);
    const QByteArray text = Text + ' ' + Text + ' ' + Text;
    const std::vector<float> signal = Transmit(SoundCardModem::ModeRttyUsb, 1500.0, text).audio;
    const std::vector<float> other = Transmit(SoundCardModem::ModeRttyUsb, 1500.0, OtherText + OtherText + OtherText + OtherText).audio;
    ChannelSimulator::Channel channel;
    channel.snrDb = -6.0;
    channel.neighbour = &other;
    channel.neighbourDb = 10.0;
    channel.neighbourOffset = neighbourOffset;
    const QByteArray received = Receive(SoundCardModem::ModeRttyUsb, 1500.0, ChannelSimulator::Apply(signal, channel, seed)).text;
    QVERIFY2(Errors(text, received) <= maximumErrors, received.constData());
}

void TestModemChannel::pskNothingAfterClosingCarrier_data()
{
    QTest::addColumn<double>("snr");
    // The noise right after a transmission's closing carrier, decoded while the
    // filters and the coherence still remembered the signal, printed 7-9 characters
    // after these 12 exchanges.
    QTest::newRow("-3 dB") << -3.0;
    QTest::newRow("-8 dB") << -8.0;
}

void TestModemChannel::pskNothingAfterClosingCarrier()
{
    QFETCH(double, snr);
    const QByteArray exchange = "EA4ZZZ 599 017 M";
    const std::vector<float> signal = Transmit(SoundCardModem::ModePsk, 1000.0, exchange).audio;
    int trailing = 0;
    QByteArray copies;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        ChannelSimulator::Channel channel;
        channel.snrDb = snr;
        channel.padSeconds = 3.0;
        const QByteArray received = Receive(SoundCardModem::ModePsk, 1003.0, ChannelSimulator::Apply(signal, channel, seed)).text;
        const qsizetype end = received.lastIndexOf("017 M");
        trailing += end < 0 ? 0 : int(received.size() - (end + 5));
        copies += '[' + received + "] ";
    }
    QVERIFY2(trailing <= 2, copies.constData());
}

QTEST_APPLESS_MAIN(TestModemChannel)
#include "tst_modem_channel.moc"
