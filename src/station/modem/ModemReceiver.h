#pragma once

#include <QtGlobal>

#include <deque>
#include <functional>

// The receiving half of a mode. It is fed mono audio at InputRate and reports each
// decoded character through the character callback, only while it detects a signal
// (the squelch), so noise prints nothing.
class ModemReceiver
{
public:
    static constexpr double InputRate = 8000.0;   // Hz

    using CharacterReceived = std::function<void(quint8)>;

    virtual ~ModemReceiver() = default;

    void SetCharacterReceived(CharacterReceived received) { m_received = std::move(received); }

    // Audio samples at InputRate, nominally -1..1 (louder input is clipped by nothing
    // and handled the same).
    virtual void Process(const float* samples, int count) = 0;

    // Forgets the signal: timing, AFC lock, detector, partial characters.
    virtual void Reset() = 0;

    // Carrier (PSK31) or centre between the tones (RTTY) in Hz. Setting it also sets
    // the point the AFC stays around.
    virtual void SetCarrier(double hertz) = 0;
    // The carrier now, moved by the AFC.
    virtual double Carrier() const = 0;

    // While on, and only while a signal is detected, the AFC pulls the carrier onto
    // the signal, at most afcWidth / 2 Hz away from the carrier last set.
    virtual void SetAfc(bool on, double afcWidth) = 0;

    virtual bool SignalDetected() const = 0;

    // Estimated signal-to-noise ratio of the received signal in a 3 kHz bandwidth, dB;
    // meaningful while a signal is detected.
    virtual double SignalToNoise() const = 0;

protected:
    // The squelch. A detector needs some time to be sure of a signal, time in which
    // its first characters have already been decoded; characters that looked good
    // (plausible) are therefore held for holdSeconds and delivered after all when the
    // signal is detected within that time. time in seconds of received audio.
    void Deliver(quint8 byte, bool detected, bool plausible, double time);
    // Called when the detector turns on.
    void ReleaseHeld(double time);
    void ClearHeld() { m_held.clear(); }
    void SetHoldTime(double seconds) { m_holdSeconds = seconds; }

private:
    struct Held
    {
        double time;
        quint8 byte;
    };
    void DropOld(double time);

    CharacterReceived m_received;
    std::deque<Held> m_held;
    double m_holdSeconds = 1.0;
};
