#include "colour/gradient.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace chromwick {

namespace {

int bandCountOf(int extent) {
    // The extent is held as a 16-bit unsigned count: over 1..65535 one band per pixel.
    return static_cast<std::uint16_t>(extent);
}

int channelBetween(int from, int to, int step, int steps) {
    return from + mulDivRounded(step, to - from, steps);
}

ColorValue colourBetween(ColorValue from, ColorValue to, int step, int steps) {
    return makeColor(channelBetween(redOf(from), redOf(to), step, steps),
                     channelBetween(greenOf(from), greenOf(to), step, steps),
                     channelBetween(blueOf(from), blueOf(to), step, steps));
}

} // namespace

int mulDivRounded(int p, int q, int r) {
    if (r == 0)
        return 0;
    const std::int64_t product = std::int64_t(p) * q;
    const bool negative = (product < 0) != (r < 0);
    const std::uint64_t num = product < 0 ? std::uint64_t(-product) : std::uint64_t(product);
    const std::uint64_t den = r < 0 ? std::uint64_t(-std::int64_t(r)) : std::uint64_t(r);
    const std::uint64_t rounded = (2 * num + den) / (2 * den); // halves away from zero
    if (rounded > std::uint64_t(std::numeric_limits<int>::max()))
        return -1; // overflow, as the Windows call reports it
    return negative ? -int(rounded) : int(rounded);
}

// Each segment runs over its own bands, so the strip is continuous at the split: band S
// is exactly the middle colour and band S + 1 is the first step beyond it.
ColorValue gradientBandColour(int n, int bandCount, ColorValue start, ColorValue middle,
                              ColorValue end, int offset) {
    const int split = bandCount / std::max(offset, 1); // an offset below 1 acts as 1
    if (n <= split)
        return colourBetween(start, middle, n, std::min(split, bandCount - 1));
    return colourBetween(middle, end, n - split, bandCount - 1 - split);
}

std::vector<GradientBand> gradientBands(bool horizontal, int width, int height, ColorValue start,
                                        ColorValue middle, ColorValue end, int offset) {
    const int bandCount = bandCountOf(horizontal ? height : width);
    std::vector<GradientBand> bands;
    bands.reserve(bandCount);
    for (int n = 0; n < bandCount; ++n) {
        GradientBand band =
            horizontal ? GradientBand{0, n, width, n + 1} : GradientBand{n, 0, n + 1, height};
        band.colour = gradientBandColour(n, bandCount, start, middle, end, offset);
        bands.push_back(band);
    }
    return bands;
}

} // namespace chromwick
