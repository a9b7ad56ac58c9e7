/*
 * Converts linear sRGB to OKLab. The clamped channels are mixed into three responses, each
 * response is cube-rooted, and the roots are mixed into lightness, a and b. The difference of two
 * results is their straight-line distance.
 */
#include "colour/oklab.h"

#include <algorithm>
#include <cmath>

namespace chromwick {

OkLab okLabOf(const LinearRgb& linear) {
    // Clamping makes out-of-range input such as 1.2 or -0.1 convert as 1 or 0.
    const double r = std::clamp(linear.red, 0.0, 1.0);
    const double g = std::clamp(linear.green, 0.0, 1.0);
    const double b = std::clamp(linear.blue, 0.0, 1.0);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double okLabDifference(const OkLab& first, const OkLab& second) {
    return std::hypot(first.lightness - second.lightness, first.a - second.a, first.b - second.b);
}

} // namespace chromwick
