#include "station/modem/Varicode.h"

#include <array>
#include <cstring>

namespace {

// Bytes 0..127 as the recommendation lists them.
constexpr const char* AsciiCodes[128] = {
    "1010101011", "1011011011", "1011101101", "1101110111", "1011101011", "1101011111",
    "1011101111", "1011111101", "1011111111", "11101111", "11101", "1101101111",
    "1011011101", "11111", "1101110101", "1110101011", "1011110111", "1011110101",
    "1110101101", "1110101111", "1101011011", "1101101011", "1101101101", "1101010111",
    "1101111011", "1101111101", "1110110111", "1101010101", "1101011101", "1110111011",
    "1011111011", "1101111111",
    // ' ' .. '/'
    "1", "111111111", "101011111", "111110101", "111011011", "1011010101", "1010111011",
    "101111111", "11111011", "11110111", "101101111", "111011111", "1110101", "110101",
    "1010111", "110101111",
    // '0' .. '?'
    "10110111", "10111101", "11101101", "11111111", "101110111", "101011011", "101101011",
    "110101101", "110101011", "110110111", "11110101", "110111101", "111101101", "1010101",
    "111010111", "1010101111",
    // '@' .. 'O'
    "1010111101", "1111101", "11101011", "10101101", "10110101", "1110111", "11011011",
    "11111101", "101010101", "1111111", "111111101", "101111101", "11010111", "10111011",
    "11011101", "10101011",
    // 'P' .. '_'
    "11010101", "111011101", "10101111", "1101111", "1101101", "101010111", "110110101",
    "101011101", "101110101", "101111011", "1010101101", "111110111", "111101111",
    "111111011", "1010111111", "101101101",
    // '`' .. 'o'
    "1011011111", "1011", "1011111", "101111", "101101", "11", "111101", "1011011",
    "101011", "1101", "111101011", "10111111", "11011", "111011", "1111", "111",
    // 'p' .. DEL
    "111111", "110111111", "10101", "10111", "101", "110111", "1111011", "1101011",
    "11011111", "1011101", "111010101", "1010110111", "110111011", "1010110101",
    "1011010111", "1110110101",
};

struct Tables
{
    std::array<Varicode::Code, 256> codes{};
    // Decoding: index by (length, bits); words are at most 12 bits long.
    std::array<qint16, (Varicode::MaximumLength + 1) << Varicode::MaximumLength> bytes{};

    Tables()
    {
        bytes.fill(-1);
        std::array<bool, (Varicode::MaximumLength + 1) << Varicode::MaximumLength> used{};
        for (int byte = 0; byte < 128; ++byte) {
            const char* text = AsciiCodes[byte];
            Varicode::Code code;
            code.length = int(std::strlen(text));
            for (int i = 0; i < code.length; ++i)
                code.bits = quint16((code.bits << 1) | (text[i] == '1' ? 1 : 0));
            codes[byte] = code;
            used[Index(code)] = true;
        }
        int next = 128;
        for (int length = 1; length <= Varicode::MaximumLength && next < 256; ++length) {
            for (quint32 bits = 1u << (length - 1); bits < (1u << length) && next < 256; ++bits) {
                const Varicode::Code code{quint16(bits), length};
                if (!IsWord(bits, length) || used[Index(code)])
                    continue;
                codes[next++] = code;
                used[Index(code)] = true;
            }
        }
        for (int byte = 0; byte < 256; ++byte)
            bytes[Index(codes[byte])] = qint16(byte);
    }

    static int Index(const Varicode::Code& code) { return (code.length << Varicode::MaximumLength) | code.bits; }

    static bool IsWord(quint32 bits, int length)
    {
        if ((bits & 1u) == 0 || ((bits >> (length - 1)) & 1u) == 0)
            return false;
        for (int i = 0; i + 1 < length; ++i) {
            if (((bits >> i) & 3u) == 0)
                return false;
        }
        return true;
    }
};

const Tables& TheTables()
{
    static const Tables tables;
    return tables;
}

} // namespace

namespace Varicode {

Code Encode(quint8 byte)
{
    return TheTables().codes[byte];
}

int Decode(quint32 bits, int length)
{
    if (length < 1 || length > MaximumLength || bits >= (1u << length))
        return -1;
    return TheTables().bytes[(length << MaximumLength) | bits];
}

} // namespace Varicode
