#pragma once
// The 216 web-safe colours in the display order of the safe colours grid, and the
// nearest web-safe proposals for any colour.
#include "colour/webcolour.h"
#include <array>
#include <utility>

namespace chromwick {

constexpr int kSafePaletteSize = 216;
constexpr int kSafePaletteColumns = 6;

// Web code at position 0..215 (row × 6 + column of the grid).
QString safePaletteCode(int position);
// Position of the entry equal to the whole text, ignoring letter case; -1 when none.
int safePaletteIndexOf(QStringView text);
inline bool isWebSafe(QStringView code) {
    return safePaletteIndexOf(code) >= 0;
}

// (upper level, lower level) around a channel value 0..255.
std::pair<int, int> safeLevelsAround(int value);

// The texts of suggestion cells 2, 3 and 4: web codes or empty.
std::array<QString, 3> safeSuggestions(ColorValue colour);

} // namespace chromwick
