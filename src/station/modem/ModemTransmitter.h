#pragma once

#include <QtGlobal>

#include <functional>

// The sending half of a mode: turns characters into audio samples at any sample rate.
// Characters are pulled one at a time through the character source when the previous
// one has been modulated, so text typed during a transmission goes out without delay.
class ModemTransmitter
{
public:
    // What the character source answers besides a byte 0..255.
    static constexpr int NoCharacter = -1;   // nothing yet: send idle and ask again
    static constexpr int EndOfText = -2;     // nothing more: send the postamble and end

    using CharacterSource = std::function<int()>;
    // Called when a character starts going out (its echo).
    using CharacterSent = std::function<void(quint8)>;

    // sampleRate in Hz, 8000..192000.
    explicit ModemTransmitter(double sampleRate);
    virtual ~ModemTransmitter();
    ModemTransmitter(const ModemTransmitter&) = delete;
    ModemTransmitter& operator=(const ModemTransmitter&) = delete;

    void SetCharacterSource(CharacterSource source) { m_source = std::move(source); }
    void SetCharacterSent(CharacterSent sent) { m_sent = std::move(sent); }

    // Audio carrier (PSK31) or centre between the tones (RTTY), Hz. Takes effect at once.
    void SetCarrier(double hertz) { m_carrier = hertz; }
    double Carrier() const { return m_carrier; }

    // Peak amplitude of the samples, 0..1 (default 0.5).
    void SetAmplitude(float amplitude) { m_amplitude = amplitude; }

    // Writes up to count samples in -1..1 and returns how many it wrote: fewer than
    // count only once the transmission has ended.
    virtual int Generate(float* out, int count) = 0;
    virtual bool Finished() const = 0;

protected:
    int NextCharacter() const { return m_source ? m_source() : EndOfText; }
    void Sent(quint8 byte) const
    {
        if (m_sent)
            m_sent(byte);
    }

    const double m_sampleRate;
    double m_carrier = 1000.0;
    float m_amplitude = 0.5f;
    double m_phase = 0.0;   // carrier phase, radians

private:
    CharacterSource m_source;
    CharacterSent m_sent;
};
