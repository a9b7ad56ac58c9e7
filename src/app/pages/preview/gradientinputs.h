#pragma once
// The colours the gradient sheet takes from the first preview list entries, or its defaults.
#include "colour/webcolour.h"

#include <QStringList>

struct GradientColours {
    chromwick::ColorValue start = 0;
    chromwick::ColorValue middle = 0;
    chromwick::ColorValue end = 0;
    bool operator==(const GradientColours&) const = default;
};

// Silver → black, grey as the end colour; entries 0 and 1 replace the first two only together,
// entry 2 replaces the end colour only when the offset puts a second segment in the strip.
GradientColours gradientColoursOf(const QStringList& entries, int offset);
