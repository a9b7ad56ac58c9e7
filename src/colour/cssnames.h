#pragma once
// The named colours of CSS ("rebeccapurple") and the names of the desktop's system colours.
#include "colour/webcolour.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace chromwick {

// The colour of a CSS colour name in any letter case; nothing for any other word.
std::optional<ColorValue> namedCssColour(QStringView word);
// Whether the word names a system colour (Canvas, ButtonFace, ...), in any letter case.
bool isSystemColourName(QStringView word);

// The names in alphabetical order, for tables and tests.
int cssNamedColourCount();
QString cssNamedColourName(int index);

} // namespace chromwick
