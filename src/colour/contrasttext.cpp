/*
 * Turns contrast ratios into display text. ratioText writes a ratio cut, not rounded, to a number
 * of decimals, and textGrade names the best text level met. levelLines and nonTextLine give one
 * pass or fail line per threshold, and contrastAgainstWhiteAndBlack combines them into a
 * three-line report of a colour against white and against black.
 */
#include "colour/contrasttext.h"

#include "colour/contrast.h"

#include <algorithm>

namespace chromwick {

namespace {

QString passText(bool passed) {
    return passed ? QStringLiteral("pass") : QStringLiteral("fail");
}

// "4.5:1", "3:1": the thresholds as WCAG writes them.
QString thresholdText(double threshold) {
    // Three significant digits in the shortest form, so 4.5 reads "4.5:1" and 3.0 reads "3:1".
    return QString::number(threshold, 'g', 3) + QStringLiteral(":1");
}

QString levelLine(const char* name, double threshold, bool passed) {
    return QStringLiteral("%1 (%2): %3")
        .arg(QLatin1String(name), thresholdText(threshold), passText(passed));
}

} // namespace

QString ratioText(ContrastRatio ratio, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    // The ratio is cut to an integer in units of 10^-decimals and padded to at least one more
    // digit than the decimals, so the point always has a digit before it.
    const QString digits =
        QString::number(ratio.cutTo(decimals)).rightJustified(decimals + 1, u'0');
    if (decimals == 0)
        return digits + QStringLiteral(":1");
    // The point goes before the last `decimals` digits: 4'499'999 millionths at two decimals cuts
    // to 449 and reads "4.49:1", never "4.50:1".
    return digits.left(digits.size() - decimals) + QLatin1Char('.') + digits.right(decimals) +
           QStringLiteral(":1");
}

QString textGrade(ContrastRatio ratio) {
    const ContrastLevels levels = contrastLevelsOf(ratio);
    // The levels are checked from the highest threshold down, so the first level met is the best.
    if (levels.aaaText)
        return QStringLiteral("AAA");
    if (levels.aaText)
        return QStringLiteral("AA");
    if (levels.aaLargeText)
        return QStringLiteral("AA large");
    return QStringLiteral("fail");
}

QStringList levelLines(ContrastRatio ratio) {
    const ContrastLevels levels = contrastLevelsOf(ratio);
    return {levelLine("AA text", kAaText, levels.aaText),
            levelLine("AA large text", kAaLargeText, levels.aaLargeText),
            levelLine("AAA text", kAaaText, levels.aaaText),
            levelLine("AAA large text", kAaaLargeText, levels.aaaLargeText)};
}

QString nonTextLine(ContrastRatio ratio) {
    return levelLine("Non-text", kNonText, contrastLevelsOf(ratio).nonText);
}

QString hashCode(ColorValue colour) {
    return QLatin1Char('#') + webCodeOf(colour);
}

QString contrastAgainstWhiteAndBlack(ColorValue colour) {
    auto line = [colour](const char* name, ColorValue other) {
        const ContrastRatio ratio = contrastRatio(colour, other);
        return QStringLiteral("Against %1 %2: %3 %4")
            .arg(QLatin1String(name), hashCode(other), ratioText(ratio, 2), textGrade(ratio));
    };
    return QStringLiteral("Contrast of %1\n%2\n%3")
        .arg(hashCode(colour), line("white", makeColor(255, 255, 255)),
             line("black", makeColor(0, 0, 0)));
}

} // namespace chromwick
