/*
 * Starts from silver, black and grey and overwrites them with colours parsed from the list's web
 * codes; a single entry replaces nothing.
 */
#include "app/pages/preview/gradientinputs.h"

using chromwick::colourFromWebCode;
using chromwick::makeColor;

GradientColours gradientColoursOf(const QStringList& entries, int offset) {
    GradientColours colours{makeColor(192, 192, 192), makeColor(0, 0, 0), makeColor(128, 128, 128)};
    if (entries.size() >= 2) {
        colours.start = colourFromWebCode(entries.at(0));
        colours.middle = colourFromWebCode(entries.at(1));
    }
    if (entries.size() >= 3 && offset >= 2)
        colours.end = colourFromWebCode(entries.at(2));
    return colours;
}
