#pragma once

#include "station/modem/Ita2Decoder.h"
#include "station/modem/ModemReceiver.h"

#include <array>
#include <complex>
#include <memory>

// RTTY receiver, 45.45 baud, 170 Hz shift. The audio is mixed to baseband at the
// centre between the tones and decimated to 1000 Hz; each tone then has its own
// filter matched to one bit (a bit-long average after moving the tone to zero), whose
// magnitudes are compared. Automatic threshold correction (ATC) tracks the level of
// each tone apart, so a faded tone still decides right. Characters are framed from
// the mark-to-space edge of the start bit; the start bit must be space and the stop
// bit mark, or the character is dropped. The AFC measures the turn of the filter
// output of the tone being received.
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
    using Complex = std::complex<float>;

    void ProcessBaseband(Complex z);
    float Decision(float mark, float space) const;
    void SampleBit(float mark, float space);
    void MeasureBit(bool isMark, float mark, float space);
    void MoveCarrier(double deltaHertz);

    std::unique_ptr<Dsp> m_dsp;
    const bool m_upperSideband;
    double m_carrier = 1500.0;
    double m_anchor = 1500.0;
    bool m_afc = true;
    double m_afcWidth = 100.0;
    bool m_atc = true;

    // Tone filter outputs of the last samples, for the AFC.
    static constexpr int History = 32;
    std::array<Complex, History> m_markHistory{};
    std::array<Complex, History> m_spaceHistory{};
    int m_historyPos = 0;

    // Levels for ATC and the detector.
    float m_markLevel = 0.0f;
    float m_spaceLevel = 0.0f;
    float m_contrast = 0.5f;    // mean |M - S| / (M + S) at bit centres: 0.5 on noise
    float m_characterContrast = 0.0f;
    float m_signalPower = 0.0f;
    float m_noisePower = 1e-9f;
    bool m_detected = false;
    double m_nextLook = 0.0;    // free-running bit clock for the detector
    Complex m_markTurn;         // mean turn of each tone per sample, for the AFC
    Complex m_spaceTurn;

    // Framing.
    enum class Framing { Hunt, Receive };
    Framing m_framing = Framing::Hunt;
    double m_sampleIndex = 0.0;
    double m_nextBitAt = 0.0;
    int m_bitNumber = 0;
    quint8 m_code = 0;
    float m_previousDecision = 1.0f;
    Ita2Decoder m_decoder;
};
