#pragma once

#include <QtGlobal>

#include <vector>

// Turns text into ITA2 codes, inserting the case shifts. The receiving end is assumed
// to return to letters after a space (unshift-on-space), so a figure after a space is
// preceded by FIGS again; a letter after a space that followed figures gets LTRS too,
// so that stations that do not unshift still print it right.
class Ita2Encoder
{
public:
    // Forgets the case: the next character carries its shift.
    void Reset();

    // Appends the codes for one byte. Returns false, appending nothing, when ITA2 has
    // no such character.
    bool Encode(quint8 byte, std::vector<quint8>& codes);

private:
    enum class State { Unknown, Letters, Figures };
    State m_state = State::Unknown;
};
