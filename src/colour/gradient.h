#pragma once
// A linear gradient of up to three colours as a strip of one-pixel bands.
#include "colour/webcolour.h"
#include <vector>

namespace chromwick {

// p × q / r rounded to nearest, halves away from zero; 0 when r is 0.
int mulDivRounded(int p, int q, int r);

struct GradientBand {
    // Left and top included, right and bottom excluded.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    ColorValue colour = 0;
    bool operator==(const GradientBand&) const = default;
};

// Bands for an image of width × height (each 1..65535), band 0 first.
// The strip runs start → middle over bands 0..S and middle → end over S+1..N-1,
// where N is the extent along the strip and S = N / offset (offset ≥ 1).
std::vector<GradientBand> gradientBands(bool horizontal, int width, int height, ColorValue start,
                                        ColorValue middle, ColorValue end, int offset);

// Colour of band n alone, for callers that fill pixels directly.
ColorValue gradientBandColour(int n, int bandCount, ColorValue start, ColorValue middle,
                              ColorValue end, int offset);

} // namespace chromwick
