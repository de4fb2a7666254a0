/*
 * Finds a character's key pattern in constant tables, digits and letters by their distance from
 * '0' and 'A', the rest by a switch; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "station/MorseCode.h"

QLatin1StringView MorseUnitPattern(QChar c)
{
    static constexpr const char* Digits[10] = {
        "1110111011101110111000", "10111011101110111000", "101011101110111000", "1010101110111000",
        "10101010111000",         "101010101000",         "11101010101000",     "1110111010101000",
        "111011101110101000",     "11101110111011101000"};
    static constexpr const char* Letters[26] = {
        "10111000",         "111010101000",     "11101011101000",   "1110101000",       "1000",
        "101011101000",     "111011101000",     "1010101000",       "101000",           "1011101110111000",
        "111010111000",     "101110101000",     "1110111000",       "11101000",         "11101110111000",
        "10111011101000",   "1110111010111000", "1011101000",       "10101000",         "111000",
        "1010111000",       "101010111000",     "101110111000",     "11101010111000",   "1110101110111000",
        "11101110101000"};
    // Case is not folded, so a lower-case letter ends in the default branch. 'E' is index 4 and
    // gives "1000", one unit down and three up.
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return QLatin1StringView(Letters[u - u'A']);
    if (u >= u'0' && u <= u'9')
        return QLatin1StringView(Digits[u - u'0']);
    switch (u) {
    case u' ': return QLatin1StringView("000");
    case u'/': return QLatin1StringView("1110101011101000");
    case u'?': return QLatin1StringView("101011101110101000");
    // Empty, unlike the blank's three silent units.
    default: return {};
    }
}
