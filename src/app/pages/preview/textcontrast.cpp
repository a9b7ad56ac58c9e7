/*
 * Builds the contrast readout and its hint for the mock page's text and border. The short label
 * gives the WCAG ratio to one decimal with its grade. The hint gives both colour codes, the ratio
 * to two decimals and each level's result. When a border is drawn, the hint adds the border
 * against the page background.
 */
#include "app/pages/preview/textcontrast.h"

#include "colour/contrast.h"
#include "colour/contrasttext.h"

using chromwick::ColorValue;
using chromwick::contrastRatio;
using chromwick::hashCode;
using chromwick::ratioText;

QString textContrastLabel(ColorValue text, ColorValue background) {
    const chromwick::ContrastRatio ratio = contrastRatio(text, background);
    return QStringLiteral("Text %1 %2").arg(ratioText(ratio, 1), chromwick::textGrade(ratio));
}

bool borderIsDrawn(const ExampleLook& look) {
    return look.rectanglePenWidth > 0 && look.rectanglePen != look.rectangleFill;
}

QString contrastReadoutText(const ExampleLook& look) {
    // Hidden text has no contrast to measure, so no ratio is worked out at all.
    if (!look.textVisible)
        return QStringLiteral("Text hidden");
    return textContrastLabel(look.textColour, look.textBackground);
}

QString contrastReadoutHint(const ExampleLook& look) {
    QStringList lines;
    if (look.textVisible) {
        const chromwick::ContrastRatio ratio = contrastRatio(look.textColour, look.textBackground);
        lines << QStringLiteral("Text %1 on %2: %3")
                     .arg(hashCode(look.textColour), hashCode(look.textBackground),
                          ratioText(ratio, 2));
        lines << chromwick::levelLines(ratio);
    } else {
        lines << QStringLiteral("The sample text is hidden: check \"Text\" to see its contrast.");
    }
    // The border is measured against backgroundFill, not against the rectangle's own fill. It is
    // graded only by the non-text line.
    if (borderIsDrawn(look)) {
        const chromwick::ContrastRatio ratio =
            contrastRatio(look.rectanglePen, look.backgroundFill);
        lines << QStringLiteral("Border %1 on the background %2: %3")
                     .arg(hashCode(look.rectanglePen), hashCode(look.backgroundFill),
                          ratioText(ratio, 2));
        lines << chromwick::nonTextLine(ratio);
    }
    return lines.join(QLatin1Char('\n'));
}
