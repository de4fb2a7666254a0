#include "station/modem/Psk31Transmitter.h"

#include "station/modem/Varicode.h"

#include <cmath>
#include <numbers>

Psk31Transmitter::Psk31Transmitter(double sampleRate)
    : ModemTransmitter(sampleRate)
    , m_samplesPerSymbol(sampleRate / SymbolRate)
{
}

void Psk31Transmitter::QueueCharacter()
{
    const int next = NextCharacter();
    if (next == EndOfText) {
        m_stage = Stage::Postamble;
        m_bits.insert(m_bits.end(), PostambleSymbols, true);
        return;
    }
    if (next < 0 || next > 255) {
        m_bits.insert(m_bits.end(), 2, false);   // idle reversals
        return;
    }
    const Varicode::Code code = Varicode::Encode(quint8(next));
    for (int i = code.length - 1; i >= 0; --i)
        m_bits.push_back(((code.bits >> i) & 1) != 0);
    m_bits.insert(m_bits.end(), 2, false);
    Sent(quint8(next));
}

float Psk31Transmitter::NextSymbol()
{
    while (m_bits.empty()) {
        switch (m_stage) {
        case Stage::Preamble:
            m_bits.insert(m_bits.end(), PreambleSymbols, false);
            m_stage = Stage::Text;
            break;
        case Stage::Text:
            QueueCharacter();
            break;
        case Stage::Postamble:
            m_stage = Stage::Fade;
            return 0.0f;
        case Stage::Fade:
        case Stage::Done:
            m_stage = Stage::Done;
            return 0.0f;
        }
    }
    const bool bit = m_bits.front();
    m_bits.pop_front();
    if (!bit)
        m_sign = -m_sign;
    return m_sign;
}

int Psk31Transmitter::Generate(float* out, int count)
{
    if (!m_started) {
        m_started = true;
        m_previous = 0.0f;
        m_current = NextSymbol();
    }
    const double step = 2.0 * std::numbers::pi * m_carrier / m_sampleRate;
    int written = 0;
    while (written < count && m_stage != Stage::Done) {
        const double t = m_symbolTime / m_samplesPerSymbol;
        const double shape = 0.5 * (1.0 + std::cos(std::numbers::pi * t));
        const double envelope = m_previous * shape + m_current * (1.0 - shape);
        out[written++] = float(m_amplitude * envelope * std::cos(m_phase));
        m_phase = std::remainder(m_phase + step, 2.0 * std::numbers::pi);
        m_symbolTime += 1.0;
        if (m_symbolTime >= m_samplesPerSymbol) {
            m_symbolTime -= m_samplesPerSymbol;
            m_previous = m_current;
            if (m_stage == Stage::Fade) {
                m_stage = Stage::Done;
                break;
            }
            m_current = NextSymbol();
        }
    }
    return written;
}
