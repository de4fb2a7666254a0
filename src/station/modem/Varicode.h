#pragma once

#include <QtGlobal>

// PSK31 Varicode (ITU-R M.2034). Every byte 0..255 has a code word: 1 to 12 bits that
// begin and end with "1" and never hold "00", so that "00" can separate characters.
// Bytes 0..127 use the recommendation's table; bytes 128..255 take the unused words in
// order of length and then of value, the extension every current PSK31 program uses.
namespace Varicode {

struct Code
{
    quint16 bits = 0;   // the code word, first bit sent in the highest used position
    int length = 0;     // number of bits, 1..12
};

// The code word of a byte.
Code Encode(quint8 byte);

// The byte whose code word is `bits` (first bit received in the highest position) of
// `length` bits, or -1 when no byte has that word.
int Decode(quint32 bits, int length);

// Longest code word in bits.
constexpr int MaximumLength = 12;

} // namespace Varicode
