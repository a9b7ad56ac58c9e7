#pragma once
// APCA's lightness contrast as the user reads it, beside the WCAG 2 ratio.
#include "colour/webcolour.h"

#include <QString>
#include <QStringList>

namespace chromwick {

// "Lc 71.1", "Lc -104.3": one decimal, cut towards zero, so a figure just under a level never
// reads as meeting it; the sign tells the polarity (negative: light text on dark).
QString lcText(double lc);

// "dark on light" or "light on dark" (the text or border first); empty for 0.
QString apcaPolarityText(double lc);

// "APCA Lc 71.1 (dark on light)": the figure with its polarity in words.
QString apcaFigureLine(double lc);

// The best use the figure allows: "body text", "large text", "non-text only" or "fail".
QString apcaGrade(double lc);

// "APCA body text (Lc 75): fail", then large text.
QStringList apcaTextLevelLines(double lc);
// "APCA non-text (Lc 30): pass" alone, for borders.
QString apcaNonTextLine(double lc);

// What APCA is, for every place that shows it.
QString apcaCandidateNote();

// A colour as text on white and on black by APCA, for the hint beside the WCAG 2 figures.
QString apcaAgainstWhiteAndBlack(ColorValue colour);

} // namespace chromwick
