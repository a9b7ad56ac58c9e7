#pragma once
// Which colours of a palette become hard to tell apart for readers with other colour vision:
// each pair compared in OKLab as each vision sees it.
#include "colour/vision.h"

#include <QString>

#include <vector>

namespace chromwick {

// Two colours closer than this in OKLab (ΔE OK) are hard to tell apart. About 0.02 is the
// smallest difference two flat colours side by side show at all (the just-noticeable difference
// CSS Color 4 takes for OKLab); colours a page relies on to be told apart at a glance (a link
// from the text around it, one series of a chart from the next, an error from a success) need
// clearly more than just noticing, so the threshold is twice that.
inline constexpr double kHardToTellApart = 0.04;

// Every pair is compared: palettes beyond this many different colours are refused (a list of
// photo colours is no palette, and would take minutes).
inline constexpr int kMaxPaletteCheckColours = 1000;

// "The palette has 1200 different colours; the check compares up to 1000."
QString tooManyColoursMessage(std::size_t count);

struct HardPair {
    ColorValue first = 0; // in palette order
    ColorValue second = 0;
    double difference = 0; // ΔE OK as the vision sees them
    bool operator==(const HardPair&) const = default;
};

struct VisionFindings {
    Vision vision;
    std::vector<HardPair> pairs;
};

// The visions a palette is checked for: normal vision, then protanopia, deuteranopia,
// tritanopia (full severity, the hardest case: anomalous trichromats see more difference) and
// achromatopsia.
std::vector<Vision> checkedVisions();

// The colours in order, each repeated colour dropped.
std::vector<ColorValue> distinctColours(const std::vector<ColorValue>& colours);

// For each checked vision, in that order, the pairs of the distinct colours (at most
// kMaxPaletteCheckColours) under the threshold, in palette order. A pair that is hard to tell
// apart with normal vision already is listed there alone, not again for every other vision.
// Throws std::length_error with tooManyColoursMessage for more colours than that.
std::vector<VisionFindings> checkPalette(const std::vector<ColorValue>& distinct);

bool anyHardPair(const std::vector<VisionFindings>& findings);

} // namespace chromwick
