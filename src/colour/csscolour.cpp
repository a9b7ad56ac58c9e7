#include "colour/csscolour.h"

#include <algorithm>
#include <cmath>

namespace chromwick {

namespace {

constexpr double kJustNoticeable = 0.02; // deltaE OK
constexpr double kChromaPrecision = 0.0001;
constexpr double kGamutTolerance = 0.000075;

Coords clipped(const Coords& rgb) {
    return {std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0),
            std::clamp(rgb[2], 0.0, 1.0)};
}

double deltaEOk(const Coords& oklabA, const Coords& oklabB) {
    return std::sqrt((oklabA[0] - oklabB[0]) * (oklabA[0] - oklabB[0]) +
                     (oklabA[1] - oklabB[1]) * (oklabA[1] - oklabB[1]) +
                     (oklabA[2] - oklabB[2]) * (oklabA[2] - oklabB[2]));
}

Coords srgbOfOklch(const Coords& oklch) {
    return convertCoords(ColourSpace::Oklch, ColourSpace::Srgb, oklch);
}

// How far clipping the OKLCH colour moves it, and the clipped sRGB colour.
double clipDistance(const Coords& oklch, Coords& clippedRgb) {
    clippedRgb = clipped(srgbOfOklch(oklch));
    const Coords clippedLab = convertCoords(ColourSpace::Srgb, ColourSpace::Oklab, clippedRgb);
    return deltaEOk(clippedLab, labFromLch(oklch));
}

// The CSS colour module's gamut mapping: binary search on OKLCH chroma at constant lightness
// and hue for the colour whose clipped form differs from it by just under a noticeable step.
Coords mapIntoSrgb(const Coords& originOklch) {
    if (originOklch[0] >= 1)
        return {1, 1, 1};
    if (originOklch[0] <= 0)
        return {0, 0, 0};
    Coords current = originOklch;
    Coords result;
    if (clipDistance(current, result) < kJustNoticeable)
        return result;
    double min = 0;
    double max = originOklch[1];
    bool minInGamut = true;
    while (max - min > kChromaPrecision) {
        current[1] = (min + max) / 2;
        if (minInGamut && isInsideSrgb(srgbOfOklch(current))) {
            min = current[1];
            continue;
        }
        const double distance = clipDistance(current, result);
        if (distance < kJustNoticeable) {
            if (kJustNoticeable - distance < kChromaPrecision)
                break;
            minInGamut = false;
            min = current[1];
        } else {
            max = current[1];
        }
    }
    return result;
}

} // namespace

Coords CssColour::values() const {
    Coords v = coords;
    for (int i = 0; i < 3; ++i) {
        if (missing[i])
            v[i] = 0;
    }
    return v;
}

bool isInsideSrgb(const Coords& rgb) {
    return std::all_of(rgb.begin(), rgb.end(), [](double v) { return v >= 0 && v <= 1; });
}

SrgbFit fitIntoSrgb(const CssColour& colour) {
    SrgbFit fit;
    fit.rgb = colour.in(ColourSpace::Srgb);
    if (isInsideSrgb(fit.rgb))
        return fit;
    // Rounding in the last digits (a white written in OKLCH) is no colour outside sRGB.
    if (std::all_of(fit.rgb.begin(), fit.rgb.end(),
                    [](double v) { return v >= -kGamutTolerance && v <= 1 + kGamutTolerance; })) {
        fit.rgb = clipped(fit.rgb);
        return fit;
    }
    // NaN or infinity from extreme inputs: no colour to map from.
    if (!std::all_of(fit.rgb.begin(), fit.rgb.end(), [](double v) { return std::isfinite(v); })) {
        fit.rgb = {0, 0, 0};
        fit.mapped = true;
        return fit;
    }
    fit.rgb = clipped(mapIntoSrgb(colour.in(ColourSpace::Oklch)));
    fit.mapped = true;
    return fit;
}

ColorValue colourValueOfSrgb(const Coords& rgb) {
    int channels[3];
    for (int i = 0; i < 3; ++i)
        channels[i] = int(std::lround(std::clamp(rgb[i], 0.0, 1.0) * 255));
    return makeColor(channels[0], channels[1], channels[2]);
}

int alphaByteOf(double alpha) {
    return int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

CssColour cssColourOf(ColorValue colour, double alpha) {
    CssColour css;
    css.coords = {redOf(colour) / 255.0, greenOf(colour) / 255.0, blueOf(colour) / 255.0};
    css.alpha = alpha;
    return css;
}

} // namespace chromwick
