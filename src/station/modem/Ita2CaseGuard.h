#pragma once

#include "station/modem/Ita2Decoder.h"

#include <QtGlobal>

#include <array>
#include <vector>

// ITA2 decoding that doubts a case change resting on one uncertain bit. A lost LTRS
// or FIGS garbles every character up to the next shift or space, so when flipping
// the least certain bit of a code would leave the decoder in the other case, both
// readings are followed for a few characters and the one that prints the likelier
// text (fewer of the punctuation marks amateur text hardly uses) wins, less the
// cost of the flip.
class Ita2CaseGuard
{
public:
    void Reset();

    // One received code; weakBit (0-4) is its least certain data bit and certainty
    // how certain it is (0 undecided, about 1 for a clean bit). Appends the character
    // (or -1 for none) of every code released, oldest first; a code in doubt is held
    // until its reading is decided.
    void Push(quint8 code, int weakBit, float certainty, std::vector<int>& released);
    // Releases what is held, as the likelier reading so far.
    void Flush(std::vector<int>& released);

private:
    struct Reading
    {
        Ita2Decoder decoder;
        float cost = 0.0f;
        std::vector<int> printed;
    };
    static float Rarity(int character);
    void Decide(std::vector<int>& released);

    Ita2Decoder m_decoder;
    bool m_doubt = false;
    std::array<Reading, 2> m_readings;
};
