#pragma once
// Contrast between two colours as WCAG 2.2 defines it: relative luminance, the contrast ratio
// and the levels a ratio meets.
#include "colour/webcolour.h"

#include <cstdint>

namespace chromwick {

// 0 (black) to 1 (white): the sRGB channels linearised and weighted 0.2126, 0.7152, 0.0722.
double relativeLuminance(ColorValue colour);

// A contrast ratio in millionths: the true ratio (lighter + 0.05) / (darker + 0.05), from
// 1'000'000 (equal colours) to 21'000'000 (black and white), cut down to millionths. It is never
// above the true ratio, so no cut of it and no level it meets can read better than the pair is.
struct ContrastRatio {
    std::int64_t millionths = 1'000'000;
    double value() const { return double(millionths) / 1e6; }
    // Cut to `decimals` (0 to 6) places, in units of 10^-decimals: 4'499'999 gives 449 for two.
    std::int64_t cutTo(int decimals) const;
    auto operator<=>(const ContrastRatio&) const = default;
};

// The order of the two colours does not matter. Worked out on integers from the channels'
// linear values bracketed to 2^-60, so it is exact to the millionth unless the true ratio lies
// within about 1e-15 above a millionth; then it is one millionth lower, never higher.
ContrastRatio contrastRatio(ColorValue first, ColorValue second);

// The channel's linear value bracketed in steps of 2^-60: low <= 2^60 * linear <= high.
struct LinearChannelBounds {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};
LinearChannelBounds linearChannelBounds(int value);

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

ContrastLevels contrastLevelsOf(ContrastRatio ratio);

} // namespace chromwick
