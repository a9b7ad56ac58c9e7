#include "colour/contrast.h"

#include <algorithm>
#include <cmath>

namespace chromwick {

namespace {

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(ColorValue colour) {
    return 0.2126 * linearChannel(redOf(colour)) + 0.7152 * linearChannel(greenOf(colour)) +
           0.0722 * linearChannel(blueOf(colour));
}

double contrastRatio(ColorValue first, ColorValue second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastLevels contrastLevelsOf(double ratio) {
    return {ratio >= kAaText, ratio >= kAaLargeText, ratio >= kAaaText, ratio >= kAaaLargeText,
            ratio >= kNonText};
}

} // namespace chromwick
