/*
 * Reads a colour from text through the CSS reader, first prefixing # to a bare hex word. It then
 * fits the colour into sRGB to get an opaque code, keeping the alpha and whether mapping was
 * needed. codeNotes reports both of these.
 */
#include "colour/colourcode.h"

#include "colour/cssread.h"
#include "colour/csswrite.h"

#include <algorithm>

namespace chromwick {

namespace {

bool isHexWord(QStringView word) {
    const qsizetype n = word.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return false;
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

} // namespace

ColourCodeReading readColourCode(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // A bare word like "f80" becomes "#f80". Any other text, including hex of the wrong length,
    // goes to the CSS reader as typed.
    const CssReading css = isHexWord(trimmed)
                               ? readCssColour(QString(QLatin1Char('#') + trimmed.toString()))
                               : readCssColour(text);
    ColourCodeReading reading;
    if (!css.colour) {
        reading.problem = css.problem;
        return reading;
    }
    reading.colour = css.colour;
    const SrgbFit fit = fitIntoSrgb(*css.colour);
    reading.code = colourValueOfSrgb(fit.rgb);
    reading.mapped = fit.mapped;
    reading.alpha = css.colour->alphaValue();
    return reading;
}

QStringList codeNotes(const ColourCodeReading& reading) {
    QStringList notes;
    if (!reading.colour)
        return notes;
    // Alpha is compared as a byte, so an alpha that rounds to 255 adds no note.
    if (alphaByteOf(reading.alpha) < 255) {
        notes.append(QStringLiteral("alpha %1 left out").arg(cssAlphaText(reading.alpha)));
    }
    if (reading.mapped)
        notes.append(QStringLiteral("outside sRGB: brought into it by gamut mapping"));
    return notes;
}

} // namespace chromwick
