#pragma once
// Colour values of the colour model as Qt colours and back.
#include "colour/webcolour.h"
#include <QColor>

inline QColor toQColor(chromwick::ColorValue c) {
    return QColor(chromwick::redOf(c), chromwick::greenOf(c), chromwick::blueOf(c));
}

inline chromwick::ColorValue fromQColor(const QColor& c) {
    return chromwick::makeColor(c.red(), c.green(), c.blue());
}

inline QColor webColour(QStringView code) {
    return toQColor(chromwick::colourFromWebCode(code));
}
