#pragma once
// The colour spaces of CSS colours and the conversions between them. Every space converts through
// CIE XYZ with the D65 white; D50 spaces (Lab, LCH, ProPhoto, XYZ-D50) adapt with Bradford.
// Matrices and transfer functions are those of the CSS colour module's sample code, as the
// colour library its editors maintain (colorjs.io) carries them.
#include <array>

namespace chromwick {

enum class ColourSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

using Coords = std::array<double, 3>;

Coords toXyzD65(ColourSpace space, const Coords& coords);
Coords fromXyzD65(ColourSpace space, const Coords& xyz);
// Straight through XYZ, with the shorter ways where a space is built on another (sRGB and its
// cylinders, Lab and LCH, OKLab and OKLCH).
Coords convertCoords(ColourSpace from, ColourSpace to, const Coords& coords);

// Which component, if any, is an angle (the hue): 0 for HSL and HWB, 2 for LCH and OKLCH.
int hueIndexOf(ColourSpace space);
// Whether the space is a red, green, blue space bounded by 0 and 1 (sRGB, Display P3, ...).
bool isRgbSpace(ColourSpace space);

// Hue into [0, 360).
double normalisedHue(double degrees);

// sRGB and its polar forms, for the fast paths of the CSS forms.
Coords hslFromSrgb(const Coords& rgb);
Coords srgbFromHsl(const Coords& hsl);
Coords hwbFromSrgb(const Coords& rgb);
Coords srgbFromHwb(const Coords& hwb);
Coords lchFromLab(const Coords& lab, double achromaticLimit);
Coords labFromLch(const Coords& lch);

// The limit under which a and b count as grey (no hue): a hundred-thousandth of their range.
inline constexpr double kLabAchromatic = 250.0 / 100000.0;
inline constexpr double kOklabAchromatic = 0.8 / 100000.0;

} // namespace chromwick
