#pragma once
// Reading any CSS colour: hex (3, 4, 6 or 8 digits), the named colours and "transparent",
// rgb()/rgba() and hsl()/hsla() in their comma and space forms, hwb(), lab(), lch(), oklab(),
// oklch(), color() in its predefined spaces, color-mix() and the relative form ("from") with
// channel names and plain values; any letter case, CSS whitespace and comments.
#include "colour/csscolour.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace chromwick {

struct CssReading {
    std::optional<CssColour> colour;
    // Why there is no colour, as a sentence: what cannot be resolved without a page
    // (currentcolor, system colours, var()) or what is wrong with the text.
    QString problem;
};

CssReading readCssColour(QStringView text);

} // namespace chromwick
