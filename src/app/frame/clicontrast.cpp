// chromwick contrast FOREGROUND BACKGROUND [--json]: the WCAG 2.2 ratio and levels, and beside
// them APCA's lightness contrast.
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "colour/apca.h"
#include "colour/apcatext.h"
#include "colour/contrast.h"
#include "colour/contrasttext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

// Both colours go through cliColourCode, so an alpha or a gamut mapping is noted on err and the
// figures are computed from the opaque six-digit sRGB colour. An unreadable colour throws
// CliInputError before anything is printed. The WCAG ratio and APCA Lc are computed once and used
// by both outputs. APCA is called with the foreground first, because the sign of Lc depends on
// which colour is lighter.
int cliContrast(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CliArguments args(arguments, {{"--json"}, {}});
    // Exactly two operands are required; more or fewer is a usage error (exit 2).
    if (args.operands.size() != 2)
        throw CliUsageError(QStringLiteral("two colours expected, foreground and background"));
    const chromwick::ColorValue foreground =
        chromwick::colourFromWebCode(cliColourCode(args.operands.at(0), err, "contrast"));
    const chromwick::ColorValue background =
        chromwick::colourFromWebCode(cliColourCode(args.operands.at(1), err, "contrast"));
    const chromwick::ContrastRatio ratio = chromwick::contrastRatio(foreground, background);
    const double lc = chromwick::apcaContrast(foreground, background);
    const chromwick::ApcaLevels apca = chromwick::apcaLevelsOf(lc);
    if (args.has("--json")) {
        // The WCAG levels are needed only as JSON fields. The text path gets its lines from
        // levelLines and nonTextLine instead.
        const chromwick::ContrastLevels levels = chromwick::contrastLevelsOf(ratio);
        const QJsonObject answer{
            {"foreground", chromwick::hashCode(foreground)},
            {"background", chromwick::hashCode(background)},
            {"ratio", ratio.value()},
            {"ratioText", chromwick::ratioText(ratio, 2)},
            {"aaText", levels.aaText},
            {"aaLargeText", levels.aaLargeText},
            {"aaaText", levels.aaaText},
            {"aaaLargeText", levels.aaaLargeText},
            {"nonText", levels.nonText},
            {"apcaLc", lc},
            {"apcaLcText", chromwick::lcText(lc)},
            {"apcaBodyText", apca.bodyText},
            {"apcaLargeText", apca.largeText},
            {"apcaNonText", apca.nonText},
        };
        // One compact line for scripts. "ratio" and "apcaLc" carry the raw numbers, beside the
        // text renderings of the same values.
        out << QJsonDocument(answer).toJson(QJsonDocument::Compact) << '\n';
        return kCliDone;
    }
    out << chromwick::hashCode(foreground) << " on " << chromwick::hashCode(background) << ": "
        << chromwick::ratioText(ratio, 2) << '\n';
    for (const QString& line : chromwick::levelLines(ratio))
        out << line << '\n';
    out << chromwick::nonTextLine(ratio) << '\n';
    out << chromwick::apcaFigureLine(lc) << '\n';
    for (const QString& line : chromwick::apcaTextLevelLines(lc))
        out << line << '\n';
    out << chromwick::apcaNonTextLine(lc) << '\n' << chromwick::apcaCandidateNote() << '\n';
    return kCliDone;
}
