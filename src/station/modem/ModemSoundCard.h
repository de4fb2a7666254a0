#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

class QAudioSink;
class QAudioSource;
class QIODevice;
class QTimer;
class PttLine;
class SoundCardModem;

// Connects a SoundCardModem to the sound card (Qt Multimedia) and the PTT (a serial
// line, or the radio's CAT PTT). It
// follows the modem: opens the card while the modem is active, reopens it when the
// sound id changes, keys PTT and feeds the output while the modem transmits, and
// releases PTT only once the card has played the last sample. Audio moves in push
// mode on the thread the object lives on (the main thread), in blocks of 20 ms; the
// modem's receive and transmit buffer counts set how many blocks the card queues.
// Errors (no card, PTT port busy) are reported in Spanish through ErrorOccurred;
// the modem carries on without what failed.
class ModemSoundCard : public QObject
{
    Q_OBJECT

public:
    static constexpr int BlockMilliseconds = 20;   // one block of the card's buffers

    // Mono 16-bit at 8000 Hz when the card takes it, otherwise the card's own format
    // (as 16-bit or float samples).
    static QAudioFormat ChooseFormat(const QAudioDevice& device);

    explicit ModemSoundCard(SoundCardModem* modem, QObject* parent = nullptr);
    ~ModemSoundCard() override;

    // Off: the sound card is left closed (window tests drive the modem's audio
    // themselves); PTT still follows the settings.
    void SetAudioAllowed(bool allowed);

    // The radio's CAT PTT, used while the modem's PTT port is "CAT": keys (true) or
    // releases the transmitter; false with a Spanish reason when there is no radio to key.
    using CatPtt = std::function<bool(bool on, QString* error)>;
    void SetCatPtt(CatPtt ptt);
    // Opens the PTT the settings name, released unless transmitting; also when what
    // stands behind CAT PTT has changed.
    void ApplyPtt();

signals:
    void ErrorOccurred(const QString& message);

private:
    void OnActiveChanged(bool active);
    void OnTransmitChanged(bool transmitting);
    void OpenAudio();
    void CloseAudio();
    void KeyPtt(bool keyed);
    void ReadInput();
    void FeedOutput();

    SoundCardModem* m_modem;
    std::unique_ptr<PttLine> m_ptt;
    CatPtt m_catPtt;
    bool m_cat = false;        // PTT through the radio's CAT, not a serial line
    bool m_catKeyed = false;
    QAudioSource* m_source = nullptr;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_input = nullptr;
    QIODevice* m_output = nullptr;
    QAudioFormat m_inputFormat;
    QAudioFormat m_outputFormat;
    QTimer* m_outputTimer = nullptr;
    bool m_audioAllowed = true;
    bool m_draining = false;   // the transmission ended; waiting for the card to play it
    std::vector<float> m_samples;
};
