#pragma once

#include "station/modem/ModemReceiver.h"

#include <array>
#include <complex>
#include <memory>
#include <vector>

// BPSK31 receiver. The audio is mixed to baseband at the carrier and decimated to 500
// Hz (16 samples a symbol). Two branches follow:
//  - carrier detection and AFC: the squared baseband signal (squaring removes the BPSK
//    modulation) carries a line at twice the frequency error; a 1 s FFT of it both
//    detects the signal (line against the noise around it) and measures the error,
//    to a fraction of a hertz, within +-20 Hz of the carrier;
//  - data: a filter matched to the raised-cosine symbol, symbol timing from the
//    energy of the matched filter output at each of the 16 sample phases, a
//    decision-directed phase-locked loop (for the coherence and S/N read-outs),
//    decisions against a line fitted to the path's gain over the last symbols (which
//    follows a fading path through its phase swings) and differential decoding of
//    them, then Varicode.
// Characters are delivered while the signal is detected and the symbols are coherent.
class Psk31Receiver : public ModemReceiver
{
public:
    Psk31Receiver();
    ~Psk31Receiver() override;

    void Process(const float* samples, int count) override;
    void Reset() override;
    void SetCarrier(double hertz) override;
    double Carrier() const override { return m_carrier; }
    void SetAfc(bool on, double afcWidth) override;
    bool SignalDetected() const override;
    double SignalToNoise() const override;

    // Carrier detector threshold: the squared-carrier line must stand this many dB
    // above the noise around it (default 12).
    void SetDetectionThreshold(double decibels) { m_detectOn = decibels; }

private:
    struct Dsp;
    using Complex = std::complex<float>;

    void ProcessBaseband(Complex z);
    void RunCarrierDetector();
    void MoveCarrier(double deltaHertz);
    void DecideSymbol(Complex y);
    bool FitDecision(Complex newest, int window);
    void DecodeBit(bool bit);
    double Now() const;
    bool DataDetected() const;

    std::unique_ptr<Dsp> m_dsp;

    double m_carrier = 1000.0;
    double m_anchor = 1000.0;   // carrier last set; the AFC stays around it
    bool m_afc = true;
    double m_afcWidth = 100.0;
    double m_detectOn = 12.0;

    // Carrier detector.
    std::vector<Complex> m_squared;   // ring of squared baseband samples
    int m_squaredPos = 0;
    int m_squaredFill = 0;
    int m_sinceDetector = 0;
    bool m_carrierDetected = false;
    int m_framesBelow = 0;

    double m_detectorPhase = 0.0;   // AFC turns, radians
    double m_dataPhase = 0.0;
    std::vector<Complex> m_delay;   // the data branch's delay line
    int m_delayPos = 0;
    std::vector<bool> m_detectedHistory;   // the detector's verdicts over the delay
    bool m_dataDetected = false;
    Complex m_previousSymbol;

    // Symbol timing.
    std::array<float, 16> m_phaseEnergy{};
    qint64 m_sampleIndex = 0;
    qint64 m_lastSymbol = -100;
    int m_samplePhase = 0;
    int m_acquiringSymbols = 0;   // symbols left of quicker timing after a signal appears

    // Phase tracking and decisions.
    double m_theta = 0.0;   // phase reference, radians
    double m_omega = 0.0;   // its drift, radians per symbol
    float m_previousDecision = 1.0f;
    float m_quality = 0.0f;   // mean cos(2 x phase error): 1 coherent, 0 noise
    float m_characterQuality = 0.0f;   // lowest quality since the character began
    bool m_characterPresent = false;   // the carrier was there all along
    bool m_separatorGood = false;      // the "00" before it was heard on the carrier
    bool m_inRun = false;              // characters are coming in
    float m_recentEnergy = 0.0f;
    float m_noiseFloor = 0.0f;   // symbol energy of the noise
    float m_signalLevel = 0.0f;  // symbol energy of the signal
    bool m_present = false;
    Complex m_pending;                 // the symbol awaiting its decision
    // The path's gain over the last symbols, for decisions against a line fitted to it.
    static constexpr int FitLength = 24;
    std::array<Complex, FitLength> m_fitY{};   // matched filter outputs, oldest first
    std::array<float, FitLength> m_fitS{};     // what each carried: its symbol and overlap
    int m_fitFill = 0;
    Complex m_fitTurn;                         // mean turn of the gain from symbol to symbol
    float m_fitPower = 0.0f;                   // what it would be were the turn steady
    Complex m_rawPending;                      // the pending symbol, not turned by the loop
    float m_fitDecision = 1.0f;                // of the symbol decided last
    float m_fitGuess = 1.0f;                   // first guess at the pending symbol
    float m_meanLevel = 0.0f;          // slow symbol energy of the signal heard
    qint64 m_floorFrom = 0;            // sample index from which the noise floor may start
    float m_amplitude = 0.0f;          // of a symbol at the matched filter output
    float m_noisePower = 1.0f;

    // Varicode.
    quint32 m_code = 0;
    int m_codeLength = 0;
    int m_zeros = 0;
    bool m_overflow = false;
    bool m_spaceHeld = false;   // a space decoded, waiting for a character after it
    bool m_spaceGood = false;
    bool m_wasDetected = false;
    int m_ones = 0;             // ones in a row
    bool m_postamble = false;   // the sender's closing carrier heard: wait for its next preamble
};
