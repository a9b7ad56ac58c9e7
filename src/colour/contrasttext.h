#pragma once
// Contrast as the user reads it: ratios, grades and the levels passed or failed.
#include "colour/contrast.h"
#include "colour/webcolour.h"

#include <QString>
#include <QStringList>

namespace chromwick {

// "4.47:1": cut, never rounded up, so a ratio just under a threshold never reads as meeting it.
QString ratioText(ContrastRatio ratio, int decimals);

// The best level normal text meets: "AAA", "AA", "AA large" (large text only) or "fail".
QString textGrade(ContrastRatio ratio);

// One line per level of text, e.g. "AA text (4.5:1): pass".
QStringList levelLines(ContrastRatio ratio);
// "Non-text (3:1): pass" alone, for borders.
QString nonTextLine(ContrastRatio ratio);

// "#RRGGBB" of a colour.
QString hashCode(ColorValue colour);

// A colour's contrast against white and against black, one line each with its grade.
QString contrastAgainstWhiteAndBlack(ColorValue colour);

} // namespace chromwick
