#pragma once

#include "station/TonePlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QIODevice>
#include <QObject>

#include <deque>
#include <functional>

class QAudioSink;

// The queued tones as audio of one format, read by the sound output as it plays:
// sines with 5 ms rises and falls (no clicks), back to back, at 0.4 of full scale.
// Int16 and Float samples, any rate and channel count (every channel the same).
class ToneSource final : public QIODevice
{
    Q_OBJECT

public:
    explicit ToneSource(const QAudioFormat& format, QObject* parent = nullptr);

    // Clamped to 20..20000 Hz and 1..2000 ms.
    void Append(int hertz, int ms);
    bool Finished() const { return m_tones.empty(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Tone
    {
        double hertz;
        qint64 frames;
        qint64 done = 0;
    };

    QAudioFormat m_format;
    std::deque<Tone> m_tones;
};

// Plays the tones through the default sound output with Qt Multimedia, on the thread
// it lives on; the card is opened on the first tone and closed when the queue has
// played. With no output device, or one that does not open, each tone rings the bell
// instead (whatever its pitch). Nothing is opened before the first Beep.
class SoundTonePlayer final : public QObject, public ITonePlayer
{
    Q_OBJECT

public:
    using OutputChooser = std::function<QAudioDevice()>;

    // bell: the stand-in for a tone; output: the device to play on (the default output
    // unless a test names another, or none).
    explicit SoundTonePlayer(std::function<void()> bell, OutputChooser output = {}, QObject* parent = nullptr);
    ~SoundTonePlayer() override;

    void Beep(int hertz, int ms) override;

private:
    bool Open();
    void CloseWhenDone();
    void Close();

    std::function<void()> m_bell;
    OutputChooser m_output;
    QAudioSink* m_sink = nullptr;
    ToneSource* m_source = nullptr;
};
