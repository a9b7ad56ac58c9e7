#pragma once
// One CSS colour as read: its space, its three components and its alpha, each of which may be
// missing ("none"). A missing component counts as 0 wherever a value is needed.
#include "colour/colourspace.h"
#include "colour/webcolour.h"

namespace chromwick {

struct CssColour {
    ColourSpace space = ColourSpace::Srgb;
    Coords coords{0, 0, 0};
    std::array<bool, 3> missing{false, false, false};
    double alpha = 1;
    bool alphaMissing = false;

    double alphaValue() const { return alphaMissing ? 0.0 : alpha; }
    // The components with every missing one as 0.
    Coords values() const;
    // The same colour in another space; hue and achromatic rules as in convertCoords.
    Coords in(ColourSpace target) const { return convertCoords(space, target, values()); }
};

// Where a colour lands in sRGB: by the CSS gamut mapping when it lies outside (OKLCH chroma
// reduced until clipping is no longer noticeable), else unchanged.
struct SrgbFit {
    Coords rgb{0, 0, 0}; // each 0..1
    bool mapped = false; // the colour lay outside sRGB
};
SrgbFit fitIntoSrgb(const CssColour& colour);

// Whether sRGB components lie inside 0..1 (no tolerance: the CSS mapping tests exactly).
bool isInsideSrgb(const Coords& rgb);

// The six-digit code of sRGB components in 0..1 (each rounded to the nearest of 256 steps).
ColorValue colourValueOfSrgb(const Coords& rgb);
// The alpha in 256 steps, as an eight-digit hex code keeps it.
int alphaByteOf(double alpha);

// A colour from an eight-bit sRGB code and alpha.
CssColour cssColourOf(ColorValue colour, double alpha = 1);

} // namespace chromwick
