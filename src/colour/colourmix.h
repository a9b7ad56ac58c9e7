#pragma once
// color-mix(): two colours interpolated in a colour space, as the CSS colour modules say
// (missing components taken from the other colour, premultiplied alpha, hue arcs).
#include "colour/csscolour.h"

namespace chromwick {

enum class HueArc { Shorter, Longer, Increasing, Decreasing };

// The mix with `secondShare` (0..1) of the second colour, in `space`; the result is in that
// space. `alphaFactor` scales the result's alpha (percentages that add up to less than 100%).
CssColour mixColours(const CssColour& first, const CssColour& second, double secondShare,
                     ColourSpace space, HueArc arc, double alphaFactor = 1);

} // namespace chromwick
