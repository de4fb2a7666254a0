#pragma once

#include "station/modem/Ita2CaseGuard.h"
#include "station/modem/ModemReceiver.h"
#include "station/modem/TonePairSearch.h"

#include <array>
#include <complex>
#include <deque>
#include <memory>
#include <vector>

// RTTY receiver, 45.45 baud, 170 Hz shift. The audio is mixed to baseband at the
// carrier last set (the centre between the tones) and decimated to 1000 Hz. Each tone
// has a filter matched to one bit (a bit-long average after moving the tone to zero).
// Two branches use them:
//  - detector and AFC, on the newest samples: the contrast between the tones tells a
//    signal from noise, and the turn of the filter output of whichever tone is on
//    measures the frequency error; the AFC's correction is a turn of the baseband;
//  - data, half a second behind, with the AFC's correction already applied: automatic
//    threshold correction (ATC) compares each tone with half its own level, so a faded
//    tone still decides right; the first character of a run is framed from the
//    mark-to-space edge of its start bit (which must be space, its stop bit mark),
//    the rest of the run by the run's timing, and the ITA2 case guard decides case
//    changes that rest on one uncertain bit.
class RttyReceiver : public ModemReceiver
{
public:
    // upperSideband: the rig is on USB, so mark is the higher audio tone.
    explicit RttyReceiver(bool upperSideband);
    ~RttyReceiver() override;

    void Process(const float* samples, int count) override;
    void Reset() override;
    void SetCarrier(double hertz) override;
    double Carrier() const override { return m_carrier; }
    void SetAfc(bool on, double afcWidth) override;
    bool SignalDetected() const override { return m_detected; }
    double SignalToNoise() const override;

    void SetAtc(bool on) { m_atc = on; }

private:
    struct Dsp;
    struct ToneFilters;
    using Complex = std::complex<float>;

    void ProcessBaseband(Complex z);
    void Detect(Complex mark, Complex space);
    float Decision(float mark, float space) const;
    float Soft(float decision) const;
    static float NoiseOf(float markPower, float spacePower);
    void Frame(float mark, float space);
    bool MarkIdleBefore(double startCentre, float startSpace) const;
    void ReadCharacter();
    void SampleBit(float mark, float space);
    void DeliverReleased(const std::vector<int>& released, double now);
    void MoveCarrier(double deltaHertz);
    void SearchTones();

    std::unique_ptr<Dsp> m_dsp;
    const bool m_upperSideband;
    double m_carrier = 1500.0;
    double m_anchor = 1500.0;   // where the mixer is; the AFC turns the baseband from there
    bool m_afc = true;
    double m_afcWidth = 100.0;
    bool m_atc = true;
    double m_detectorPhase = 0.0;
    double m_dataPhase = 0.0;
    std::vector<Complex> m_delay;
    int m_delayPos = 0;
    int m_delayFill = 0;
    std::vector<bool> m_detectedHistory;   // the detector's verdicts over the delay
    bool m_dataDetected = false;
    double m_sampleIndex = 0.0;

    // Detector and AFC.
    float m_contrast = 0.5f;    // mean |M - S| / (M + S) once a bit: 0.5 on noise
    bool m_detected = false;
    double m_nextLook = 0.0;
    float m_bitPower = 0.0f;    // both detector filters, summed over the current bit
    float m_bitContrast = 0.0f;
    int m_bitPowerSamples = 0;
    float m_detectorFloor = 0.0f;
    int m_strongBits = 0;       // bits in a row above the floor
    int m_weakBits = 0;         // bits in a row not above it
    int m_floorBits = 0;        // bits the floor has learned from
    bool m_contrastDetected = false;
    TonePairSearch m_search;
    int m_sinceSearch = 0;
    bool m_tonesDetected = false;
    int m_looksBelow = 0;

    // Data: levels for ATC, noise and signal for the read-out and the squelch.
    float m_markLevel = 0.0f;
    float m_spaceLevel = 0.0f;
    float m_signalPower = 0.0f;
    float m_noisePower = 0.0f;
    int m_noiseBits = 0;        // bits the noise estimate has learned from
    double m_nextNoiseLook = 0.0;
    float m_characterContrast = 0.0f;
    int m_presentBits = 0;
    float m_weakestBit = 0.0f;     // of the received tone, within the character
    float m_strongestBit = 0.0f;
    bool m_previousBitMark = true;
    bool m_startPresent = false;
    float m_startPower = 0.0f;     // of the space tone in the start bit
    float m_characterPower = 0.0f; // mean of the received tone over the character
    double m_lastCharacterTime = -1e9;   // seconds, of the last character that counted
    bool m_idleSeen = false;             // the run's timing found mark where a start was due

    // Framing.
    enum class Framing { Hunt, Receive };
    Framing m_framing = Framing::Hunt;
    double m_startCentre = 0.0;   // where the start bit fills the bit filter
    // Where the next start bit is due when characters come back to back; 0 when none
    // is due.
    double m_nextStart = 0.0;
    double m_period = 7.5 * 1000.0 / 45.45;   // samples from one start to the next in a run
    int m_periodCount = 1;
    double m_lastStart = 0.0;                  // of the last whole character; 0 when none
    bool m_flywheel = false;      // the character being received was placed by it
    bool m_startChecked = false;
    double m_edgeAt = 0.0;         // the last mark-to-space change
    int m_edgeRun = -1;            // samples on space since it, -1 when none is pending
    std::vector<float> m_markRing;  // bit filter magnitudes of the last samples
    std::vector<float> m_spaceRing;
    int m_bitNumber = 0;
    quint8 m_code = 0;
    float m_previousDecision = 1.0f;
    int m_weakBit = 0;             // the least certain data bit of the character
    float m_weakCertainty = 0.0f;
    Ita2CaseGuard m_caseGuard;
    // What the squelch made of the characters the case guard still holds.
    struct Undelivered
    {
        bool good;
        bool plausible;
    };
    std::deque<Undelivered> m_undelivered;
};
