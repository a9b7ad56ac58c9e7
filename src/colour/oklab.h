#pragma once
// OKLab (Björn Ottosson, 2020): a perceptual colour space in which equal distances look about
// equally different. Lightness runs from 0 (black) to 1 (white).
#include "colour/vision.h"

namespace chromwick {

struct OkLab {
    double lightness = 0;
    double a = 0; // green (-) to red (+)
    double b = 0; // blue (-) to yellow (+)
};

// Of a colour in linear sRGB, each channel clamped to 0-1 first.
OkLab okLabOf(const LinearRgb& linear);

// The Euclidean distance of two colours in OKLab (ΔE OK).
double okLabDifference(const OkLab& first, const OkLab& second);

} // namespace chromwick
