#pragma once
// The gradient strip as a CSS linear-gradient(): colour stops at the centres of the bands where
// each segment starts and ends, so that a browser's interpolation between them gives the strip's
// bands (each of its channels within the rounding of one step).
#include "colour/webcolour.h"

#include <QString>

namespace chromwick {

// horizontal: bands stacked top to bottom ("to bottom"), else left to right ("to right").
// bandCount: the strip's extent in bands (at least 1). inOklab adds "in oklab": the same stops
// interpolated in OKLab instead of sRGB, which no longer matches the bitmap but looks even.
QString cssLinearGradient(bool horizontal, int bandCount, ColorValue start, ColorValue middle,
                          ColorValue end, int offset, bool inOklab);

} // namespace chromwick
