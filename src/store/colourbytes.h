#pragma once
// Writing numbers and web codes straight into a byte buffer, for the writers of long lists:
// no string is made per entry.
#include "colour/webcolour.h"

#include <cstdint>

namespace chromwick {

// How many decimal digits `value` takes.
constexpr int decimalLength(std::uint64_t value) {
    int length = 1;
    while (value >= 10) {
        value /= 10;
        ++length;
    }
    return length;
}

// Writes `value` in decimal at `out`; returns the end of what it wrote.
inline char* putDecimal(char* out, std::uint64_t value) {
    char* const end = out + decimalLength(value);
    char* at = end;
    do {
        *--at = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// Writes the colour's six upper-case hexadecimal digits, red first, at `out`.
inline char* putWebCode(char* out, ColorValue colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const int channel : {redOf(colour), greenOf(colour), blueOf(colour)}) {
        *out++ = kDigits[channel >> 4];
        *out++ = kDigits[channel & 0xF];
    }
    return out;
}

inline char* putText(char* out, const char* text) {
    while (*text != '\0')
        *out++ = *text++;
    return out;
}

} // namespace chromwick
