#include "station/modem/RttyReceiver.h"

#include "station/modem/MixerDecimator.h"

#include <complex>
#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double BasebandRate = 1000.0;
constexpr double BaudRate = 45.45;
constexpr double SamplesPerBit = BasebandRate / BaudRate;
constexpr double HalfShift = 85.0;
constexpr int DataDelay = 500;                // samples the data branch runs behind
constexpr int TimingSearch = 8;               // samples either way a character may be moved
// Samples a character timed by the one before may start late: a start that was due
// reads as space until the sender has paused for about 0.65 bit.
constexpr int LateSearch = 15;
constexpr qint64 Ring = 256;
constexpr double CharacterBits = 7.5;
// A character timed by the one before it is moved less, and by part of what its own
// bits suggest: seven noisy bits place it worse than the run of characters does.
constexpr int FlywheelSearch = 3;
constexpr float WideningGain = 0.2f;   // score gain that overrides the run's timing
constexpr double FlywheelShare = 0.3;
// Senders differ a little in the length of a character (fldigi's is about 7.57
// bits), so the run's timing also learns the period, within these bounds.
constexpr double PeriodShare = 0.05;
constexpr double ShortestPeriod = 6.75 * SamplesPerBit;
constexpr double LongestPeriod = 8.25 * SamplesPerBit;
// Samples the decision must stay on space before a mark-to-space change counts as
// the edge of a start bit.
constexpr int EdgeConfirmation = 6;
// Within a run the timing, not the start and stop bits, tells where characters are:
// a start bit that is due counts unless it reads clearly mark (the line idling), and
// a stop bit unless it reads clearly space (the run's timing lost). Fractions of the
// tones' level; a noise error in either bit then costs no character.
constexpr float IdleStart = 0.3f;
constexpr float LostStop = -0.5f;
constexpr float LevelAlpha = 0.05f;
constexpr float ContrastAlpha = 1.0f / 32.0f;
constexpr float ContrastOn = 0.62f;
constexpr float ContrastOff = 0.56f;
// A tone counts as the one being received when it is this much stronger (power).
constexpr float ToneDominance = 4.0f;
// The two-tone search: a second of signal looked at 8 times a second.
constexpr int SearchHop = 128;
constexpr double SearchMinimumHalfWidth = 15.0;
constexpr double TonesOn = 4.0;
constexpr double TonesOff = 3.0;
constexpr int LooksToDrop = 4;
constexpr double SearchGain = 0.5;
// A bit is strong when its power stands this far above the detector's noise floor.
constexpr float StrongPowerRatio = 2.2f;
constexpr int StrongBitsToDetect = 8;
constexpr int WeakBitsToDrop = 8;
constexpr float FloorAlpha = 1.0f / 8.0f;
constexpr int FloorWarmUpBits = 16;
constexpr float FloorWarmUpAlpha = 1.0f / 4.0f;
constexpr float PowerAlpha = 1.0f / 64.0f;
constexpr float NoiseAlphaIdle = 1.0f / 16.0f;
constexpr float ToneLeak = 0.004f;
// Characters held before the detector is sure must look this clean.
constexpr float PlausibleContrast = 0.8f;
constexpr float GoodContrast = 0.45f;
// A bit holds a signal when its stronger tone stands this far above the noise of one
// filter; the first character of a run needs nearly all its bits so
constexpr float PresenceRatio = 2.0f;
constexpr int PresentBitsNeeded = 6;
// ... and on the whole stand this far above it: noise alone just before a signal
// (which the detector, ahead of the data, already counts as one) seldom does.
constexpr float CharacterPresenceRatio = 5.0f;
constexpr float StartPresenceRatio = 4.0f;
constexpr float StartDominance = 3.0f;
constexpr float EvenLevels = 0.15f;   // weakest bit against strongest, amplitude
constexpr int NoiseWarmUpBits = 16;
constexpr int PresentBitsInRun = 4;
constexpr double RunGap = 0.4;   // seconds without a character that end a run
// Before the first start bit of a run the line must have idled on mark: this much
// stronger than space, and near the level of the start bit (power).
constexpr float IdleDominance = 3.0f;
constexpr float IdleLevel = 0.25f;
// Samples the bit windows looked at before a start bit keep clear of it, against
// an edge placed a little late.
constexpr int IdleMargin = 4;
// Bit-filter bandwidth against 3 kHz, and the measured calibration.
constexpr double SnrOffset = -10.0 * 1.8190;
// The bit filter alone (a bit-long average) passes a tone 80 Hz away at -18 dB: the
// near tone of a neighbour 250 Hz off (its tones 165 and 335 Hz from our centre), 10
// dB stronger, then stands above the noise at -6 dB. While a tone that strong is
// heard 40-130 Hz outside ours, the data branch reads its tones through a low-pass
// (6 dB down 60 Hz from the tone, with the bit filter 40 dB down at 80 Hz). Not
// always: it smears the bits, which costs 0.3 % at -7 dB and more under fading.
constexpr unsigned NarrowTaps = 41;
constexpr double NarrowCutoff = 60.0;   // Hz
constexpr double NeighbourNear = 40.0;   // Hz outside our tones
constexpr double NeighbourFar = 130.0;
constexpr double NeighbourOn = 8.0;   // its hump against noise alone there
constexpr double NeighbourOff = 4.0;

} // namespace

struct RttyReceiver::ToneFilters
{
    nco_crcf markNco = nullptr;
    nco_crcf spaceNco = nullptr;
    firfilt_crcf markFilter = nullptr;
    firfilt_crcf spaceFilter = nullptr;
    // With narrow: a second pair of bit filters behind a low-pass on each tone, and the
    // first pair delayed as much, so that either pair can be read at any time.
    firfilt_crcf markNarrow = nullptr;
    firfilt_crcf spaceNarrow = nullptr;
    firfilt_crcf markNarrowBit = nullptr;
    firfilt_crcf spaceNarrowBit = nullptr;
    std::vector<Complex> markDelay, spaceDelay;
    int delayPos = 0;
    bool useNarrow = false;

    ToneFilters(double markHertz, int length, bool narrow = false)
    {
        markNco = nco_crcf_create(LIQUID_NCO);
        spaceNco = nco_crcf_create(LIQUID_NCO);
        nco_crcf_set_frequency(markNco, float(2.0 * std::numbers::pi * markHertz / BasebandRate));
        nco_crcf_set_frequency(spaceNco, float(-2.0 * std::numbers::pi * markHertz / BasebandRate));
        std::vector<float> bit(size_t(length), 1.0f / float(length));
        markFilter = firfilt_crcf_create(bit.data(), unsigned(bit.size()));
        spaceFilter = firfilt_crcf_create(bit.data(), unsigned(bit.size()));
        if (narrow) {
            std::vector<float> h(NarrowTaps);
            liquid_firdes_kaiser(NarrowTaps, float(NarrowCutoff / BasebandRate), 40.0f, 0.0f, h.data());
            float sum = 0.0f;
            for (float v : h)
                sum += v;
            for (float& v : h)
                v /= sum;
            markNarrow = firfilt_crcf_create(h.data(), unsigned(h.size()));
            spaceNarrow = firfilt_crcf_create(h.data(), unsigned(h.size()));
            markNarrowBit = firfilt_crcf_create(bit.data(), unsigned(bit.size()));
            spaceNarrowBit = firfilt_crcf_create(bit.data(), unsigned(bit.size()));
            markDelay.assign((NarrowTaps - 1) / 2, Complex());
            spaceDelay.assign((NarrowTaps - 1) / 2, Complex());
        }
    }

    ~ToneFilters()
    {
        if (markNarrow) {
            firfilt_crcf_destroy(spaceNarrowBit);
            firfilt_crcf_destroy(markNarrowBit);
            firfilt_crcf_destroy(spaceNarrow);
            firfilt_crcf_destroy(markNarrow);
        }
        firfilt_crcf_destroy(spaceFilter);
        firfilt_crcf_destroy(markFilter);
        nco_crcf_destroy(spaceNco);
        nco_crcf_destroy(markNco);
    }

    void Reset()
    {
        firfilt_crcf_reset(markFilter);
        firfilt_crcf_reset(spaceFilter);
        if (markNarrow) {
            firfilt_crcf_reset(markNarrow);
            firfilt_crcf_reset(spaceNarrow);
            firfilt_crcf_reset(markNarrowBit);
            firfilt_crcf_reset(spaceNarrowBit);
            std::fill(markDelay.begin(), markDelay.end(), Complex());
            std::fill(spaceDelay.begin(), spaceDelay.end(), Complex());
        }
        useNarrow = false;
    }

    void Run(Complex z, Complex* mark, Complex* space)
    {
        Complex markIn, spaceIn;
        nco_crcf_mix_down(markNco, z, &markIn);
        nco_crcf_step(markNco);
        nco_crcf_mix_down(spaceNco, z, &spaceIn);
        nco_crcf_step(spaceNco);
        if (markNarrow) {
            Complex markLow, spaceLow, markOut, spaceOut;
            firfilt_crcf_push(markNarrow, markIn);
            firfilt_crcf_execute(markNarrow, &markLow);
            firfilt_crcf_push(spaceNarrow, spaceIn);
            firfilt_crcf_execute(spaceNarrow, &spaceLow);
            firfilt_crcf_push(markNarrowBit, markLow);
            firfilt_crcf_push(spaceNarrowBit, spaceLow);
            firfilt_crcf_execute(markNarrowBit, &markOut);
            firfilt_crcf_execute(spaceNarrowBit, &spaceOut);
            std::swap(markIn, markDelay[size_t(delayPos)]);
            std::swap(spaceIn, spaceDelay[size_t(delayPos)]);
            delayPos = (delayPos + 1) % int(markDelay.size());
            if (useNarrow) {
                *mark = markOut;
                *space = spaceOut;
                firfilt_crcf_push(markFilter, markIn);
                firfilt_crcf_push(spaceFilter, spaceIn);
                return;
            }
        }
        firfilt_crcf_push(markFilter, markIn);
        firfilt_crcf_push(spaceFilter, spaceIn);
        firfilt_crcf_execute(markFilter, mark);
        firfilt_crcf_execute(spaceFilter, space);
    }
};

struct RttyReceiver::Dsp
{
    // 8000 -> 1000 Hz, flat to 200 Hz: both tones and their keying sidebands pass
    // alike with the carrier 50 Hz off.
    MixerDecimator mixer{RttyReceiver::InputRate, {{8, 97, 200.0}}};
    std::vector<Complex> baseband;
    ToneFilters detector;
    ToneFilters data;

    explicit Dsp(double markHertz)
        // The detector's filters average half a bit: twice as wide, they still see a
        // signal far off frequency, which the AFC has yet to bring in.
        : detector(markHertz, int(std::lround(SamplesPerBit / 2)))
        , data(markHertz, int(std::lround(SamplesPerBit)), true)
    {
    }
};

RttyReceiver::RttyReceiver(bool upperSideband)
    : m_dsp(std::make_unique<Dsp>((upperSideband ? 1.0 : -1.0) * HalfShift))
    , m_upperSideband(upperSideband)
    , m_delay(DataDelay)
    , m_detectedHistory(DataDelay, false)
    , m_search(BasebandRate, HalfShift)
    , m_markRing(size_t(Ring))
    , m_spaceRing(size_t(Ring))
{
    SetCarrier(m_carrier);
    SetHoldTime(1.5);
}

RttyReceiver::~RttyReceiver() = default;

void RttyReceiver::Reset()
{
    m_dsp->mixer.Reset();
    m_dsp->detector.Reset();
    m_dsp->data.Reset();
    std::fill(m_delay.begin(), m_delay.end(), Complex());
    std::fill(m_detectedHistory.begin(), m_detectedHistory.end(), false);
    m_dataDetected = false;
    m_delayFill = 0;
    m_markLevel = 0.0f;
    m_spaceLevel = 0.0f;
    m_contrast = 0.5f;
    m_detected = false;
    m_noisePower = 0.0f;
    m_noiseBits = 0;
    m_detectorFloor = 0.0f;
    m_bitPower = 0.0f;
    m_bitPowerSamples = 0;
    m_strongBits = 0;
    m_weakBits = 0;
    m_floorBits = 0;
    m_contrastDetected = false;
    m_search.Reset();
    m_sinceSearch = 0;
    m_tonesDetected = false;
    m_looksBelow = 0;
    m_framing = Framing::Hunt;
    m_nextStart = 0.0;
    m_period = CharacterBits * SamplesPerBit;
    m_periodCount = 1;
    m_lastStart = 0.0;
    m_flywheel = false;
    m_previousDecision = 1.0f;
    m_caseGuard.Reset();
    m_undelivered.clear();
    m_lastCharacterTime = -1e9;
    m_idleSeen = false;
    ClearHeld();
}

void RttyReceiver::SetCarrier(double hertz)
{
    m_carrier = hertz;
    m_anchor = hertz;
    m_dsp->mixer.SetFrequency(hertz);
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
    std::vector<Complex>& baseband = m_dsp->baseband;
    baseband.clear();
    m_dsp->mixer.Process(samples, count, baseband);
    for (Complex z : baseband)
        ProcessBaseband(z);
}

void RttyReceiver::ProcessBaseband(Complex z)
{
    const double step = 2.0 * std::numbers::pi * (m_carrier - m_anchor) / BasebandRate;
    m_detectorPhase = std::remainder(m_detectorPhase + step, 2.0 * std::numbers::pi);
    m_dataPhase = std::remainder(m_dataPhase + step, 2.0 * std::numbers::pi);

    Complex mark, space;
    const Complex turned = z * Complex(float(std::cos(m_detectorPhase)), float(-std::sin(m_detectorPhase)));
    m_dsp->detector.Run(turned, &mark, &space);
    m_search.Add(z);
    if (++m_sinceSearch >= SearchHop) {
        m_sinceSearch = 0;
        SearchTones();
    }
    Detect(mark, space);

    // The data branch counts a signal as detected from when the detector (ahead of
    // it) saw one until the data itself has passed the moment the detector lost it.
    m_dataDetected = m_detected || m_detectedHistory[size_t(m_delayPos)];
    m_detectedHistory[size_t(m_delayPos)] = m_detected;
    m_delay[m_delayPos] = z;
    m_delayPos = (m_delayPos + 1) % DataDelay;
    const Complex delayed = m_delay[m_delayPos];
    if (m_delayFill < DataDelay) {
        ++m_delayFill;   // the delay line still holds its initial silence
        m_sampleIndex += 1.0;
        return;
    }
    m_dsp->data.Run(delayed * Complex(float(std::cos(m_dataPhase)), float(-std::sin(m_dataPhase))), &mark, &space);
    Frame(std::abs(mark), std::abs(space));
    m_sampleIndex += 1.0;
}

void RttyReceiver::Detect(Complex mark, Complex space)
{
    const float m2 = std::norm(mark);
    const float s2 = std::norm(space);
    m_bitPower += m2 + s2;
    if (m2 + s2 > 0.0f)
        m_bitContrast += std::abs(m2 - s2) / (m2 + s2);
    ++m_bitPowerSamples;

    if (m_sampleIndex < m_nextLook)
        return;
    // Once a bit, free-running.
    m_nextLook = m_sampleIndex + SamplesPerBit;
    m_contrast += ContrastAlpha * (m_bitContrast / float(std::max(1, m_bitPowerSamples)) - m_contrast);
    m_bitContrast = 0.0f;
    // Whether anything stands above the noise floor of the detector's filters.
    const float power = m_bitPower / float(std::max(1, m_bitPowerSamples));
    m_bitPower = 0.0f;
    m_bitPowerSamples = 0;
    const bool warmingUp = m_floorBits < FloorWarmUpBits;
    if (warmingUp) {
        ++m_floorBits;
        m_detectorFloor += FloorWarmUpAlpha * (power - m_detectorFloor);
        m_strongBits = 0;
    } else {
        m_strongBits = power > StrongPowerRatio * m_detectorFloor ? m_strongBits + 1 : 0;
        // Learning only from what looks like noise: under a long transmission the
        // floor would otherwise creep up to the signal.
        if (power < 2.0f * m_detectorFloor)
            m_detectorFloor += FloorAlpha * (power - m_detectorFloor);
    }
    m_weakBits = m_strongBits > 0 ? 0 : m_weakBits + 1;

    // A signal is there when the tones stand apart, or when power stands well above
    // the floor for several bits in a row (quicker at low S/N and far off frequency).
    if (!m_contrastDetected && m_contrast > ContrastOn)
        m_contrastDetected = true;
    else if (m_contrastDetected && m_contrast < ContrastOff)
        m_contrastDetected = false;
    m_detected = m_contrastDetected || m_strongBits >= StrongBitsToDetect
                 || (m_detected && m_weakBits < WeakBitsToDrop);

}

void RttyReceiver::SearchTones()
{
    if (!m_search.Full())
        return;
    // The search sees the baseband around the mixer's frequency, which the AFC never
    // moves, so its spectra average over any number of looks.
    const TonePairSearch::Result found = m_search.Look(std::max(0.5 * m_afcWidth, SearchMinimumHalfWidth));
    if (found.ratio >= TonesOn) {
        m_tonesDetected = true;
        m_looksBelow = 0;
    } else if (found.ratio < TonesOff && ++m_looksBelow >= LooksToDrop) {
        m_tonesDetected = false;
    }
    const double neighbour = m_search.StrongestTone(m_carrier - m_anchor, HalfShift + NeighbourNear, HalfShift + NeighbourFar);
    if (neighbour > NeighbourOn)
        m_dsp->data.useNarrow = true;
    else if (neighbour < NeighbourOff)
        m_dsp->data.useNarrow = false;
    const double error = m_anchor + found.offset - m_carrier;
    if (!m_afc || found.ratio < TonesOn || std::abs(error) < 0.2)
        return;
    MoveCarrier(SearchGain * error);
}

void RttyReceiver::MoveCarrier(double deltaHertz)
{
    const double limit = 0.5 * m_afcWidth;
    const double target = std::clamp(m_carrier + deltaHertz, m_anchor - limit, m_anchor + limit);
    // The mean turn measured so far includes the part just corrected.
    m_carrier = target;
}

float RttyReceiver::NoiseOf(float markPower, float spacePower)
{
    // With a tone on, the other filter holds noise alone (and a little of the tone:
    // the bit filter's response 170 Hz away); with none, both hold noise.
    const float low = std::min(markPower, spacePower);
    const float high = std::max(markPower, spacePower);
    if (high > ToneDominance * low)
        return std::max(0.0f, low - ToneLeak * high);
    return 0.5f * (low + high);
}

float RttyReceiver::Soft(float decision) const
{
    // About +1 for a clean mark, -1 for a clean space.
    return decision / std::max(1e-12f, 0.5f * (m_markLevel + m_spaceLevel));
}

float RttyReceiver::Decision(float mark, float space) const
{
    if (!m_atc)
        return mark - space;
    // Each tone is compared with half its own level, so a tone that fades (selective
    // fading) does not move the threshold of the other.
    return (mark - 0.5f * m_markLevel) - (space - 0.5f * m_spaceLevel);
}

void RttyReceiver::Frame(float mark, float space)
{
    const qint64 now = qint64(m_sampleIndex);
    m_markRing[size_t(now % Ring)] = mark;
    m_spaceRing[size_t(now % Ring)] = space;
    // Until the noise is known, learn it once a bit from the weaker tone, framed or not.
    if (m_noiseBits < NoiseWarmUpBits && m_sampleIndex >= m_nextNoiseLook) {
        m_nextNoiseLook = m_sampleIndex + SamplesPerBit;
        const float noise = NoiseOf(mark * mark, space * space);
        ++m_noiseBits;
        m_noisePower += (1.0f / float(m_noiseBits)) * (noise - m_noisePower);
    }
    const float decision = Decision(mark, space);
    switch (m_framing) {
    case Framing::Hunt:
        if (m_nextStart > 0.0 && m_sampleIndex >= m_nextStart) {
            // The previous character's timing places this one better than any edge
            // heard in the noise; a clear mark there is the line idling, so hunt again.
            // Characters framed after noise only start a run after mark idle.
            const bool inRun = m_dataDetected && m_sampleIndex / BasebandRate - m_lastCharacterTime < RunGap;
            if (inRun ? Soft(decision) <= IdleStart : decision <= 0.0f && MarkIdleBefore(m_nextStart, space)) {
                m_framing = Framing::Receive;
                m_startCentre = m_nextStart;
                m_startChecked = true;
                m_flywheel = true;
                m_edgeRun = -1;
            } else if (inRun) {
                // The sender has stopped or pauses on mark: the next start bit, after
                // the end of a transmission often noise, must follow mark idle at its
                // own level.
                m_idleSeen = true;
                std::vector<int> released;
                m_caseGuard.Flush(released);
                DeliverReleased(released, m_sampleIndex / BasebandRate);
            }
            m_nextStart = 0.0;
            break;
        }
        if (m_nextStart > 0.0) {
            // Until the start that is due, an edge is a noise dip in the stop bit or
            // the due start bit itself, which the run's timing places better.
            m_edgeRun = -1;
            break;
        }
        if (m_previousDecision > 0.0f && decision <= 0.0f) {
            m_edgeAt = m_sampleIndex;
            m_edgeRun = 0;
        }
        if (decision > 0.0f) {
            m_edgeRun = -1;   // a noise dip, not an edge
        } else if (m_edgeRun >= 0 && ++m_edgeRun >= EdgeConfirmation) {
            // The edge shows when the bit filter holds half the start bit; the start
            // bit fills it half a bit later.
            m_framing = Framing::Receive;
            m_startCentre = m_edgeAt + 0.5 * SamplesPerBit;
            m_startChecked = false;
            m_flywheel = false;
            if (m_sampleIndex / BasebandRate - m_lastCharacterTime >= RunGap) {
                m_period = CharacterBits * SamplesPerBit;
                m_periodCount = 1;   // the nominal period counts as one interval
            }
            m_nextStart = 0.0;
            m_edgeRun = -1;
        }
        break;
    case Framing::Receive:
        if (!m_startChecked && m_sampleIndex >= m_startCentre) {
            m_startChecked = true;
            const bool inRun = m_dataDetected && m_sampleIndex / BasebandRate - m_lastCharacterTime < RunGap;
            if (decision > 0.0f)
                m_framing = Framing::Hunt;   // a noise spike, not a start bit
            else if ((!inRun || m_idleSeen) && !MarkIdleBefore(m_startCentre, space))
                m_framing = Framing::Hunt;
        } else if (m_startChecked && m_sampleIndex >= m_startCentre + 6.0 * SamplesPerBit + LateSearch) {
            ReadCharacter();
            m_framing = Framing::Hunt;
        }
        break;
    }
    m_previousDecision = decision;
}

bool RttyReceiver::MarkIdleBefore(double startCentre, float startSpace) const
{
    // A sender may key up on space (fldigi does, for about 80 ms): framed from an edge
    // in the noise before it, that space and the mark after it read as a clean
    // character. Every sender idles on mark before its first character, so a run
    // starts only after 1.5 bits of it, at the level of the start bit (a noise dip
    // after the mark that ends a transmission is no start bit either): two bit
    // windows ending just before the start.
    const double startBit = startCentre - SamplesPerBit;
    float mark = 0.0f;
    float space = 0.0f;
    for (double end : {startBit - IdleMargin, startBit - IdleMargin - 0.5 * SamplesPerBit}) {
        const size_t at = size_t(qint64(std::lround(end)) % Ring);
        mark += m_markRing[at] * m_markRing[at];
        space += m_spaceRing[at] * m_spaceRing[at];
    }
    const float start = startSpace * startSpace;
    return mark > IdleDominance * space && 0.5f * mark > IdleLevel * start && start > IdleLevel * 0.5f * mark;
}

void RttyReceiver::ReadCharacter()
{
    // One edge places a character only roughly at low S/N; all seven bits of it place
    // it better: take the shift that makes the bits most decided as they must be.
    auto at = [this](double position, const std::vector<float>& ring) {
        return ring[size_t(qint64(std::lround(position)) % Ring)];
    };
    std::array<float, TimingSearch + LateSearch + 1> scores{};
    auto search = [&](int low, int high, int* bestShift) {
        float bestScore = -1.0f;
        for (int shift = low; shift <= high; ++shift) {
            float score = 0.0f;
            for (int bit = 0; bit < 7; ++bit) {
                const double position = m_startCentre + bit * SamplesPerBit + shift;
                const float d = Decision(at(position, m_markRing), at(position, m_spaceRing));
                // The start bit must be space and the stop bit mark; data bits either.
                score += bit == 0 ? -d : bit == 6 ? d : std::abs(d);
            }
            scores[size_t(shift + TimingSearch)] = score;
            if (score > bestScore) {
                bestScore = score;
                *bestShift = shift;
            }
        }
        return bestScore;
    };
    int low = m_flywheel ? -FlywheelSearch : -TimingSearch;
    int high = m_flywheel ? FlywheelSearch : TimingSearch;
    int bestShift = 0;
    float bestScore = search(low, high, &bestShift);
    if (m_flywheel && std::abs(bestShift) == FlywheelSearch) {
        // The run's timing may be off by more than a few samples: a sender whose
        // character length is still being learned, or one that paused for less
        // than the half bit that tells a pause at the start that was due. The bits
        // then place the character on their own, if clearly better.
        const auto narrowScores = scores;
        int wideShift = 0;
        const float wideScore = search(-TimingSearch, LateSearch, &wideShift);
        if (wideScore > (1.0f + WideningGain) * bestScore) {
            bestScore = wideScore;
            bestShift = wideShift;
            low = -TimingSearch;
            high = LateSearch;
        } else {
            scores = narrowScores;
        }
    }
    // The timing error to a fraction of a sample, from a parabola through the best
    // score and its neighbours.
    double error = bestShift;
    if (bestShift > low && bestShift < high) {
        const float before = scores[size_t(bestShift - 1 + TimingSearch)];
        const float after = scores[size_t(bestShift + 1 + TimingSearch)];
        const float curvature = before - 2.0f * bestScore + after;
        if (curvature < 0.0f)
            error += std::clamp(0.5 * double(before - after) / double(curvature), -0.5, 0.5);
    }
    m_bitNumber = 0;
    m_code = 0;
    for (int bit = 0; bit < 7 && m_bitNumber == bit; ++bit) {
        const double position = m_startCentre + bit * SamplesPerBit + bestShift;
        SampleBit(at(position, m_markRing), at(position, m_spaceRing));
    }
    // A whole character (its stop bit read as mark) times the next one.
    const double stop = m_startCentre + 6 * SamplesPerBit + bestShift;
    if (m_bitNumber == 7 && Soft(Decision(at(stop, m_markRing), at(stop, m_spaceRing))) > (m_flywheel ? LostStop : 0.0f)) {
        const double start = m_startCentre + error;
        const double interval = start - m_lastStart;
        // Only characters found near where the run expected them (not at the edge of
        // the search) measure its period: one framed from its own edge, or far off,
        // may have followed a pause.
        if (m_flywheel && high == FlywheelSearch && m_lastStart > 0.0
            && std::abs(interval - m_period) < TimingSearch) {
            // The mean of the first intervals of a run, then a slow average.
            const double share = std::max(PeriodShare, 1.0 / ++m_periodCount);
            m_period = std::clamp(m_period + share * (interval - m_period), ShortestPeriod, LongestPeriod);
        }
        m_lastStart = start;
        m_nextStart = m_startCentre + (m_flywheel ? FlywheelShare : 1.0) * error + m_period;
    } else {
        m_lastStart = 0.0;
        m_nextStart = 0.0;
    }
}

void RttyReceiver::DeliverReleased(const std::vector<int>& released, double now)
{
    for (int c : released) {
        if (m_undelivered.empty())
            break;
        const Undelivered flags = m_undelivered.front();
        m_undelivered.pop_front();
        if (c >= 0)
            Deliver(quint8(c), flags.good, flags.plausible, now);
    }
}

void RttyReceiver::SampleBit(float mark, float space)
{
    const bool isMark = Decision(mark, space) > 0.0f;
    const float m2 = mark * mark;
    const float s2 = space * space;
    if (m_bitNumber == 0) {
        m_characterContrast = 0.0f;
        m_presentBits = 0;
        m_weakestBit = std::numeric_limits<float>::max();
        m_strongestBit = 0.0f;
        m_characterPower = 0.0f;
    }
    m_weakestBit = std::min(m_weakestBit, std::max(mark, space));
    m_strongestBit = std::max(m_strongestBit, std::max(mark, space));
    const bool bitPresent = std::max(m2, s2) > PresenceRatio * m_noisePower;
    if (bitPresent)
        ++m_presentBits;
    m_characterPower += std::max(m2, s2) / 7.0f;
    if (m_bitNumber == 0) {
        m_startPresent = s2 > StartPresenceRatio * m_noisePower && s2 > StartDominance * m2;   // not noise
        m_startPower = s2;
    }
    // After a change of tone the bit filter still holds some of the previous bit, so
    // under a signal only bits that repeat the tone before them measure the noise.
    const float noise = NoiseOf(m2, s2);
    if (m_noiseBits >= NoiseWarmUpBits && (!m_dataDetected || isMark == m_previousBitMark))
        m_noisePower += (m_dataDetected ? PowerAlpha : NoiseAlphaIdle) * (noise - m_noisePower);
    m_previousBitMark = isMark;
    if (m_dataDetected)
        m_signalPower += PowerAlpha * (std::abs(m2 - s2) - m_signalPower);
    if (m2 + s2 > 0.0f)
        m_characterContrast += std::abs(m2 - s2) / (m2 + s2) / 7.0f;
    if (isMark)
        m_markLevel += LevelAlpha * (mark - m_markLevel);
    else
        m_spaceLevel += LevelAlpha * (space - m_spaceLevel);

    if (m_bitNumber == 0) {
        if (isMark && !m_flywheel)
            return;   // no start bit after all: the edge was noise
    } else if (m_bitNumber <= 5) {
        if (isMark)
            m_code |= quint8(1u << (m_bitNumber - 1));
        const float certainty = std::abs(Soft(Decision(mark, space)));
        if (m_bitNumber == 1 || certainty < m_weakCertainty) {
            m_weakCertainty = certainty;
            m_weakBit = m_bitNumber - 1;
        }
    } else {
        if (isMark || (m_flywheel && Soft(Decision(mark, space)) > LostStop)) {
            // The bits of one character come at one level: one that is half noise and
            // half the start of a signal does not.
            // So do its start and stop bits: a noise spike just before a signal
            // framed with the signal's mark does not.
            const bool even = m_weakestBit >= EvenLevels * m_strongestBit && m2 > IdleLevel * m_startPower
                              && m_startPower > IdleLevel * m2;
            const bool present = m_noiseBits >= NoiseWarmUpBits && m_startPresent && even
                                 && m_presentBits >= PresentBitsNeeded && m_characterPower > CharacterPresenceRatio * m_noisePower;
            const double now = m_sampleIndex / BasebandRate;
            // Within a run of characters (shifts and idle included) a weaker one still
            // counts; the first of a run must look clean.
            const bool inRun = m_dataDetected && now - m_lastCharacterTime < RunGap && !m_idleSeen;
            const bool lenient = m_noiseBits >= NoiseWarmUpBits && m_presentBits >= PresentBitsInRun;
            const bool good = m_dataDetected && ((present && m_characterContrast > GoodContrast) || (inRun && lenient));
            if (good) {
                m_lastCharacterTime = now;
                m_idleSeen = false;
            }
            if (m_dataDetected)
                ReleaseHeld(now);
            m_undelivered.push_back({good, present && m_characterContrast > PlausibleContrast});
            std::vector<int> released;
            m_caseGuard.Push(m_code, m_weakBit, m_weakCertainty, released);
            DeliverReleased(released, now);
        }
    }
    ++m_bitNumber;
}
