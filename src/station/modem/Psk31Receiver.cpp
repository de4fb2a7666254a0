#include "station/modem/Psk31Receiver.h"

#include "station/modem/MixerDecimator.h"
#include "station/modem/Varicode.h"

#include <complex>
#include <liquid/liquid.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double BasebandRate = 500.0;          // Hz
constexpr int SamplesPerSymbol = 16;
constexpr int DetectorSize = 512;               // about 1 s
constexpr int DetectorHop = 64;                 // 8 looks a second
constexpr double SearchHalfWidth = 20.0;        // Hz of carrier error the detector looks at
// ... once it has a signal: drift is slow, and a wider search lets products of the
// signal with a strong neighbour walk the AFC onto the neighbour.
constexpr double LockedHalfWidth = 3.0;
// The detector's filter passes a signal up to SearchHalfWidth off (its reversals reach
// 36 Hz) and stops a neighbour 50 Hz away, whose products with the wanted signal in the
// squared baseband would otherwise bury the line.
constexpr double DetectorCutoff = 30.0;         // Hz, 6 dB down
constexpr unsigned DetectorTaps = 121;
// Hz (of the squared signal) around the line the noise is measured in: the detector
// filter makes the squared noise fall away from zero, so it is measured near the line.
constexpr double NoiseHalfWidth = 16.0;
constexpr double DetectOffMargin = 3.0;         // dB of hysteresis
constexpr int FramesToDrop = 3;
constexpr double AfcGain = 0.7;
constexpr int DataDelay = 384;                  // samples the data branch runs behind the detector
constexpr float QualityOn = 0.15f;
// A character counts when the coherence stayed above a threshold from the separator
// before it to the one after it: a strict one for the first character of a run (where
// noise turns into a signal), a lenient one once characters are coming in.
constexpr float QualityStart = 0.25f;
constexpr float QualityRun = 0.1f;
// The carrier is present while the energy of the last symbols stays this far above the
// noise floor. The floor follows the energy only while nothing is present: creeping
// under a long transmission, it would end up near the signal and cut it off.
constexpr float PresenceRatio = 1.5f;
constexpr float PresenceFastAlpha = 1.0f / 2.0f;
// ... and above this share of the level of the signal heard, so that the end of a
// strong signal is noticed within two symbols; the level sinks back to the floor
// when nothing is present. A fading signal spends a fifth of its time 6 dB under its
// mean: the share is far below that (-17 dB) so that fades do not cut characters.
constexpr float PresenceShare = 0.02f;
// Within a run a strong signal counts as present down to this many times the floor
// (under the share): at +12 dB in 3 kHz its decisions hold 25 dB into a fade.
constexpr float PresenceInFade = 8.0f;
constexpr float LevelAlpha = 1.0f / 16.0f;
constexpr float LevelFade = 0.9f;
constexpr float FloorAlpha = 1.0f / 32.0f;
constexpr float QualityAlpha = 1.0f / 8.0f;
// The energy at each sample phase is averaged over about 32 symbols (shorter, noise
// moves the timing at low S/N), over fewer while a signal just found settles.
constexpr float TimingAlpha = 1.0f / 32.0f;
constexpr float TimingAcquireAlpha = 1.0f / 16.0f;
constexpr int TimingAcquireSymbols = 32;
constexpr float TimingJump = 2.0f;
constexpr float SnrAlpha = 1.0f / 32.0f;
// Quick enough to follow fading: the overlap taken out of a symbol scales with it.
constexpr float AmplitudeAlpha = 1.0f / 4.0f;
// Symbols are decided against the path's gain fitted over the last symbols (the phase
// loop cannot follow the phase of a fading path, 0.5-1 Hz of Doppler spread): over
// FitLength of them (0.77 s), which averages the noise as well as the loop did, or
// for a strong signal (symbol energy this many times the noise floor, about -4 dB in
// 3 kHz) over StrongFitWindow (0.19 s), where the gain is nearly straight at 1 Hz of
// spread (8 lose a third more on "poor" paths).
constexpr float StrongRatio = 100.0f;
constexpr int StrongFitWindow = 6;
// The mean turn of the path's gain from one symbol to the next, averaged over about 30
// symbols, up to 0.5 rad (2.5 Hz): decisions that are all wrong every other symbol
// would agree with a turn of half a circle and keep it.
constexpr float TurnAlpha = 0.03f;
constexpr float MaximumTurn = 0.5f;
constexpr float MeanLevelAlpha = 1.0f / 64.0f;
// Ones in a row that only a closing carrier gives (the longest code has 12 bits), and
// the reversals in a row that begin a transmission.
constexpr int PostambleOnes = 20;
constexpr int PreambleZeros = 8;
// Autocorrelation of the symbol pulse one symbol apart, against its energy.
constexpr float IsiRatio = 1.0f / 6.0f;
// Loop of the phase reference, per symbol: natural frequency 0.05 rad, damping 0.707.
constexpr double LoopA = 2.0 * 0.707 * 0.05;
constexpr double LoopB = 0.05 * 0.05;
constexpr double MaximumDrift = 0.3;   // rad per symbol, 1.5 Hz: the AFC takes the rest
// Calibrates the symbol S/N into a 3 kHz bandwidth (measured against known AWGN).
constexpr double SnrOffset = -10.0 * 1.9823 - 3.0;

std::vector<float> Kaiser(unsigned taps, double cutoff)
{
    std::vector<float> h(taps);
    liquid_firdes_kaiser(taps, float(cutoff), 60.0f, 0.0f, h.data());
    float sum = 0.0f;
    for (float v : h)
        sum += v;
    for (float& v : h)
        v /= sum;
    return h;
}

} // namespace

struct Psk31Receiver::Dsp
{
    // 8000 -> 1000 -> 500 Hz.
    MixerDecimator mixer{Psk31Receiver::InputRate, {{8, 97, 160.0}, {2, 31, 100.0}}};
    std::vector<Complex> baseband;
    firfilt_crcf detectorFilter = nullptr;
    firfilt_crcf matched = nullptr;
    std::vector<float> window;
    fftwf_complex* fftIn = nullptr;
    fftwf_complex* fftOut = nullptr;
    fftwf_plan plan = nullptr;

    Dsp()
    {
        std::vector<float> hd = Kaiser(DetectorTaps, DetectorCutoff / BasebandRate);
        detectorFilter = firfilt_crcf_create(hd.data(), unsigned(hd.size()));
        // Matched to the symbol: a raised cosine two symbols long.
        std::vector<float> hm(2 * SamplesPerSymbol);
        for (int k = 0; k < int(hm.size()); ++k)
            hm[k] = float(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * (k + 0.5) / hm.size())) / SamplesPerSymbol);
        matched = firfilt_crcf_create(hm.data(), unsigned(hm.size()));
        window.resize(DetectorSize);
        for (int i = 0; i < DetectorSize; ++i)
            window[i] = float(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * i / DetectorSize)));
        fftIn = fftwf_alloc_complex(DetectorSize);
        fftOut = fftwf_alloc_complex(DetectorSize);
        plan = fftwf_plan_dft_1d(DetectorSize, fftIn, fftOut, FFTW_FORWARD, FFTW_ESTIMATE);
    }

    ~Dsp()
    {
        fftwf_destroy_plan(plan);
        fftwf_free(fftIn);
        fftwf_free(fftOut);
        firfilt_crcf_destroy(matched);
        firfilt_crcf_destroy(detectorFilter);
    }

    void Reset()
    {
        mixer.Reset();
        firfilt_crcf_reset(detectorFilter);
        firfilt_crcf_reset(matched);
    }
};

Psk31Receiver::Psk31Receiver()
    : m_dsp(std::make_unique<Dsp>())
    , m_squared(DetectorSize)
    , m_delay(DataDelay)
    , m_detectedHistory(DataDelay, false)
    , m_floorFrom(DataDelay + 4 * SamplesPerSymbol)
{
    SetCarrier(m_carrier);
}

Psk31Receiver::~Psk31Receiver() = default;

void Psk31Receiver::Reset()
{
    m_dsp->Reset();
    std::fill(m_squared.begin(), m_squared.end(), Complex());
    std::fill(m_delay.begin(), m_delay.end(), Complex());
    std::fill(m_detectedHistory.begin(), m_detectedHistory.end(), false);
    m_dataDetected = false;
    m_previousSymbol = Complex();
    m_squaredPos = 0;
    m_squaredFill = 0;
    m_sinceDetector = 0;
    m_carrierDetected = false;
    m_framesBelow = 0;
    m_phaseEnergy.fill(0.0f);
    m_acquiringSymbols = 0;
    m_lastSymbol = m_sampleIndex - 100;
    m_floorFrom = m_sampleIndex + DataDelay + 4 * SamplesPerSymbol;
    m_meanLevel = 0.0f;
    m_fitY.fill(Complex());
    m_fitS.fill(0.0f);
    m_fitFill = 0;
    m_fitTurn = Complex();
    m_fitPower = 0.0f;
    m_rawPending = Complex();
    m_fitDecision = 1.0f;
    m_fitGuess = 1.0f;
    m_theta = 0.0;
    m_omega = 0.0;
    m_quality = 0.0f;
    m_characterQuality = 0.0f;
    m_characterPresent = false;
    m_separatorGood = false;
    m_inRun = false;
    m_recentEnergy = 0.0f;
    m_noiseFloor = 0.0f;
    m_signalLevel = 0.0f;
    m_present = false;
    m_pending = Complex();
    m_amplitude = 0.0f;
    m_code = 0;
    m_codeLength = 0;
    m_zeros = 0;
    m_overflow = false;
    m_spaceHeld = false;
    m_wasDetected = false;
    m_ones = 0;
    m_postamble = false;
    ClearHeld();
}

double Psk31Receiver::Now() const
{
    return double(m_sampleIndex) / BasebandRate;
}

void Psk31Receiver::SetCarrier(double hertz)
{
    m_carrier = hertz;
    m_anchor = hertz;
    m_dsp->mixer.SetFrequency(hertz);
    m_detectorPhase = 0.0;
    m_dataPhase = 0.0;
}

void Psk31Receiver::SetAfc(bool on, double afcWidth)
{
    m_afc = on;
    m_afcWidth = std::max(0.0, afcWidth);
}

bool Psk31Receiver::SignalDetected() const
{
    return m_carrierDetected && m_quality > QualityOn;
}

bool Psk31Receiver::DataDetected() const
{
    return m_dataDetected && m_quality > QualityOn;
}

double Psk31Receiver::SignalToNoise() const
{
    const double ratio = double(m_amplitude) * m_amplitude / std::max(1e-12f, m_noisePower);
    return 10.0 * std::log10(std::max(ratio, 1e-6)) + SnrOffset;
}

void Psk31Receiver::Process(const float* samples, int count)
{
    std::vector<Complex>& baseband = m_dsp->baseband;
    baseband.clear();
    m_dsp->mixer.Process(samples, count, baseband);
    for (Complex z : baseband)
        ProcessBaseband(z);
}

void Psk31Receiver::ProcessBaseband(Complex z)
{
    Dsp& dsp = *m_dsp;
    // The mixer stays on the carrier last set; the AFC's correction is a turn at 500 Hz,
    // applied at once to the detector and, DataDelay samples later, to the data: the
    // data branch decodes the start of a signal with the AFC already pulled in.
    const double step = 2.0 * std::numbers::pi * (m_carrier - m_anchor) / BasebandRate;

    m_detectorPhase = std::remainder(m_detectorPhase + step, 2.0 * std::numbers::pi);
    const Complex detectorTurn(float(std::cos(m_detectorPhase)), float(-std::sin(m_detectorPhase)));
    firfilt_crcf_push(dsp.detectorFilter, z * detectorTurn);
    Complex narrow;
    firfilt_crcf_execute(dsp.detectorFilter, &narrow);
    m_squared[m_squaredPos] = narrow * narrow;
    m_squaredPos = (m_squaredPos + 1) % DetectorSize;
    m_squaredFill = std::min(m_squaredFill + 1, DetectorSize);
    if (++m_sinceDetector >= DetectorHop) {
        m_sinceDetector = 0;
        RunCarrierDetector();
    }

    // The data branch counts the carrier as detected from when the detector (ahead of
    // it) found it until the data has passed the moment the detector lost it.
    m_dataDetected = m_carrierDetected || m_detectedHistory[size_t(m_delayPos)];
    m_detectedHistory[size_t(m_delayPos)] = m_carrierDetected;
    m_delay[m_delayPos] = z;
    m_delayPos = (m_delayPos + 1) % DataDelay;
    const Complex delayed = m_delay[m_delayPos];
    m_dataPhase = std::remainder(m_dataPhase + step, 2.0 * std::numbers::pi);
    const Complex dataTurn(float(std::cos(m_dataPhase)), float(-std::sin(m_dataPhase)));
    firfilt_crcf_push(dsp.matched, delayed * dataTurn);
    Complex y;
    firfilt_crcf_execute(dsp.matched, &y);

    const int phase = int(m_sampleIndex % SamplesPerSymbol);
    float& energy = m_phaseEnergy[phase];
    energy += (m_acquiringSymbols > 0 ? TimingAcquireAlpha : TimingAlpha) * (std::norm(y) - energy);
    if (phase == m_samplePhase && m_sampleIndex - m_lastSymbol >= SamplesPerSymbol / 2) {
        m_lastSymbol = m_sampleIndex;
        DecideSymbol(y);
        // Follow the phase of largest energy, one sample per symbol at most; a phase
        // far better than ours (a new signal) is taken at once.
        const int best = int(std::max_element(m_phaseEnergy.begin(), m_phaseEnergy.end()) - m_phaseEnergy.begin());
        if (best != m_samplePhase && m_phaseEnergy[best] > TimingJump * m_phaseEnergy[m_samplePhase]) {
            m_samplePhase = best;
            // The bits around a jump are not to be trusted: wait for a new separator.
            m_separatorGood = false;
            m_inRun = false;
        } else if (best != m_samplePhase && m_phaseEnergy[best] > 1.05f * m_phaseEnergy[m_samplePhase]) {
            const int ahead = (best - m_samplePhase + SamplesPerSymbol) % SamplesPerSymbol;
            m_samplePhase = (m_samplePhase + (ahead <= SamplesPerSymbol / 2 ? 1 : SamplesPerSymbol - 1)) % SamplesPerSymbol;
        }
    }
    ++m_sampleIndex;
}

void Psk31Receiver::RunCarrierDetector()
{
    if (m_squaredFill < DetectorSize / 4)
        return;
    Dsp& dsp = *m_dsp;
    for (int i = 0; i < DetectorSize; ++i) {
        const Complex v = m_squared[(m_squaredPos + i) % DetectorSize] * dsp.window[i];
        dsp.fftIn[i][0] = v.real();
        dsp.fftIn[i][1] = v.imag();
    }
    fftwf_execute(dsp.plan);
    auto power = [&](int bin) {
        const int k = (bin + DetectorSize) % DetectorSize;
        return double(dsp.fftOut[k][0]) * dsp.fftOut[k][0] + double(dsp.fftOut[k][1]) * dsp.fftOut[k][1];
    };
    const double binWidth = BasebandRate / DetectorSize;   // of the squared signal: twice the error
    const int search = int(2.0 * (m_carrierDetected ? LockedHalfWidth : SearchHalfWidth) / binWidth);
    const int noise = int(NoiseHalfWidth / binWidth);
    int peak = 0;
    for (int bin = -search; bin <= search; ++bin) {
        if (power(bin) > power(peak))
            peak = bin;
    }
    double noiseSum = 0.0;
    int noiseBins = 0;
    for (int bin = peak - noise; bin <= peak + noise; ++bin) {
        if (std::abs(bin - peak) > 3) {
            noiseSum += power(bin);
            ++noiseBins;
        }
    }
    const double noiseMean = std::max(noiseSum / std::max(1, noiseBins), 1e-30);
    const double ratio = 10.0 * std::log10(std::max(power(peak), 1e-30) / noiseMean);

    if (ratio >= m_detectOn) {
        m_carrierDetected = true;
        m_framesBelow = 0;
    } else if (ratio < m_detectOn - DetectOffMargin && ++m_framesBelow >= FramesToDrop) {
        m_carrierDetected = false;
    }
    if (!m_carrierDetected || !m_afc || ratio < m_detectOn)
        return;

    // Parabolic interpolation of the line on a log scale.
    const double left = std::log(std::max(power(peak - 1), 1e-30));
    const double centre = std::log(std::max(power(peak), 1e-30));
    const double right = std::log(std::max(power(peak + 1), 1e-30));
    const double denominator = left - 2.0 * centre + right;
    const double fraction = denominator < 0.0 ? std::clamp(0.5 * (left - right) / denominator, -0.5, 0.5) : 0.0;
    const double error = 0.5 * (peak + fraction) * binWidth;
    if (std::abs(error) > 0.05)
        MoveCarrier(AfcGain * error);
}

void Psk31Receiver::MoveCarrier(double deltaHertz)
{
    const double limit = 0.5 * m_afcWidth;
    const double target = std::clamp(m_carrier + deltaHertz, m_anchor - limit, m_anchor + limit);
    deltaHertz = target - m_carrier;
    if (deltaHertz == 0.0)
        return;
    m_carrier = target;
    // The squared samples already held would show the old error: turn them as if the
    // carrier had always been where it is now, so that the next look is not biased.
    for (int age = 1; age <= DetectorSize; ++age) {
        const int index = (m_squaredPos - age + DetectorSize) % DetectorSize;
        const double angle = 2.0 * 2.0 * std::numbers::pi * deltaHertz * age / BasebandRate;
        m_squared[index] *= Complex(float(std::cos(angle)), float(std::sin(angle)));
    }
    // The loop only follows what the AFC leaves; after a real step it starts afresh.
    if (std::abs(deltaHertz) > 1.0)
        m_omega = 0.0;
}

void Psk31Receiver::DecideSymbol(Complex y)
{
    // Coherence from one symbol to the next, which the loop cannot fake on noise.
    const Complex turn = y * std::conj(m_previousSymbol);
    m_previousSymbol = y;
    const float turnPower = std::norm(turn);
    if (turnPower > 0.0f)
        m_quality += QualityAlpha * ((turn.real() * turn.real() - turn.imag() * turn.imag()) / turnPower - m_quality);

    // Neighbouring symbols overlap: the matched filter output of a symbol holds
    // IsiRatio of each neighbour. The previous decision and a first guess at the next
    // symbol take that out, so each decision is made one symbol late.
    const Complex current = y * Complex(float(std::cos(m_theta)), float(-std::sin(m_theta)));
    const float guess = current.real() >= 0.0f ? 1.0f : -1.0f;
    const Complex z = m_pending - IsiRatio * m_amplitude * (m_previousDecision + guess);
    m_pending = current;

    const float decision = z.real() >= 0.0f ? 1.0f : -1.0f;
    const double error = std::atan2(double(z.imag()) * decision, double(z.real()) * decision);
    m_theta = std::remainder(m_theta + LoopA * error + m_omega, 2.0 * std::numbers::pi);
    m_omega = std::clamp(m_omega + LoopB * error, -MaximumDrift, MaximumDrift);
    m_amplitude += AmplitudeAlpha * (std::abs(z.real()) - m_amplitude);
    if (DataDetected())
        m_noisePower += SnrAlpha * (z.imag() * z.imag() - m_noisePower);

    const float energy = std::norm(y);
    m_recentEnergy += PresenceFastAlpha * (energy - m_recentEnergy);
    // The floor starts from noise that has passed the delay line and the filters: from
    // their silent start it would be near zero and call anything present.
    if (m_noiseFloor <= 0.0f && m_sampleIndex >= m_floorFrom)
        m_noiseFloor = energy;
    const float shareLevel = PresenceShare * m_signalLevel;
    const bool wasPresent = m_present;
    m_present = m_recentEnergy > PresenceRatio * m_noiseFloor
                && m_recentEnergy > (m_inRun ? std::min(shareLevel, PresenceInFade * m_noiseFloor) : shareLevel);
    if (m_present && !wasPresent) {
        // The gain's turn is the new signal's, not what was there before it.
        m_fitTurn = Complex();
        m_fitPower = 0.0f;
    }
    if (!m_present)
        m_noiseFloor += FloorAlpha * (energy - m_noiseFloor);
    if (m_present)
        m_signalLevel += LevelAlpha * (energy - m_signalLevel);
    else
        m_signalLevel = m_noiseFloor + LevelFade * (m_signalLevel - m_noiseFloor);

    if (m_present)
        m_meanLevel += MeanLevelAlpha * (energy - m_meanLevel);
    else
        m_meanLevel = m_noiseFloor + LevelFade * (m_meanLevel - m_noiseFloor);
    const bool strong = m_meanLevel > StrongRatio * m_noiseFloor;
    const bool fittedBit = FitDecision(y, strong ? StrongFitWindow : FitLength);
    DecodeBit(fittedBit);
    m_previousDecision = decision;
    const bool detected = DataDetected();
    if (detected && !m_wasDetected) {
        ReleaseHeld(Now());
        m_acquiringSymbols = TimingAcquireSymbols;
    } else if (m_acquiringSymbols > 0) {
        --m_acquiringSymbols;
    }
    m_wasDetected = detected;
}

bool Psk31Receiver::FitDecision(Complex newest, int window)
{
    // In a deep fade the phase of the path swings round within a few symbols, and the
    // symbol before is no reference; the path's complex gain itself moves smoothly
    // through the fade. A line fitted to the gains the last `window` symbols came
    // with (least squares, each weighted by the amplitude it carried) and extended to
    // the symbol being decided follows it there. A frequency error the AFC leaves (or
    // all of it, AFC off) turns the gain steadily, which no line over 24 symbols
    // follows: over those the gains are turned back by the mean turn from symbol to
    // symbol first. Not over the strong signal's 6, where a line follows a turn well
    // enough, and where whatever came before the signal (a steady leak of a DC
    // offset, say) would bias the first symbols.
    // Trusted as far as the turn is steady: on noise, and at first, it is not.
    const float steadiness = m_fitPower > 0.0f ? std::min(1.0f, std::abs(m_fitTurn) / m_fitPower) : 0.0f;
    const float turnAngle = window > StrongFitWindow && std::norm(m_fitTurn) > 0.0f
                                ? steadiness * std::clamp(std::arg(m_fitTurn), -MaximumTurn, MaximumTurn)
                                : 0.0f;
    const Complex perSymbol = std::polar(1.0f, turnAngle);
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    std::complex<double> r0, r1;
    const int count = std::min(m_fitFill, window);
    Complex forward = perSymbol;   // turns the newest entry on to the symbol being decided
    for (int i = FitLength - 1; i >= FitLength - count; --i) {
        const double carried = m_fitS[size_t(i)];
        const double t = i - FitLength;   // the symbol being decided at 0
        const std::complex<double> y(m_fitY[size_t(i)] * forward);
        forward *= perSymbol;
        s0 += carried * carried;
        s1 += carried * carried * t;
        s2 += carried * carried * t * t;
        r0 += carried * y;
        r1 += carried * t * y;
    }
    Complex gain, slope;
    const double det = s0 * s2 - s1 * s1;
    if (count >= 3 && det > 1e-9 * s0 * s0) {
        gain = Complex((r0 * s2 - r1 * s1) / det);
        slope = Complex((r1 * s0 - r0 * s1) / det);
    } else if (s0 > 0.0) {
        gain = Complex(r0 / s0);
    }
    const Complex gainNext = (gain + slope) * perSymbol;
    const float next = (newest * std::conj(gainNext)).real() >= 0.0f ? 1.0f : -1.0f;
    const Complex z = m_rawPending - IsiRatio * gain * (m_fitDecision + next);
    const float decision = (z * std::conj(gain)).real() >= 0.0f ? 1.0f : -1.0f;
    const bool bit = decision == m_fitDecision;

    // The symbol before carried the guess at this one, which is known now; this one
    // goes in with the guess at the next.
    if (m_fitFill > 0)
        m_fitS[FitLength - 1] += IsiRatio * (decision - m_fitGuess);
    const float carried = decision + IsiRatio * (m_fitDecision + next);
    if (m_fitFill > 0) {
        const Complex before = m_fitY[FitLength - 1] * m_fitS[FitLength - 1];
        const Complex now = m_rawPending * carried;
        m_fitTurn += TurnAlpha * (now * std::conj(before) - m_fitTurn);
        m_fitPower += TurnAlpha * (std::abs(now) * std::abs(before) - m_fitPower);
    }
    std::rotate(m_fitY.begin(), m_fitY.begin() + 1, m_fitY.end());
    std::rotate(m_fitS.begin(), m_fitS.begin() + 1, m_fitS.end());
    m_fitY[FitLength - 1] = m_rawPending;
    m_fitS[FitLength - 1] = carried;
    m_fitFill = std::min(m_fitFill + 1, FitLength);
    m_fitDecision = decision;
    m_fitGuess = next;
    m_rawPending = newest;
    return bit;
}

void Psk31Receiver::DecodeBit(bool bit)
{
    if (bit && m_zeros >= 2) {
        m_characterQuality = m_quality;   // a character starts
        m_characterPresent = true;
    }
    m_characterQuality = std::min(m_characterQuality, m_quality);
    m_characterPresent = m_characterPresent && m_present;
    // A sender's closing carrier is a long run of ones that no text makes. The noise
    // after it, decoded while the filters and the coherence still remember the
    // signal, would pass for characters of the run: nothing starts again until the
    // next preamble's reversals, or a signal detected anew.
    if (!DataDetected())
        m_postamble = false;
    if (bit) {
        m_zeros = 0;
        m_code = (m_code << 1) | 1u;
        ++m_codeLength;
        if (++m_ones >= PostambleOnes) {
            m_postamble = true;
            m_inRun = false;
            m_separatorGood = false;
        }
    } else if ((m_ones = 0, ++m_zeros) == 1) {
        m_code <<= 1;
        ++m_codeLength;
    } else if (m_zeros > 2) {
        // Idle reversals: each further zero is a separator heard again.
        if (m_zeros >= PreambleZeros)
            m_postamble = false;
        m_separatorGood = !m_postamble && m_present && m_quality > (m_inRun ? QualityRun : QualityStart);
        m_inRun = m_inRun && m_separatorGood && DataDetected();
    } else if (m_zeros == 2) {
        const int length = m_codeLength - 1;
        const int byte = m_overflow || length <= 0 ? -1 : Varicode::Decode(m_code >> 1, length);
        m_code = 0;
        m_codeLength = 0;
        m_overflow = false;
        // A character counts only between two separators heard on the carrier: the
        // first one after noise is where the signal began, not a character.
        const float threshold = m_inRun ? QualityRun : QualityStart;
        const bool separatorGood = !m_postamble && m_present && m_quality > threshold;
        const bool framed = m_separatorGood && separatorGood && m_characterPresent;
        const bool good = framed && m_characterQuality > threshold;
        const bool plausible = framed && m_characterQuality > QualityStart;
        m_separatorGood = separatorGood;
        const bool wasInRun = m_inRun;
        m_inRun = DataDetected() && separatorGood && (m_inRun || (good && byte >= 0));
        // A space is one "1" between separators: one bit error in the reversals before
        // a transmission makes one. Starting a run, it prints only once a character
        // follows it.
        if (byte == ' ' && !wasInRun) {
            m_spaceHeld = plausible;
            m_spaceGood = DataDetected() && good;
        } else if (byte >= 0) {
            if (m_spaceHeld && plausible)
                Deliver(quint8(' '), m_spaceGood && DataDetected() && good, true, Now());
            m_spaceHeld = false;
            Deliver(quint8(byte), DataDetected() && good, plausible, Now());
        } else {
            m_spaceHeld = false;
        }
        return;
    }
    if (m_codeLength > Varicode::MaximumLength + 1) {
        // No character is this long: two merged by an error, or the closing carrier.
        m_inRun = false;
        m_overflow = true;
        m_code = 0;
        m_codeLength = 0;
    }
}
