#pragma once
// The palette check as the user reads it, the same on the Preview page and on the command line.
#include "colour/palettecheck.h"

#include <QString>

namespace chromwick {

// "Deuteranopia: 1 pair hard to tell apart", "Tritanopia: none".
QString findingsHeading(const VisionFindings& found);

// "#7ED321 and #F5A623: seen as #C2B54C and #C5B13F, difference 0.013" (the difference to three
// decimals, "under 0.001" below that); for normal vision without the "seen as" part.
QString hardPairText(const HardPair& pair, const Vision& vision);

// The answer in one line: "2 pairs are hard to tell apart." or "Every reader tells every pair
// apart."
QString findingsSummary(const std::vector<VisionFindings>& findings);

// What "hard to tell apart" means here.
QString hardToTellApartRule();

} // namespace chromwick
