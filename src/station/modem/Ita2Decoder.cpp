#include "station/modem/Ita2Decoder.h"

#include "station/modem/Ita2.h"

void Ita2Decoder::Reset()
{
    m_figures = false;
}

int Ita2Decoder::Decode(quint8 code)
{
    code &= 0x1F;
    if (code == Ita2::Letters) {
        m_figures = false;
        return -1;
    }
    if (code == Ita2::Figures) {
        m_figures = true;
        return -1;
    }
    if (code == Ita2::Space && m_unshiftOnSpace)
        m_figures = false;
    const char c = m_figures ? Ita2::FigureOf(code) : Ita2::LetterOf(code);
    return c == '\0' ? -1 : int(quint8(c));
}
