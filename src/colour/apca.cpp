/*
 * Computes APCA's Lc for a text colour on a background. Each colour's luminance comes from its
 * channels raised to 2.4 and weighted, with a soft lift near black. Each polarity then uses its
 * own exponents, a low clip and an offset, and the result is scaled to per cent. apcaLevelsOf
 * grades a figure by its magnitude alone.
 */
#include "colour/apca.h"

#include <cmath>

namespace chromwick {

namespace {

// The constants of APCA-W3 0.1.9 (0.0.98G-4g), as its published code names them.
constexpr double kMainTrc = 2.4;
constexpr double kRedWeight = 0.2126729;
constexpr double kGreenWeight = 0.7151522;
constexpr double kBlueWeight = 0.0721750;
constexpr double kNormBg = 0.56;
constexpr double kNormTxt = 0.57;
constexpr double kRevTxt = 0.62;
constexpr double kRevBg = 0.65;
constexpr double kBlackThreshold = 0.022;
constexpr double kBlackClamp = 1.414;
constexpr double kScaleBoW = 1.14;
constexpr double kScaleWoB = 1.14;
constexpr double kLoBoWOffset = 0.027;
constexpr double kLoWoBOffset = 0.027;
constexpr double kDeltaYMin = 0.0005;
constexpr double kLoClip = 0.1;

double simpleExponent(int channel) {
    return std::pow(channel / 255.0, kMainTrc);
}

// Near black the luminance is lifted softly, as a screen's flare lifts it.
double softClampedBlack(double y) {
    // Below 0.022, the shortfall raised to 1.414 is added. Pure black, 0, becomes 0.022^1.414,
    // about 0.0045.
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

} // namespace

double apcaLuminance(ColorValue colour) {
    return kRedWeight * simpleExponent(redOf(colour)) +
           kGreenWeight * simpleExponent(greenOf(colour)) +
           kBlueWeight * simpleExponent(blueOf(colour));
}

double apcaContrast(ColorValue text, ColorValue background) {
    const double textY = softClampedBlack(apcaLuminance(text));
    const double backgroundY = softClampedBlack(apcaLuminance(background));
    // Nearly equal luminances give exactly 0, which the text functions show with no polarity.
    if (std::abs(backgroundY - textY) < kDeltaYMin)
        return 0.0;
    double contrast = 0.0;
    if (backgroundY > textY) { // dark text on a light background
        const double sapc =
            (std::pow(backgroundY, kNormBg) - std::pow(textY, kNormTxt)) * kScaleBoW;
        // A raw figure under 0.1 counts as no contrast. Above that, 0.027 is taken off, so a raw
        // 0.5 gives Lc 47.3.
        contrast = sapc < kLoClip ? 0.0 : sapc - kLoBoWOffset;
    } else { // light text on a dark background: negative
        const double sapc = (std::pow(backgroundY, kRevBg) - std::pow(textY, kRevTxt)) * kScaleWoB;
        contrast = sapc > -kLoClip ? 0.0 : sapc + kLoWoBOffset;
    }
    return contrast * 100.0;
}

ApcaLevels apcaLevelsOf(double lc) {
    const double magnitude = std::abs(lc);
    // The sign is dropped, so light-on-dark text faces the same thresholds as dark-on-light text.
    return {magnitude >= kApcaBodyText, magnitude >= kApcaLargeText, magnitude >= kApcaNonText};
}

} // namespace chromwick
