#pragma once
// Contrast between two colours as WCAG 2.2 defines it: relative luminance, the contrast ratio
// and the levels a ratio meets.
#include "colour/webcolour.h"

namespace chromwick {

// 0 (black) to 1 (white): the sRGB channels linearised and weighted 0.2126, 0.7152, 0.0722.
double relativeLuminance(ColorValue colour);

// (lighter + 0.05) / (darker + 0.05), from 1 (equal colours) to 21 (black and white); the order
// of the two colours does not matter.
double contrastRatio(ColorValue first, ColorValue second);

// The thresholds, met by a ratio at least this high. The ratio is never rounded first:
// 4.499:1 does not meet 4.5:1.
inline constexpr double kAaText = 4.5;
inline constexpr double kAaLargeText = 3.0;
inline constexpr double kAaaText = 7.0;
inline constexpr double kAaaLargeText = 4.5;
inline constexpr double kNonText = 3.0; // borders, icons, the parts of controls

struct ContrastLevels {
    bool aaText = false;
    bool aaLargeText = false;
    bool aaaText = false;
    bool aaaLargeText = false;
    bool nonText = false;
    bool operator==(const ContrastLevels&) const = default;
};

ContrastLevels contrastLevelsOf(double ratio);

} // namespace chromwick
