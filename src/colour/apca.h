#pragma once
// The lightness contrast of text on a background by APCA, the Accessible Perceptual Contrast
// Algorithm (APCA-W3 0.1.9, base algorithm 0.0.98G-4g, with its published constants). APCA is a
// candidate method for a future WCAG 3, not a WCAG 2 requirement: it is shown beside the WCAG 2
// ratio, never in its place.
#include "colour/webcolour.h"

namespace chromwick {

// Screen luminance as APCA estimates it: each channel to the power 2.4, weighted.
double apcaLuminance(ColorValue colour);

// Lc, about -108 to 106: positive for dark text on a light background, negative for light text
// on a dark one (the order of the two matters); 0 where the difference is too small to count.
double apcaContrast(ColorValue text, ColorValue background);

// The published minimums (APCA's "use-case" levels), met by |Lc| at least this high.
inline constexpr double kApcaBodyText = 75;  // columns of body text (90 preferred)
inline constexpr double kApcaLargeText = 45; // headlines: 36 px normal or 24 px bold and larger
inline constexpr double kApcaNonText = 30;   // solid icons and other non-text, spot-read text

struct ApcaLevels {
    bool bodyText = false;
    bool largeText = false;
    bool nonText = false;
    bool operator==(const ApcaLevels&) const = default;
};

ApcaLevels apcaLevelsOf(double lc);

} // namespace chromwick
