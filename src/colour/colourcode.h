#pragma once
// A colour typed or read anywhere a six-digit code is kept (the command line, the check page's
// CSS field, CSS files): any CSS colour, or a bare word of 3, 4, 6 or 8 hex digits read as a
// hex colour. The code is the opaque colour in sRGB; what it leaves out is said in notes.
#include "colour/csscolour.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace chromwick {

struct ColourCodeReading {
    std::optional<CssColour> colour; // as read; nothing when the text is no colour
    ColorValue code = 0;             // the colour in sRGB, opaque
    double alpha = 1;
    bool mapped = false; // it lay outside sRGB and was brought into it
    QString problem;     // why there is no colour
};

ColourCodeReading readColourCode(QStringView text);

// What the code leaves out, each as a short sentence: "alpha 0.5 left out",
// "outside sRGB: brought into it by gamut mapping". Empty when the code is the whole colour.
QStringList codeNotes(const ColourCodeReading& reading);

} // namespace chromwick
