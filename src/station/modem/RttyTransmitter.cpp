#include "station/modem/RttyTransmitter.h"

#include "station/modem/Ita2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double FadeSeconds = 0.005;
constexpr double PreambleBits = 8.0;
constexpr double PostambleBits = 4.0;
// Characters ITA2 cannot send are skipped; this many in a row count as nothing to send
// for this request, so that a source full of them cannot hold the sender in a loop.
constexpr int MaximumSkipped = 64;

} // namespace

RttyTransmitter::RttyTransmitter(double sampleRate, bool upperSideband)
    : ModemTransmitter(sampleRate)
    , m_upperSideband(upperSideband)
    , m_samplesPerBit(sampleRate / BaudRate)
{
}

void RttyTransmitter::QueueCode(quint8 code)
{
    m_elements.push_back({false, 1.0});
    for (int i = 0; i < 5; ++i)
        m_elements.push_back({((code >> i) & 1) != 0, 1.0});
    m_elements.push_back({true, 1.5});
}

void RttyTransmitter::QueueCharacter()
{
    for (int skipped = 0; skipped < MaximumSkipped; ++skipped) {
        const int next = NextCharacter();
        if (next == EndOfText) {
            m_stage = Stage::Postamble;
            m_elements.push_back({true, PostambleBits});
            return;
        }
        if (next < 0 || next > 255)
            break;
        std::vector<quint8> codes;
        if (!m_encoder.Encode(quint8(next), codes))
            continue;
        Sent(quint8(next));
        for (quint8 code : codes)
            QueueCode(code);
        return;
    }
    // Idle: LTRS keeps the receivers in step; the next character carries its shift.
    QueueCode(Ita2::Letters);
    m_encoder.Reset();
}

bool RttyTransmitter::NextElement()
{
    while (m_elements.empty()) {
        switch (m_stage) {
        case Stage::Preamble:
            m_elements.push_back({true, PreambleBits});
            QueueCode(Ita2::Letters);
            m_encoder.Reset();
            m_stage = Stage::Text;
            break;
        case Stage::Text:
            QueueCharacter();
            break;
        case Stage::Postamble:
        case Stage::Done:
            m_stage = Stage::Done;
            return false;
        }
    }
    const Element element = m_elements.front();
    m_elements.pop_front();
    m_mark = element.mark;
    m_remaining += element.bits * m_samplesPerBit;
    if (m_stage == Stage::Postamble && m_elements.empty())
        m_totalSamples = m_sampleIndex + m_remaining;
    return true;
}

int RttyTransmitter::Generate(float* out, int count)
{
    const double fadeSamples = FadeSeconds * m_sampleRate;
    int written = 0;
    while (written < count && m_stage != Stage::Done) {
        if (m_remaining < 0.5 && !NextElement())
            break;
        const double sideband = m_upperSideband ? 1.0 : -1.0;
        const double frequency = m_carrier + (m_mark ? 0.5 : -0.5) * Shift * sideband;
        double gain = std::min(1.0, (m_sampleIndex + 0.5) / fadeSamples);
        if (m_totalSamples > 0.0)
            gain = std::min(gain, std::max(0.0, (m_totalSamples - m_sampleIndex) / fadeSamples));
        out[written++] = float(m_amplitude * gain * std::cos(m_phase));
        m_phase = std::remainder(m_phase + 2.0 * std::numbers::pi * frequency / m_sampleRate,
                                 2.0 * std::numbers::pi);
        m_remaining -= 1.0;
        m_sampleIndex += 1.0;
    }
    return written;
}
