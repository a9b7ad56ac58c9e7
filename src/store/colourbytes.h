#pragma once
// Writing numbers and web codes straight into a byte buffer, for the writers of long lists:
// no string is made per entry.
#include "colour/webcolour.h"

#include <cstdint>
#include <cstring>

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

// Writes a text known when compiling, without its closing NUL.
template <std::size_t N> char* putText(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

// The decimal digits of 1, 2, 3 and on, one number after the other, each made from the one
// before without a division.
class DecimalCounter {
public:
    // Moves on to the next number.
    void next() {
        int at = m_length - 1;
        while (at >= 0 && m_digits[at] == '9')
            m_digits[at--] = '0';
        if (at >= 0) {
            ++m_digits[at];
            return;
        }
        std::memmove(m_digits + 1, m_digits, std::size_t(m_length));
        m_digits[0] = '1';
        ++m_length;
    }
    char* put(char* out) const {
        std::memcpy(out, m_digits, std::size_t(m_length));
        return out + m_length;
    }

private:
    char m_digits[24] = {'0'};
    int m_length = 1;
};

} // namespace chromwick
