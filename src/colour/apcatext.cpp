/*
 * Turns APCA figures into the words the user reads. These are the Lc figure cut to one decimal,
 * its polarity, the best level it meets, pass or fail lines for each level, and a comparison of
 * one colour on white and on black. Every grade comes from apcaLevelsOf, so the thresholds are
 * kept in one place.
 */
#include "colour/apcatext.h"

#include "colour/apca.h"

#include <cmath>

namespace chromwick {

namespace {

// The threshold prints without trailing zeros, for example "APCA body text (Lc 75): pass".
QString levelLine(const char* name, double threshold, bool passed) {
    return QStringLiteral("APCA %1 (Lc %2): %3")
        .arg(QLatin1String(name), QString::number(threshold),
             passed ? QStringLiteral("pass") : QStringLiteral("fail"));
}

} // namespace

QString lcText(double lc) {
    // The small allowance keeps 75 from reading 74.9 through the binary fraction.
    const double cut = std::trunc(lc * 10 + (lc < 0 ? -1e-9 : 1e-9)) / 10;
    // A figure cut to zero, such as -0.04, would print as "-0.0"; comparing it with 0 turns it
    // into a plain 0.0.
    return QStringLiteral("Lc ") + QString::number(cut == 0 ? 0.0 : cut, 'f', 1);
}

QString apcaPolarityText(double lc) {
    if (lc > 0)
        return QStringLiteral("dark on light");
    if (lc < 0)
        return QStringLiteral("light on dark");
    return {};
}

QString apcaFigureLine(double lc) {
    const QString polarity = apcaPolarityText(lc);
    return QStringLiteral("APCA ") + lcText(lc) +
           (polarity.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(polarity));
}

QString apcaGrade(double lc) {
    const ApcaLevels levels = apcaLevelsOf(lc);
    // The levels are checked from the highest down, so the strictest level met names the grade.
    if (levels.bodyText)
        return QStringLiteral("body text");
    if (levels.largeText)
        return QStringLiteral("large text");
    if (levels.nonText)
        return QStringLiteral("non-text only");
    return QStringLiteral("fail");
}

QStringList apcaTextLevelLines(double lc) {
    const ApcaLevels levels = apcaLevelsOf(lc);
    return {levelLine("body text", kApcaBodyText, levels.bodyText),
            levelLine("large text", kApcaLargeText, levels.largeText)};
}

QString apcaNonTextLine(double lc) {
    return levelLine("non-text", kApcaNonText, apcaLevelsOf(lc).nonText);
}

QString apcaCandidateNote() {
    return QStringLiteral("APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.");
}

QString apcaAgainstWhiteAndBlack(ColorValue colour) {
    // The colour is the text and white or black is the background, so the figure on black is
    // negative.
    auto line = [colour](const char* name, ColorValue background) {
        const double lc = apcaContrast(colour, background);
        return QStringLiteral("APCA as text on %1: %2 %3")
            .arg(QLatin1String(name), lcText(lc), apcaGrade(lc));
    };
    return QStringLiteral("%1\n%2\n%3")
        .arg(line("white", makeColor(255, 255, 255)), line("black", makeColor(0, 0, 0)),
             apcaCandidateNote());
}

} // namespace chromwick
