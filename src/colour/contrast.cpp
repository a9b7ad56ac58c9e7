#include "colour/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace chromwick {

namespace {

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Integers wide enough for a weighted sum of 2^60 steps times a million.
__extension__ using Wide = unsigned __int128;

constexpr int kScaleBits = 60;
constexpr std::uint64_t kOne = std::uint64_t(1) << kScaleBits;

// The weights 0.2126, 0.7152 and 0.0722, and the 0.05 of the ratio, in ten-thousandths.
constexpr Wide kRedWeight = 2126;
constexpr Wide kGreenWeight = 7152;
constexpr Wide kBlueWeight = 722;
constexpr Wide kFlare = Wide(500) * kOne;
constexpr Wide kMillion = 1'000'000;

// The three roundings before pow, grown 2.4 times by it, and pow's own stay within 16 units
// in the last place of a long double; at the scale of 2^60 that is at most 2^(60 - digits + 4)
// steps, and one more step covers the cut to an integer.
std::uint64_t boundsMargin() {
    const int spare = kScaleBits - std::numeric_limits<long double>::digits + 4;
    return (spare <= 0 ? 1 : (std::uint64_t(1) << spare)) + 1;
}

std::array<LinearChannelBounds, 256> makeBounds() {
    std::array<LinearChannelBounds, 256> bounds{};
    const std::uint64_t margin = boundsMargin();
    for (int value = 0; value < 256; ++value) {
        if (value == 0) {
            bounds[0] = {0, 0};
            continue;
        }
        if (value == 255) {
            bounds[255] = {kOne, kOne};
            continue;
        }
        const long double c = value / 255.0L;
        const long double linear =
            c <= 0.04045L ? c / 12.92L : std::pow((c + 0.055L) / 1.055L, 2.4L);
        const auto scaled = std::uint64_t(std::floor(std::ldexp(linear, kScaleBits)));
        bounds[std::size_t(value)] = {scaled > margin ? scaled - margin : 0,
                                      std::min(scaled + margin, kOne)};
    }
    return bounds;
}

const std::array<LinearChannelBounds, 256>& channelBounds() {
    static const std::array<LinearChannelBounds, 256> bounds = makeBounds();
    return bounds;
}

// 10'000 * 2^60 times the colour's luminance, bracketed.
struct LuminanceBounds {
    Wide low = 0;
    Wide high = 0;
};

LuminanceBounds luminanceBounds(ColorValue colour) {
    const auto& bounds = channelBounds();
    const LinearChannelBounds& r = bounds[std::size_t(redOf(colour))];
    const LinearChannelBounds& g = bounds[std::size_t(greenOf(colour))];
    const LinearChannelBounds& b = bounds[std::size_t(blueOf(colour))];
    return {kRedWeight * r.low + kGreenWeight * g.low + kBlueWeight * b.low,
            kRedWeight * r.high + kGreenWeight * g.high + kBlueWeight * b.high};
}

// The most `lighter` over `darker` can be at least: the least numerator over the greatest
// denominator, cut to millionths.
std::int64_t lowestRatio(const LuminanceBounds& lighter, const LuminanceBounds& darker) {
    return std::int64_t((lighter.low + kFlare) * kMillion / (darker.high + kFlare));
}

std::int64_t millionthsOf(double threshold) {
    return std::llround(threshold * 1e6);
}

} // namespace

double relativeLuminance(ColorValue colour) {
    return 0.2126 * linearChannel(redOf(colour)) + 0.7152 * linearChannel(greenOf(colour)) +
           0.0722 * linearChannel(blueOf(colour));
}

LinearChannelBounds linearChannelBounds(int value) {
    return channelBounds()[std::size_t(std::clamp(value, 0, 255))];
}

std::int64_t ContrastRatio::cutTo(int decimals) const {
    std::int64_t divisor = 1'000'000;
    for (int i = 0; i < std::clamp(decimals, 0, 6); ++i)
        divisor /= 10;
    return millionths / divisor;
}

ContrastRatio contrastRatio(ColorValue first, ColorValue second) {
    const LuminanceBounds a = luminanceBounds(first);
    const LuminanceBounds b = luminanceBounds(second);
    // The true ratio is the larger of a/b and b/a, and never below 1.
    return {std::max({lowestRatio(a, b), lowestRatio(b, a), std::int64_t(1'000'000)})};
}

ContrastLevels contrastLevelsOf(ContrastRatio ratio) {
    const auto meets = [&ratio](double threshold) {
        return ratio.millionths >= millionthsOf(threshold);
    };
    return {meets(kAaText), meets(kAaLargeText), meets(kAaaText), meets(kAaaLargeText),
            meets(kNonText)};
}

} // namespace chromwick
