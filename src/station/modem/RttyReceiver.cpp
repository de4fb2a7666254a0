#include "station/modem/RttyReceiver.h"

#include <complex>
#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Decimation = 8;                 // 8000 -> 1000 Hz
constexpr double BasebandRate = 1000.0;
constexpr double BaudRate = 45.45;
constexpr double SamplesPerBit = BasebandRate / BaudRate;
constexpr double HalfShift = 85.0;
constexpr float LevelAlpha = 0.05f;
constexpr float ContrastAlpha = 1.0f / 32.0f;
constexpr float ContrastOn = 0.62f;
constexpr float ContrastOff = 0.56f;
constexpr float PlausibleContrast = 0.65f;
constexpr float TurnAlpha = 0.1f;
constexpr double AfcGain = 0.05;
constexpr int TurnSamples = 8;
constexpr float PowerAlpha = 1.0f / 64.0f;
// Bit-filter bandwidth against 3 kHz, and the measured calibration.
constexpr double SnrOffset = -10.0 * 1.8190;

} // namespace

struct RttyReceiver::Dsp
{
    nco_crcf nco = nullptr;
    nco_crcf markNco = nullptr;
    nco_crcf spaceNco = nullptr;
    firdecim_crcf decim = nullptr;
    firfilt_crcf markFilter = nullptr;
    firfilt_crcf spaceFilter = nullptr;
    std::array<Complex, Decimation> stage{};
    int stageCount = 0;

    Dsp()
    {
        nco = nco_crcf_create(LIQUID_NCO);
        markNco = nco_crcf_create(LIQUID_NCO);
        spaceNco = nco_crcf_create(LIQUID_NCO);
        std::vector<float> h(97);
        liquid_firdes_kaiser(unsigned(h.size()), 200.0f / 8000.0f, 60.0f, 0.0f, h.data());
        decim = firdecim_crcf_create(Decimation, h.data(), unsigned(h.size()));
        // The bit filter: the average over one bit.
        std::vector<float> bit(size_t(std::lround(SamplesPerBit)), float(1.0 / std::lround(SamplesPerBit)));
        markFilter = firfilt_crcf_create(bit.data(), unsigned(bit.size()));
        spaceFilter = firfilt_crcf_create(bit.data(), unsigned(bit.size()));
    }

    ~Dsp()
    {
        firfilt_crcf_destroy(spaceFilter);
        firfilt_crcf_destroy(markFilter);
        firdecim_crcf_destroy(decim);
        nco_crcf_destroy(spaceNco);
        nco_crcf_destroy(markNco);
        nco_crcf_destroy(nco);
    }
};

RttyReceiver::RttyReceiver(bool upperSideband)
    : m_dsp(std::make_unique<Dsp>())
    , m_upperSideband(upperSideband)
{
    const double mark = (upperSideband ? 1.0 : -1.0) * HalfShift;
    nco_crcf_set_frequency(m_dsp->markNco, float(2.0 * std::numbers::pi * mark / BasebandRate));
    nco_crcf_set_frequency(m_dsp->spaceNco, float(-2.0 * std::numbers::pi * mark / BasebandRate));
    SetCarrier(m_carrier);
    SetHoldTime(1.5);
}

RttyReceiver::~RttyReceiver() = default;

void RttyReceiver::Reset()
{
    firdecim_crcf_reset(m_dsp->decim);
    firfilt_crcf_reset(m_dsp->markFilter);
    firfilt_crcf_reset(m_dsp->spaceFilter);
    m_dsp->stageCount = 0;
    m_markHistory.fill(Complex());
    m_spaceHistory.fill(Complex());
    m_markLevel = 0.0f;
    m_spaceLevel = 0.0f;
    m_contrast = 0.5f;
    m_detected = false;
    ClearHeld();
    m_markTurn = Complex();
    m_spaceTurn = Complex();
    m_framing = Framing::Hunt;
    m_previousDecision = 1.0f;
    m_decoder.Reset();
}

void RttyReceiver::SetCarrier(double hertz)
{
    m_carrier = hertz;
    m_anchor = hertz;
    nco_crcf_set_frequency(m_dsp->nco, float(2.0 * std::numbers::pi * hertz / InputRate));
}

void RttyReceiver::SetAfc(bool on, double afcWidth)
{
    m_afc = on;
    m_afcWidth = std::max(0.0, afcWidth);
}

double RttyReceiver::SignalToNoise() const
{
    const double ratio = std::max(1e-6, double(m_signalPower) / std::max(1e-12f, m_noisePower));
    return 10.0 * std::log10(ratio) + SnrOffset;
}

void RttyReceiver::Process(const float* samples, int count)
{
    Dsp& dsp = *m_dsp;
    for (int i = 0; i < count; ++i) {
        float x = samples[i];
        if (!std::isfinite(x))
            x = 0.0f;
        Complex mixed;
        nco_crcf_mix_down(dsp.nco, Complex(x, 0.0f), &mixed);
        nco_crcf_step(dsp.nco);
        dsp.stage[dsp.stageCount++] = mixed;
        if (dsp.stageCount < Decimation)
            continue;
        dsp.stageCount = 0;
        Complex z;
        firdecim_crcf_execute(dsp.decim, dsp.stage.data(), &z);
        ProcessBaseband(z);
    }
}

float RttyReceiver::Decision(float mark, float space) const
{
    if (!m_atc)
        return mark - space;
    // Each tone is compared with half its own level, so a tone that fades (selective
    // fading) does not move the threshold of the other.
    return (mark - 0.5f * m_markLevel) - (space - 0.5f * m_spaceLevel);
}

void RttyReceiver::ProcessBaseband(Complex z)
{
    Dsp& dsp = *m_dsp;
    Complex markIn, spaceIn;
    nco_crcf_mix_down(dsp.markNco, z, &markIn);
    nco_crcf_step(dsp.markNco);
    nco_crcf_mix_down(dsp.spaceNco, z, &spaceIn);
    nco_crcf_step(dsp.spaceNco);
    firfilt_crcf_push(dsp.markFilter, markIn);
    firfilt_crcf_push(dsp.spaceFilter, spaceIn);
    Complex markOut, spaceOut;
    firfilt_crcf_execute(dsp.markFilter, &markOut);
    firfilt_crcf_execute(dsp.spaceFilter, &spaceOut);
    m_markHistory[m_historyPos] = markOut;
    m_spaceHistory[m_historyPos] = spaceOut;
    m_historyPos = (m_historyPos + 1) % History;

    const float mark = std::abs(markOut);
    const float space = std::abs(spaceOut);
    const float decision = Decision(mark, space);

    // The detector looks once a bit, whatever the framing.
    if (m_sampleIndex >= m_nextLook) {
        m_nextLook = m_sampleIndex + SamplesPerBit;
        const float m2 = mark * mark;
        const float s2 = space * space;
        if (m2 + s2 > 0.0f)
            m_contrast += ContrastAlpha * (std::abs(m2 - s2) / (m2 + s2) - m_contrast);
        if (!m_detected && m_contrast > ContrastOn) {
            m_detected = true;
            ReleaseHeld(m_sampleIndex / BasebandRate);
        } else if (m_detected && m_contrast < ContrastOff)
            m_detected = false;
        m_signalPower += PowerAlpha * (std::abs(m2 - s2) - m_signalPower);
        m_noisePower += PowerAlpha * (std::min(m2, s2) - m_noisePower);
    }

    switch (m_framing) {
    case Framing::Hunt:
        if (m_previousDecision > 0.0f && decision <= 0.0f) {
            // The edge shows when the bit filter holds half the start bit; the start
            // bit fills it half a bit later.
            m_framing = Framing::Receive;
            m_nextBitAt = m_sampleIndex + 0.5 * SamplesPerBit;
            m_bitNumber = 0;
            m_code = 0;
        }
        break;
    case Framing::Receive:
        if (m_sampleIndex >= m_nextBitAt) {
            m_nextBitAt += SamplesPerBit;
            SampleBit(mark, space);
        }
        break;
    }
    m_previousDecision = decision;
    m_sampleIndex += 1.0;
}

void RttyReceiver::SampleBit(float mark, float space)
{
    const bool isMark = Decision(mark, space) > 0.0f;
    const float m2 = mark * mark;
    const float s2 = space * space;
    if (m_bitNumber == 0)
        m_characterContrast = 0.0f;
    if (m2 + s2 > 0.0f)
        m_characterContrast += std::abs(m2 - s2) / (m2 + s2) / 7.0f;
    if (m_bitNumber == 0) {
        if (isMark) {
            m_framing = Framing::Hunt;   // a noise spike, not a start bit
            return;
        }
    } else if (m_bitNumber <= 5) {
        if (isMark)
            m_code |= quint8(1u << (m_bitNumber - 1));
    } else {
        m_framing = Framing::Hunt;
        if (isMark) {
            const int c = m_decoder.Decode(m_code);
            if (c >= 0)
                Deliver(quint8(c), m_detected, m_characterContrast > PlausibleContrast, m_sampleIndex / BasebandRate);
        }
    }
    MeasureBit(isMark, mark, space);
    ++m_bitNumber;
}

void RttyReceiver::MeasureBit(bool isMark, float mark, float space)
{
    if (isMark)
        m_markLevel += LevelAlpha * (mark - m_markLevel);
    else
        m_spaceLevel += LevelAlpha * (space - m_spaceLevel);

    if (!m_detected || !m_afc)
        return;
    // The tone being received turns at the frequency error in its bit filter.
    const std::array<Complex, History>& history = isMark ? m_markHistory : m_spaceHistory;
    Complex turn;
    for (int k = 1; k <= TurnSamples; ++k) {
        const Complex now = history[(m_historyPos - k + History) % History];
        const Complex before = history[(m_historyPos - k - 1 + History) % History];
        turn += now * std::conj(before);
    }
    Complex& mean = isMark ? m_markTurn : m_spaceTurn;
    mean += TurnAlpha * (turn / (std::abs(turn) + 1e-20f) - mean);
    const Complex both = m_markTurn + m_spaceTurn;
    if (std::abs(both) < 0.5f)
        return;
    const double error = std::arg(both) * BasebandRate / (2.0 * std::numbers::pi);
    MoveCarrier(AfcGain * error);
}

void RttyReceiver::MoveCarrier(double deltaHertz)
{
    const double limit = 0.5 * m_afcWidth;
    const double target = std::clamp(m_carrier + deltaHertz, m_anchor - limit, m_anchor + limit);
    if (target == m_carrier)
        return;
    // The mean turns measured so far include the part just corrected.
    const double angle = -2.0 * std::numbers::pi * (target - m_carrier) / BasebandRate;
    const Complex correction(float(std::cos(angle)), float(std::sin(angle)));
    m_markTurn *= correction;
    m_spaceTurn *= correction;
    m_carrier = target;
    nco_crcf_set_frequency(m_dsp->nco, float(2.0 * std::numbers::pi * m_carrier / InputRate));
}
