// The keyer's beeps as audio: each queued tone becomes a sine of its pitch and length
// in the sound output's format, one after the other; with no output the bell stands in.
// Nothing here opens a sound card.
#include "station/SoundTonePlayer.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

QAudioFormat Format(int rate, int channels, QAudioFormat::SampleFormat sample)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sample);
    return format;
}

// The first channel of everything the source gives, read in uneven pieces as an
// output pulls it.
std::vector<double> ReadAll(ToneSource& source, const QAudioFormat& format)
{
    std::vector<double> samples;
    QByteArray bytes;
    for (int piece = 1;; piece = piece % 7 + 1) {
        const QByteArray chunk = source.read(qint64(piece) * 37 * format.bytesPerFrame() + 1);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    for (qsizetype at = 0; at + format.bytesPerFrame() <= bytes.size(); at += format.bytesPerFrame())
        samples.push_back(format.normalizedSampleValue(bytes.constData() + at));
    return samples;
}

// Samples that round to zero (at 8 kHz a 1 kHz sine hits it exactly) carry no sign.
int SignChanges(const std::vector<double>& samples, size_t from, size_t to)
{
    int changes = 0;
    int last = 0;
    for (size_t i = from; i < to; ++i) {
        const int sign = samples[i] > 1e-4 ? 1 : samples[i] < -1e-4 ? -1 : 0;
        if (sign != 0 && last != 0 && sign != last)
            ++changes;
        if (sign != 0)
            last = sign;
    }
    return changes;
}

} // namespace

class TestTonePlayer : public QObject
{
    Q_OBJECT

private slots:
    void tonesAsAudio_data();
    void tonesAsAudio();
    void withoutOutputTheBellRings();
};

void TestTonePlayer::tonesAsAudio_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("floating");
    QTest::newRow("8 kHz mono, 16 bits") << 8000 << 1 << false;
    QTest::newRow("48 kHz stereo, float") << 48000 << 2 << true;
    QTest::newRow("44.1 kHz stereo, 16 bits") << 44100 << 2 << false;
}

// The parallel port's closing beeps: 1000 Hz then 600 Hz, 100 ms each.
void TestTonePlayer::tonesAsAudio()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(bool, floating);
    const QAudioFormat format = Format(rate, channels, floating ? QAudioFormat::Float : QAudioFormat::Int16);
    ToneSource source(format);
    QVERIFY(source.Finished());
    source.Append(1000, 100);
    source.Append(600, 100);
    QCOMPARE(source.bytesAvailable(), qint64(rate / 5) * format.bytesPerFrame());
    const std::vector<double> samples = ReadAll(source, format);
    const size_t tone = size_t(rate / 10);
    QCOMPARE(samples.size(), 2 * tone);
    QVERIFY(source.Finished());
    // Two sign changes a cycle; the soft rises may hide one at each end.
    QVERIFY2(std::abs(SignChanges(samples, 0, tone) - 200) <= 2, QByteArray::number(SignChanges(samples, 0, tone)).constData());
    QVERIFY2(std::abs(SignChanges(samples, tone, 2 * tone) - 120) <= 2,
             QByteArray::number(SignChanges(samples, tone, 2 * tone)).constData());
    double peak = 0;
    for (double x : samples)
        peak = std::max(peak, std::abs(x));
    QVERIFY(peak > 0.35 && peak < 0.45);
    // No click where a tone starts or ends.
    for (size_t edge : {size_t(0), tone - 1, tone, 2 * tone - 1})
        QVERIFY(std::abs(samples[edge]) < 0.01);
    QCOMPARE(source.bytesAvailable(), qint64(0));
    QCOMPARE(source.read(64).size(), 0);
}

void TestTonePlayer::withoutOutputTheBellRings()
{
    int bells = 0;
    SoundTonePlayer player([&bells] { ++bells; }, [] { return QAudioDevice(); });
    player.Beep(600, 100);
    player.Beep(1000, 100);
    QCOMPARE(bells, 2);
}

QTEST_GUILESS_MAIN(TestTonePlayer)
#include "tst_toneplayer.moc"
