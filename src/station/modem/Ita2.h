#pragma once

#include <QtGlobal>

// ITA2 (Baudot-Murray) code for RTTY. A code is 5 bits, the first bit sent in bit 0,
// a 1 bit being mark. The figures case is the ITA2 one; its national positions F, G
// and H carry '!', '&' and '#' as amateur RTTY does, and "who are you" (D) is ENQ.
namespace Ita2 {

constexpr quint8 Null = 0x00;
constexpr quint8 LineFeed = 0x02;
constexpr quint8 Space = 0x04;
constexpr quint8 CarriageReturn = 0x08;
constexpr quint8 Figures = 0x1B;
constexpr quint8 Letters = 0x1F;

// The character of a code in each case, or 0 when the code prints nothing there
// (null, the shifts).
char LetterOf(quint8 code);
char FigureOf(quint8 code);

enum class Case { Letters, Figures, Either };

struct Lookup
{
    bool valid = false;   // false: ITA2 cannot send this byte
    quint8 code = 0;
    Case shift = Case::Either;
};

// The code for a byte; lower-case letters are sent as capitals.
Lookup CodeOf(quint8 byte);

} // namespace Ita2
