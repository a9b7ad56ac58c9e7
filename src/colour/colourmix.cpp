/*
 * Mixes two CSS colours in a chosen space. mixColours first passes each colour through
 * intoMixSpace, which converts its coordinates and works out which components count as missing
 * there: missing components carry across by group, and the hue of a grey is marked missing. A
 * component missing in one colour then takes the other colour's value, and one missing in both
 * stays missing and is read as 0. Hues are placed on the chosen arc by fixHues and interpolated
 * directly, while the other components are interpolated premultiplied by alpha.
 */
#include "colour/colourmix.h"

#include <algorithm>
#include <cmath>

namespace chromwick {

namespace {

// The groups of components that carry a missing value from one space into another.
enum class Kind { Other, Red, Green, Blue, Lightness, Colourfulness, Hue, OpponentA, OpponentB };

// Groups the component at `index`. The XYZ spaces share the red, green and blue groups with the
// RGB spaces. HSL's third component and HWB's second and third are Other, so they never pass a
// missing flag on.
Kind kindOf(ColourSpace space, int index) {
    switch (space) {
    case ColourSpace::Srgb:
    case ColourSpace::SrgbLinear:
    case ColourSpace::DisplayP3:
    case ColourSpace::A98Rgb:
    case ColourSpace::ProphotoRgb:
    case ColourSpace::Rec2020:
    case ColourSpace::XyzD50:
    case ColourSpace::XyzD65:
        return index == 0 ? Kind::Red : index == 1 ? Kind::Green : Kind::Blue;
    case ColourSpace::Lab:
    case ColourSpace::Oklab:
        return index == 0 ? Kind::Lightness : index == 1 ? Kind::OpponentA : Kind::OpponentB;
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        return index == 0 ? Kind::Lightness : index == 1 ? Kind::Colourfulness : Kind::Hue;
    case ColourSpace::Hsl:
        return index == 0 ? Kind::Hue : index == 1 ? Kind::Colourfulness : Kind::Other;
    case ColourSpace::Hwb:
        return index == 0 ? Kind::Hue : Kind::Other;
    }
    return Kind::Other;
}

// Whether a colour converted into a polar space has no hue (a grey): its hue is then missing.
bool isAchromatic(ColourSpace space, const Coords& converted, const CssColour& colour) {
    switch (space) {
    case ColourSpace::Hsl:
    case ColourSpace::Hwb: {
        const Coords rgb = colour.in(ColourSpace::Srgb);
        // HSL and HWB greys are judged on the colour's sRGB coordinates, and all three channels
        // must be exactly equal.
        return std::max({rgb[0], rgb[1], rgb[2]}) == std::min({rgb[0], rgb[1], rgb[2]});
    }
    case ColourSpace::Lch:
    case ColourSpace::Oklch: {
        const Coords lab = labFromLch(converted);
        const double limit = space == ColourSpace::Lch ? kLabAchromatic : kOklabAchromatic;
        return converted[1] == 0 || (std::abs(lab[1]) < limit && std::abs(lab[2]) < limit);
    }
    default:
        return false;
    }
}

// The colour in the mixing space, with the missing components it carries there.
CssColour intoMixSpace(const CssColour& colour, ColourSpace space) {
    CssColour converted;
    converted.space = space;
    converted.coords = colour.in(space);
    converted.alpha = colour.alpha;
    converted.alphaMissing = colour.alphaMissing;
    for (int i = 0; i < 3; ++i) {
        const Kind kind = kindOf(space, i);
        if (kind == Kind::Other)
            continue;
        for (int j = 0; j < 3; ++j) {
            // A component missing in the source marks every target component of the same group, so
            // a missing LCH hue makes the OKLCH or HSL hue missing too.
            if (colour.missing[j] && kindOf(colour.space, j) == kind)
                converted.missing[i] = true;
        }
    }
    // Mixing in the colour's own space keeps its flags as they are, including those of Other
    // components.
    if (space == colour.space)
        converted.missing = colour.missing;
    const int hue = hueIndexOf(space);
    if (hue >= 0 && isAchromatic(space, converted.coords, colour))
        converted.missing[std::size_t(hue)] = true;
    return converted;
}

// Adds 360 to one hue so that plain linear interpolation runs along the chosen arc. For Shorter
// with 350 and 10, the difference is -340, so the second hue becomes 370 and the midpoint 360
// normalises to 0.
void fixHues(double& first, double& second, HueArc arc) {
    first = normalisedHue(first);
    second = normalisedHue(second);
    const double difference = second - first;
    switch (arc) {
    case HueArc::Shorter:
        if (difference > 180)
            first += 360;
        else if (difference < -180)
            second += 360;
        break;
    case HueArc::Longer:
        if (difference > 0 && difference < 180)
            first += 360;
        else if (difference > -180 && difference <= 0)
            second += 360;
        break;
    case HueArc::Increasing:
        if (difference < 0)
            second += 360;
        break;
    case HueArc::Decreasing:
        if (difference > 0)
            first += 360;
        break;
    }
}

} // namespace

CssColour mixColours(const CssColour& first, const CssColour& second, double secondShare,
                     ColourSpace space, HueArc arc, double alphaFactor) {
    CssColour a = intoMixSpace(first, space);
    CssColour b = intoMixSpace(second, space);
    const double t = secondShare;
    CssColour mixed;
    mixed.space = space;
    // A missing value takes the other colour's; missing in both, it stays missing.
    for (int i = 0; i < 3; ++i) {
        // Once a value is borrowed, both flags are set to the joint one, so below only components
        // missing in both colours read as 0.
        mixed.missing[i] = a.missing[i] && b.missing[i];
        if (a.missing[i] && !b.missing[i])
            a.coords[i] = b.coords[i];
        else if (b.missing[i] && !a.missing[i])
            b.coords[i] = a.coords[i];
        a.missing[i] = b.missing[i] = mixed.missing[i];
    }
    if (a.alphaMissing && !b.alphaMissing)
        a.alpha = b.alpha;
    else if (b.alphaMissing && !a.alphaMissing)
        b.alpha = a.alpha;

    mixed.alphaMissing = a.alphaMissing && b.alphaMissing;
    // A missing alpha left after borrowing, that is one missing in both colours, counts as 1 for
    // the weighting.
    const double alphaA = a.alphaMissing ? 1 : a.alpha;
    const double alphaB = b.alphaMissing ? 1 : b.alpha;
    const double alpha = alphaA * (1 - t) + alphaB * t;
    const int hue = hueIndexOf(space);
    for (int i = 0; i < 3; ++i) {
        double x = a.missing[i] ? 0 : a.coords[i];
        double y = b.missing[i] ? 0 : b.coords[i];
        if (i == hue) {
            fixHues(x, y, arc);
            mixed.coords[i] = normalisedHue(x * (1 - t) + y * t);
            continue;
        }
        // Premultiplied: a transparent colour gives little of its colour to the mix.
        const double value = x * alphaA * (1 - t) + y * alphaB * t;
        // When the mixed alpha is 0, the division is skipped and the premultiplied sum is kept.
        mixed.coords[i] = alpha == 0 ? value : value / alpha;
    }
    mixed.alpha = (mixed.alphaMissing ? 1.0 : alpha) * alphaFactor;
    // When both alphas were missing, a factor other than 1 makes the alpha present, with the
    // factor as its value; with a factor of 1 it stays missing.
    if (mixed.alphaMissing && alphaFactor != 1) {
        mixed.alphaMissing = false;
        mixed.alpha = alphaFactor;
    }
    return mixed;
}

} // namespace chromwick
