/*
 * Turns beeps into sound on demand. Beep opens an output if none is open and queues the tone in a
 * ToneSource, from which the audio sink pulls samples through readData. When the sink leaves the
 * active state, a queued call closes sink and source, unless a newer tone has restarted them. The
 * sink and its source are created and destroyed together, the sink going first because it reads
 * from the source.
 */
#include "station/SoundTonePlayer.h"

#include "station/modem/ModemSoundCard.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double Level = 0.4;
constexpr double RampSeconds = 0.005;

} // namespace

ToneSource::ToneSource(const QAudioFormat& format, QObject* parent) : QIODevice(parent), m_format(format)
{
    // Unbuffered: a read takes what is generated, so nothing waits in QIODevice's own
    // buffer once the queue is empty.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ToneSource::Append(int hertz, int ms)
{
    // At 48000 Hz, 100 ms gives 4800 frames. The minimum of one frame below covers rates so low
    // that the division gives 0.
    const qint64 frames = qint64(m_format.sampleRate()) * std::clamp(ms, 1, 2000) / 1000;
    m_tones.push_back({double(std::clamp(hertz, 20, 20000)), std::max<qint64>(frames, 1)});
    emit readyRead();
}

qint64 ToneSource::bytesAvailable() const
{
    qint64 frames = 0;
    for (const Tone& tone : m_tones)
        frames += tone.frames - tone.done;
    return frames * m_format.bytesPerFrame();
}

qint64 ToneSource::readData(char* data, qint64 maxSize)
{
    const int bytesPerFrame = m_format.bytesPerFrame();
    const int bytesPerSample = m_format.bytesPerSample();
    const double rate = m_format.sampleRate();
    if (bytesPerFrame <= 0 || rate <= 0)
        return 0;
    const qint64 ramp = std::max<qint64>(1, qint64(RampSeconds * rate));
    qint64 written = 0;
    // Only whole frames are written. A tone may span several reads, since done keeps its position
    // and so the phase of the sine; a tone that ends makes room for the next within the same read.
    while (!m_tones.empty() && maxSize - written >= bytesPerFrame) {
        Tone& tone = m_tones.front();
        // Distance to the nearer end of the tone, capped at the ramp. At 48000 Hz the ramp is 240
        // frames: frame 0 is silent, frame 120 has gain 0.2 and frame 240 the full 0.4. A tone
        // shorter than two ramps never reaches full level.
        const qint64 edge = std::min({tone.done, tone.frames - 1 - tone.done, ramp});
        const double gain = Level * 0.5 * (1.0 - std::cos(std::numbers::pi * double(edge) / double(ramp)));
        const double x = gain * std::sin(2.0 * std::numbers::pi * tone.hertz * double(tone.done) / rate);
        char* frame = data + written;
        for (int c = 0; c < m_format.channelCount(); ++c) {
            char* sample = frame + c * bytesPerSample;
            if (m_format.sampleFormat() == QAudioFormat::Float) {
                const float value = float(x);
                std::memcpy(sample, &value, sizeof value);
            } else {
                const qint16 value = qint16(std::lround(x * 32767.0));
                std::memcpy(sample, &value, sizeof value);
            }
        }
        written += bytesPerFrame;
        if (++tone.done >= tone.frames)
            m_tones.pop_front();
    }
    return written;
}

SoundTonePlayer::SoundTonePlayer(std::function<void()> bell, OutputChooser output, QObject* parent)
    : QObject(parent), m_bell(std::move(bell)), m_output(std::move(output))
{
    // After this m_output can be called without a check. The default device is looked up at each
    // opening, so a changed default is used from the next one on.
    if (!m_output)
        m_output = [] { return QMediaDevices::defaultAudioOutput(); };
}

SoundTonePlayer::~SoundTonePlayer()
{
    Close();
}

void SoundTonePlayer::Beep(int hertz, int ms)
{
    if (!m_sink && !Open()) {
        if (m_bell)
            m_bell();
        return;
    }
    // Queued before the sink is started, so that its first pull finds data.
    m_source->Append(hertz, ms);
    // An output that ran dry stops pulling: start it on the queue again.
    if (m_sink->state() != QAudio::ActiveState) {
        m_sink->stop();
        if (!m_source->isOpen())
            m_source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        m_sink->start(m_source);
    }
    if (m_sink->error() == QAudio::OpenError) {
        Close();
        if (m_bell)
            m_bell();
    }
}

bool SoundTonePlayer::Open()
{
    const QAudioDevice device = m_output();
    if (device.isNull())
        return false;
    const QAudioFormat format = ModemSoundCard::ChooseFormat(device);
    m_source = new ToneSource(format, this);
    m_sink = new QAudioSink(device, format, this);
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_sink->error() == QAudio::OpenError && m_bell)
            m_bell();
        // Played out, or refused: the card is let go until the next tone. Not from
        // inside the sink's own signal.
        if (state != QAudio::ActiveState)
            QMetaObject::invokeMethod(this, &SoundTonePlayer::CloseWhenDone, Qt::QueuedConnection);
    });
    return true;
}

// Runs later from the event loop. Several calls may be waiting; those after a close find no sink
// and do nothing.
void SoundTonePlayer::CloseWhenDone()
{
    // A tone may have started the output again since.
    if (m_sink && m_sink->state() != QAudio::ActiveState)
        Close();
}

void SoundTonePlayer::Close()
{
    if (m_sink) {
        // Disconnected first, otherwise the stop below could report a state change and queue
        // another close.
        m_sink->disconnect(this);
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_source;
    m_source = nullptr;
}
