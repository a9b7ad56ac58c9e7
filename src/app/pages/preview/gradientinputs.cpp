#include "app/pages/preview/gradientinputs.h"

using chromwick::getColorFromWeb;
using chromwick::makeColor;

GradientColours gradientColoursOf(const QStringList& entries, int offset) {
    GradientColours colours{makeColor(192, 192, 192), makeColor(0, 0, 0), makeColor(128, 128, 128)};
    if (entries.size() >= 2) {
        colours.start = getColorFromWeb(entries.at(0));
        colours.middle = getColorFromWeb(entries.at(1));
    }
    if (entries.size() >= 3 && offset >= 2)
        colours.end = getColorFromWeb(entries.at(2));
    return colours;
}
