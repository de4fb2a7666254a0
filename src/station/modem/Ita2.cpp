#include "station/modem/Ita2.h"

namespace {

constexpr char LetterTable[33] = "\0E\nA SIU\rDRJNFCKTZLWHYPQOBG\0MXV\0";
constexpr char FigureTable[33] = "\0" "3\n- '87\r\x05" "4\x07,!:(5+)2#6019?&\0./=\0";

} // namespace

namespace Ita2 {

char LetterOf(quint8 code)
{
    return code < 32 ? LetterTable[code] : '\0';
}

char FigureOf(quint8 code)
{
    return code < 32 ? FigureTable[code] : '\0';
}

Lookup CodeOf(quint8 byte)
{
    if (byte >= 'a' && byte <= 'z')
        byte = quint8(byte - 'a' + 'A');
    if (byte == 0)
        return {};
    for (quint8 code = 0; code < 32; ++code) {
        if (code == Figures || code == Letters)
            continue;
        const bool letter = LetterTable[code] == char(byte);
        const bool figure = FigureTable[code] == char(byte);
        if (letter && figure)
            return {true, code, Case::Either};
        if (letter)
            return {true, code, Case::Letters};
        if (figure)
            return {true, code, Case::Figures};
    }
    return {};
}

} // namespace Ita2
