/*
 * Converts coordinates between the CSS colour spaces by way of CIE XYZ with the D65 white.
 * toXyzD65 and fromXyzD65 handle each base space with a transfer function and a matrix, and the
 * polar spaces (HSL, HWB, LCH, OKLCH) first pass through their base with toBase and fromBase.
 * convertCoords joins the two halves and skips XYZ when both spaces share a base. Transfer
 * functions run per channel through eachSigned, so negative values mirror the positive curve, and
 * Lab and ProPhoto, defined on D50, are adapted with the D50 and D65 matrices.
 */
#include "colour/colourspace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chromwick {

namespace {

using Matrix = std::array<Coords, 3>;

// Multiplies the matrix by the column vector: each row of m is dotted with v.
Coords times(const Matrix& m, const Coords& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// clang-format off
constexpr Matrix kSrgbToXyz{{
    {0.41239079926595934, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}}};
// Each to-XYZ matrix has its inverse beside it; changing one alone breaks round trips between
// spaces.
constexpr Matrix kXyzToSrgb{{
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}}};
constexpr Matrix kP3ToXyz{{
    {0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
    {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
    {0.0000000000000000, 0.04511338185890264, 1.043944368900976}}};
constexpr Matrix kXyzToP3{{
    {2.493496911941425, -0.9313836179191239, -0.40271078445071684},
    {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
    {0.03584583024378447, -0.07617238926804182, 0.9568845240076872}}};
constexpr Matrix kA98ToXyz{{
    {0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
    {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
    {0.02703136138641234, 0.07068885253582723, 0.9913375368376388}}};
constexpr Matrix kXyzToA98{{
    {2.0415879038107465, -0.5650069742788596, -0.34473135077832956},
    {-0.9692436362808795, 1.8759675015077202, 0.04155505740717557},
    {0.013444280632031142, -0.11836239223101838, 1.0151749943912054}}};
// The ProPhoto matrices map to and from XYZ with the D50 white, so the conversions wrap them in
// the D50 and D65 adaptations.
constexpr Matrix kProphotoToXyzD50{{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.00000000000000000, 0.00000000000000000, 0.82510460251046020}}};
constexpr Matrix kXyzD50ToProphoto{{
    {1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
    {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
    {0.00000000000000000, 0.00000000000000000, 1.21196754563894520}}};
constexpr Matrix kRec2020ToXyz{{
    {0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
    {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
    {0.000000000000000, 0.028072693049087428, 1.060985057710791}}};
constexpr Matrix kXyzToRec2020{{
    {1.716651187971268, -0.355670783776392, -0.253366281373660},
    {-0.666684351832489, 1.616481236634939, 0.0157685458139111},
    {0.017639857445311, -0.042770613257809, 0.942103121235474}}};
constexpr Matrix kD65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix kD50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
// OKLab runs XYZ to LMS, takes a cube root, then goes LMS to Lab. oklabToXyz undoes this with the
// two inverse matrices in reverse order and a cube.
constexpr Matrix kXyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix kLmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix kLmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix kOklabToLms{{
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092}}};
// clang-format on

constexpr Coords kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// The Lab epsilon. Kappa times epsilon is 216/27 = 8, the L at which labToXyzD50 changes branch.
constexpr double kLabEpsilon = 216.0 / 24389.0;
// The cube root of epsilon, since 6/29 = 24/116 and (6/29)^3 = 216/24389. Testing f against it
// therefore picks the same branch as testing the ratio against epsilon.
constexpr double kLabEpsilon3 = 24.0 / 116.0;
constexpr double kLabKappa = 24389.0 / 27.0;

// Transfer functions keep the sign, so values outside 0..1 extend them symmetrically.
template <typename F> Coords eachSigned(const Coords& c, F f) {
    Coords out;
    for (int i = 0; i < 3; ++i)
        out[i] = c[i] < 0 ? -f(-c[i]) : f(c[i]);
    return out;
}

double srgbChannelToLinear(double v) {
    // A straight segment near 0 and a 2.4 power above it.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The 256 values of eight-bit channels, computed once: most colours come from codes.
const std::array<double, 256>& eightBitLinear() {
    // A function-local static, built on the first call; C++ makes that initialisation happen once
    // even with several threads.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values;
        for (int k = 0; k < 256; ++k)
            values[std::size_t(k)] = srgbChannelToLinear(k / 255.0);
        return values;
    }();
    return table;
}

Coords srgbToLinear(const Coords& c) {
    return eachSigned(c, [](double v) {
        const long k = std::lround(v * 255);
        // The table is used only when v is exactly a code over 255. 1.0 rounds to 255 and matches.
        // 0.5 rounds to 128, and 128/255 is not 0.5, so it goes through the formula. 1.2 rounds to
        // 306, above the table, so it does too.
        if (k <= 255 && k / 255.0 == v)
            return eightBitLinear()[std::size_t(k)];
        return srgbChannelToLinear(v);
    });
}
Coords linearToSrgb(const Coords& c) {
    return eachSigned(c, [](double v) {
        // The inverse of srgbChannelToLinear, with its own threshold on the linear side.
        return v > 0.0031308 ? 1.055 * std::pow(v, 1 / 2.4) - 0.055 : 12.92 * v;
    });
}
Coords a98ToLinear(const Coords& c) {
    return eachSigned(c, [](double v) { return std::pow(v, 563.0 / 256.0); });
}
Coords linearToA98(const Coords& c) {
    return eachSigned(c, [](double v) { return std::pow(v, 256.0 / 563.0); });
}
Coords prophotoToLinear(const Coords& c) {
    // The straight segment's threshold, 16/512, is 16 times the 1/512 used by linearToProphoto, so
    // the two directions switch at matching points.
    return eachSigned(c, [](double v) { return v < 16.0 / 512.0 ? v / 16 : std::pow(v, 1.8); });
}
Coords linearToProphoto(const Coords& c) {
    return eachSigned(c, [](double v) { return v >= 1.0 / 512.0 ? std::pow(v, 1 / 1.8) : 16 * v; });
}
// Rec. 2020 as a pure 2.4 gamma (BT.1886), as the reference library reads it.
Coords rec2020ToLinear(const Coords& c) {
    return eachSigned(c, [](double v) { return std::pow(v, 2.4); });
}
Coords linearToRec2020(const Coords& c) {
    return eachSigned(c, [](double v) { return std::pow(v, 1 / 2.4); });
}

Coords labToXyzD50(const Coords& lab) {
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    // Each f is cubed above the cube root of epsilon and taken through the straight segment below
    // it. Y branches on L itself, where 8 is kappa times epsilon.
    const Coords xyz{f0 > kLabEpsilon3 ? f0 * f0 * f0 : (116 * f0 - 16) / kLabKappa,
                     lab[0] > 8 ? f1 * f1 * f1 : lab[0] / kLabKappa,
                     f2 > kLabEpsilon3 ? f2 * f2 * f2 : (116 * f2 - 16) / kLabKappa};
    // The results are relative to the white, so they are scaled by the D50 white point.
    return {xyz[0] * kD50White[0], xyz[1] * kD50White[1], xyz[2] * kD50White[2]};
}

Coords xyzD50ToLab(const Coords& xyz) {
    Coords f;
    for (int i = 0; i < 3; ++i) {
        // Each channel, divided by the white, is cube-rooted above epsilon and mapped by the
        // straight segment below it.
        const double v = xyz[i] / kD50White[i];
        f[i] = v > kLabEpsilon ? std::cbrt(v) : (kLabKappa * v + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Coords oklabToXyz(const Coords& lab) {
    Coords lms = times(kOklabToLms, lab);
    // Cubing undoes the cube root taken in xyzToOklab.
    for (double& v : lms)
        v = v * v * v;
    return times(kLmsToXyz, lms);
}

Coords xyzToOklab(const Coords& xyz) {
    Coords lms = times(kXyzToLms, xyz);
    for (double& v : lms)
        v = std::cbrt(v);
    return times(kLmsToOklab, lms);
}

// The space a space is built on, with no XYZ in between, or itself for a base space.
ColourSpace baseOf(ColourSpace space) {
    // HSL and HWB rest on sRGB, and the LCH forms rest on their Lab; every other space is its own
    // base.
    switch (space) {
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return ColourSpace::Srgb;
    case ColourSpace::Lch:
        return ColourSpace::Lab;
    case ColourSpace::Oklch:
        return ColourSpace::Oklab;
    default:
        return space;
    }
}

Coords toBase(ColourSpace space, const Coords& c) {
    switch (space) {
    case ColourSpace::Hsl:
        return srgbFromHsl(c);
    case ColourSpace::Hwb:
        return srgbFromHwb(c);
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        // LCH and OKLCH share the same polar-to-rectangular step.
        return labFromLch(c);
    default:
        return c;
    }
}

Coords fromBase(ColourSpace space, const Coords& c) {
    switch (space) {
    case ColourSpace::Hsl:
        return hslFromSrgb(c);
    case ColourSpace::Hwb:
        return hwbFromSrgb(c);
    case ColourSpace::Lch:
        // Each family passes its own grey limit, since OKLab's a and b span a far smaller range
        // than Lab's.
        return lchFromLab(c, kLabAchromatic);
    case ColourSpace::Oklch:
        return lchFromLab(c, kOklabAchromatic);
    default:
        return c;
    }
}

// Channels this close count as equal: a grey written in another space and read back has no hue.
constexpr double kGreyLimit = 1e-9;

} // namespace

double normalisedHue(double degrees) {
    // std::fmod keeps the dividend's sign, so negatives are lifted by 360: -30 gives 330.
    double h = std::fmod(degrees, 360.0);
    if (h < 0)
        h += 360.0;
    // Adding 360 to a tiny negative can round to exactly 360, which is folded to 0.
    return h >= 360.0 ? 0.0 : h;
}

Coords hslFromSrgb(const Coords& rgb) {
    const auto [r, g, b] = rgb;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (min + max) / 2;
    const double d = max - min;
    double h = 0; // no hue for a grey: written 0
    double s = 0;
    // Below kGreyLimit the channels count as equal, and hue and saturation stay 0.
    if (d > kGreyLimit) {
        // A lightness of 0 or 1 would divide by zero in min(l, 1 - l), so saturation is set to 0
        // there.
        s = (l == 0 || l == 1) ? 0 : (max - l) / std::min(l, 1 - l);
        // The largest channel picks the hue sector. When red leads and green is below blue, adding
        // 6 keeps the hue in 300 to 360 instead of going negative.
        if (max == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (max == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h *= 60;
    }
    if (s < 0) { // colours outside sRGB: the opposite hue
        h += 180;
        s = -s;
    }
    return {normalisedHue(h), s * 100, l * 100};
}

Coords srgbFromHsl(const Coords& hsl) {
    const double h = normalisedHue(hsl[0]);
    const double s = hsl[1] / 100;
    const double l = hsl[2] / 100;
    const double a = s * std::min(l, 1 - l);
    auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        // Each channel follows one piecewise curve. For h 0, s 100, l 50, a is 0.5, and f(0),
        // f(8), f(4) give 1, 0, 0: pure red.
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Coords hwbFromSrgb(const Coords& rgb) {
    const Coords hsl = hslFromSrgb(rgb);
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    // Whiteness is the smallest channel and blackness is one minus the largest, each in percent,
    // with the hue taken from HSL.
    return {hsl[0], min * 100, (1 - max) * 100};
}

Coords srgbFromHwb(const Coords& hwb) {
    double w = hwb[1] / 100;
    double b = hwb[2] / 100;
    // Whiteness and blackness that add to 100% or more give a grey scaled by their share: 60 and
    // 60 give 0.5.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    // Otherwise the pure hue, at full saturation and half lightness, is scaled by 1 - w - b and
    // lifted by w.
    const Coords pure = srgbFromHsl({hwb[0], 100, 50});
    Coords rgb;
    for (int i = 0; i < 3; ++i)
        rgb[i] = pure[i] * (1 - w - b) + w;
    return rgb;
}

Coords lchFromLab(const Coords& lab, double achromaticLimit) {
    if (std::abs(lab[1]) < achromaticLimit && std::abs(lab[2]) < achromaticLimit)
        return {lab[0], 0, 0}; // a grey has no hue: written 0
    const double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    return {lab[0], std::hypot(lab[1], lab[2]), normalisedHue(hue)};
}

Coords labFromLch(const Coords& lch) {
    // A negative chroma is read as 0.
    const double c = std::max(lch[1], 0.0);
    const double h = lch[2] * std::numbers::pi / 180;
    return {lch[0], c * std::cos(h), c * std::sin(h)};
}

Coords toXyzD65(ColourSpace space, const Coords& coords) {
    switch (space) {
    case ColourSpace::Srgb:
        return times(kSrgbToXyz, srgbToLinear(coords));
    case ColourSpace::SrgbLinear:
        return times(kSrgbToXyz, coords);
    case ColourSpace::DisplayP3:
        // Display P3 uses the sRGB transfer curve with its own matrix.
        return times(kP3ToXyz, srgbToLinear(coords));
    case ColourSpace::A98Rgb:
        return times(kA98ToXyz, a98ToLinear(coords));
    case ColourSpace::ProphotoRgb:
        // ProPhoto is linearised, taken to XYZ D50, then adapted to D65.
        return times(kD50ToD65, times(kProphotoToXyzD50, prophotoToLinear(coords)));
    case ColourSpace::Rec2020:
        return times(kRec2020ToXyz, rec2020ToLinear(coords));
    case ColourSpace::XyzD50:
        return times(kD50ToD65, coords);
    case ColourSpace::XyzD65:
        return coords;
    case ColourSpace::Lab:
        return times(kD50ToD65, labToXyzD50(coords));
    case ColourSpace::Oklab:
        return oklabToXyz(coords);
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        // Polar spaces recurse once, on their base coordinates.
        return toXyzD65(baseOf(space), toBase(space, coords));
    }
    // Reached only for a value outside the listed spaces; the coordinates pass through unchanged.
    return coords;
}

Coords fromXyzD65(ColourSpace space, const Coords& xyz) {
    switch (space) {
    case ColourSpace::Srgb:
        return linearToSrgb(times(kXyzToSrgb, xyz));
    case ColourSpace::SrgbLinear:
        return times(kXyzToSrgb, xyz);
    case ColourSpace::DisplayP3:
        return linearToSrgb(times(kXyzToP3, xyz));
    case ColourSpace::A98Rgb:
        return linearToA98(times(kXyzToA98, xyz));
    case ColourSpace::ProphotoRgb:
        return linearToProphoto(times(kXyzD50ToProphoto, times(kD65ToD50, xyz)));
    case ColourSpace::Rec2020:
        return linearToRec2020(times(kXyzToRec2020, xyz));
    case ColourSpace::XyzD50:
        return times(kD65ToD50, xyz);
    case ColourSpace::XyzD65:
        return xyz;
    case ColourSpace::Lab:
        return xyzD50ToLab(times(kD65ToD50, xyz));
    case ColourSpace::Oklab:
        return xyzToOklab(xyz);
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return fromBase(space, fromXyzD65(baseOf(space), xyz));
    }
    return xyz;
}

Coords convertCoords(ColourSpace from, ColourSpace to, const Coords& coords) {
    if (from == to)
        return coords;
    const ColourSpace fromBaseSpace = baseOf(from);
    const ColourSpace toBaseSpace = baseOf(to);
    if (fromBaseSpace == toBaseSpace) // within one family: no XYZ in between
        return fromBase(to, toBase(from, coords));
    const Coords base = toBase(from, coords);
    // Otherwise the path is polar to base, base to XYZ D65, XYZ to the target base, then base to
    // polar. LCH to sRGB, for example, runs labFromLch, Lab to XYZ and on to sRGB, then the
    // identity fromBase.
    return fromBase(to, fromXyzD65(toBaseSpace, toXyzD65(fromBaseSpace, base)));
}

int hueIndexOf(ColourSpace space) {
    switch (space) {
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return 0;
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        return 2;
    default:
        return -1;
    }
}

bool isRgbSpace(ColourSpace space) {
    switch (space) {
    case ColourSpace::Srgb:
    case ColourSpace::SrgbLinear:
    case ColourSpace::DisplayP3:
    case ColourSpace::A98Rgb:
    case ColourSpace::ProphotoRgb:
    case ColourSpace::Rec2020:
        return true;
    default:
        return false;
    }
}

} // namespace chromwick
