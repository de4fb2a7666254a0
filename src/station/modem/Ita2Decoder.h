#pragma once

#include <QtGlobal>

// Turns received ITA2 codes into characters, following the case shifts. With
// unshift-on-space (the default) a space returns to letters.
class Ita2Decoder
{
public:
    void Reset();
    void SetUnshiftOnSpace(bool on) { m_unshiftOnSpace = on; }

    // The character for one 5-bit code, or -1 when it prints nothing (a shift, null).
    int Decode(quint8 code);
    bool Figures() const { return m_figures; }

private:
    bool m_figures = false;
    bool m_unshiftOnSpace = true;
};
