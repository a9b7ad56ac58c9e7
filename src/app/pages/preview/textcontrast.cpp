#include "app/pages/preview/textcontrast.h"

#include "colour/apca.h"
#include "colour/apcatext.h"
#include "colour/contrast.h"
#include "colour/contrasttext.h"

using chromwick::apcaContrast;
using chromwick::ColorValue;
using chromwick::contrastRatio;
using chromwick::hashCode;
using chromwick::lcText;
using chromwick::ratioText;

namespace {

QString withVisionName(const QString& text, const chromwick::Vision& vision) {
    if (vision.kind == chromwick::VisionKind::Normal)
        return text;
    return chromwick::visionName(vision) + QStringLiteral(": ") + text;
}

} // namespace

QString textContrastLabel(ColorValue text, ColorValue background) {
    const chromwick::ContrastRatio ratio = contrastRatio(text, background);
    return QStringLiteral("Text %1 %2").arg(ratioText(ratio, 1), chromwick::textGrade(ratio));
}

bool borderIsDrawn(const ExampleLook& look) {
    return look.rectanglePenWidth > 0 && look.rectanglePen != look.rectangleFill;
}

ExampleLook seenWith(const ExampleLook& look, const chromwick::VisionFilter& vision) {
    ExampleLook seen = look;
    seen.backgroundFill = vision.apply(look.backgroundFill);
    seen.rectangleFill = vision.apply(look.rectangleFill);
    seen.rectanglePen = vision.apply(look.rectanglePen);
    seen.textColour = vision.apply(look.textColour);
    seen.textBackground = vision.apply(look.textBackground);
    return seen;
}

QString contrastReadoutText(const ExampleLook& seen, const chromwick::Vision& vision) {
    if (!seen.textVisible)
        return withVisionName(QStringLiteral("Text hidden"), vision);
    return withVisionName(textContrastLabel(seen.textColour, seen.textBackground) +
                              QStringLiteral(", ") +
                              lcText(apcaContrast(seen.textColour, seen.textBackground)),
                          vision);
}

QString contrastReadoutHint(const ExampleLook& seen, const chromwick::Vision& vision) {
    QStringList lines;
    if (vision.kind != chromwick::VisionKind::Normal)
        lines << chromwick::visionName(vision) +
                     QStringLiteral(": every colour below as this reader sees it.");
    if (seen.textVisible) {
        const chromwick::ContrastRatio ratio = contrastRatio(seen.textColour, seen.textBackground);
        lines << QStringLiteral("Text %1 on %2: %3")
                     .arg(hashCode(seen.textColour), hashCode(seen.textBackground),
                          ratioText(ratio, 2));
        lines << chromwick::levelLines(ratio);
        const double lc = apcaContrast(seen.textColour, seen.textBackground);
        lines << chromwick::apcaFigureLine(lc) << chromwick::apcaTextLevelLines(lc);
    } else {
        lines << QStringLiteral("The sample text is hidden: check \"Text\" to see its contrast.");
    }
    if (borderIsDrawn(seen)) {
        const chromwick::ContrastRatio ratio =
            contrastRatio(seen.rectanglePen, seen.backgroundFill);
        lines << QStringLiteral("Border %1 on the background %2: %3")
                     .arg(hashCode(seen.rectanglePen), hashCode(seen.backgroundFill),
                          ratioText(ratio, 2));
        lines << chromwick::nonTextLine(ratio);
        const double lc = apcaContrast(seen.rectanglePen, seen.backgroundFill);
        lines << chromwick::apcaFigureLine(lc) << chromwick::apcaNonTextLine(lc);
    }
    if (seen.textVisible || borderIsDrawn(seen))
        lines << chromwick::apcaCandidateNote();
    return lines.join(QLatin1Char('\n'));
}
