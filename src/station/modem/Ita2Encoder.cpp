#include "station/modem/Ita2Encoder.h"

#include "station/modem/Ita2.h"

void Ita2Encoder::Reset()
{
    m_state = State::Unknown;
}

bool Ita2Encoder::Encode(quint8 byte, std::vector<quint8>& codes)
{
    const Ita2::Lookup lookup = Ita2::CodeOf(byte);
    if (!lookup.valid)
        return false;
    if (lookup.shift == Ita2::Case::Letters && m_state != State::Letters) {
        codes.push_back(Ita2::Letters);
        m_state = State::Letters;
    } else if (lookup.shift == Ita2::Case::Figures && m_state != State::Figures) {
        codes.push_back(Ita2::Figures);
        m_state = State::Figures;
    }
    codes.push_back(lookup.code);
    if (lookup.code == Ita2::Space && m_state == State::Figures)
        m_state = State::Unknown;
    return true;
}
