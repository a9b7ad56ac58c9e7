/*
 * Converts the four font style flags to and from the settings file's style codes through one table
 * whose index is the code. Writing searches the table; reading indexes it.
 */
#include "store/fontstyle.h"

#include <array>

namespace chromwick {

namespace {

// Index = code; fields in the order bold, italic, underline, strike-out.
constexpr std::array<FontStyle, 15> kStyles{{
    {false, false, false, false},
    {true, false, false, false},
    {false, true, false, false},
    {true, true, false, false},
    {false, false, true, false},
    {true, false, true, false},
    {false, true, true, false},
    {true, true, true, false},
    {true, true, true, true},
    {false, false, false, true},
    {true, false, false, true},
    {false, true, false, true},
    {true, true, false, true},
    {true, false, true, true},
    {false, true, true, true},
}};

} // namespace

// Searches the 15 entries in order. Bold with underline, for instance, matches entry 5 and gives
// 5. The table holds 15 of the 16 flag combinations.
int fontStyleCode(const FontStyle& style) {
    for (int code = 0; code < int(kStyles.size()); ++code)
        if (kStyles[code] == style)
            return code;
    return 0; // underline with strike-out alone
}

FontStyle fontStyleFromCode(int code) {
    // Gives the all-false default, which is the same style as code 0.
    if (code < 0 || code >= int(kStyles.size()))
        return {};
    return kStyles[code];
}

} // namespace chromwick
