#include "station/modem/Ita2CaseGuard.h"

#include <cstring>

namespace {

// Below this certainty a bit that decides the case is in doubt.
constexpr float DoubtCertainty = 0.3f;
// Cost of flipping a bit of certainty 1, against one rare character.
constexpr float FlipCost = 3.0f;
// Characters followed at most before a doubt is decided.
constexpr int Lookahead = 4;

} // namespace

void Ita2CaseGuard::Reset()
{
    m_decoder.Reset();
    m_doubt = false;
}

float Ita2CaseGuard::Rarity(int character)
{
    static const char Rare[] = "'!:()+#&=;$\x05\x07";
    return character > 0 && std::memchr(Rare, character, sizeof Rare - 1) ? 1.0f : 0.0f;
}

void Ita2CaseGuard::Push(quint8 code, int weakBit, float certainty, std::vector<int>& released)
{
    if (!m_doubt) {
        Reading taken{m_decoder, 0.0f, {}};
        Reading flipped{m_decoder, FlipCost * certainty, {}};
        taken.printed.push_back(taken.decoder.Decode(code));
        flipped.printed.push_back(flipped.decoder.Decode(quint8(code ^ (1u << weakBit))));
        if (certainty >= DoubtCertainty || taken.decoder.Figures() == flipped.decoder.Figures()) {
            m_decoder = taken.decoder;
            released.push_back(taken.printed.front());
            return;
        }
        taken.cost += Rarity(taken.printed.front());
        flipped.cost += Rarity(flipped.printed.front());
        m_readings = {taken, flipped};
        m_doubt = true;
        return;
    }
    for (Reading& reading : m_readings) {
        const int c = reading.decoder.Decode(code);
        reading.printed.push_back(c);
        reading.cost += Rarity(c);
    }
    if (m_readings[0].decoder.Figures() == m_readings[1].decoder.Figures()
        || int(m_readings[0].printed.size()) > Lookahead)
        Decide(released);
}

void Ita2CaseGuard::Flush(std::vector<int>& released)
{
    if (m_doubt)
        Decide(released);
}

void Ita2CaseGuard::Decide(std::vector<int>& released)
{
    const Reading& best = m_readings[1].cost < m_readings[0].cost ? m_readings[1] : m_readings[0];
    released.insert(released.end(), best.printed.begin(), best.printed.end());
    m_decoder = best.decoder;
    m_doubt = false;
}
