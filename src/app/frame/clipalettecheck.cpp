// chromwick palette-check FILE [--json]: the pairs of a palette's colours that become hard to
// tell apart for some reader, for a web build to fail on (exit 1 when there are any).
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "colour/contrasttext.h"
#include "colour/palettechecktext.h"
#include "store/palettefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// Some colours collapse: the exit code of bad input, so that a build stops on it.
constexpr int kHardPairsFound = kCliBadInput;

// The extension picks the reader, and an unknown extension is a usage error. Entries are read with
// readPaletteFile's default limits and decoded as web codes. distinctColours then drops repeats,
// so the count printed later is of different colours.
std::vector<chromwick::ColorValue> paletteColours(const QString& name) {
    const std::optional<chromwick::PaletteFormat> format = chromwick::paletteFormatOfName(name);
    if (!format)
        throw CliUsageError(
            QStringLiteral("'%1': the format follows the extension: .colours, .gpl or .css")
                .arg(name));
    const chromwick::TextList entries = chromwick::readPaletteFile(cliFilePath(name), *format);
    std::vector<chromwick::ColorValue> colours;
    colours.reserve(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        colours.push_back(chromwick::colourFromWebCode(entries.text(i)));
    return chromwick::distinctColours(colours);
}

// Human report: a summary line with the colour count, then a heading and its pairs for each
// vision, and finally the rule for what counts as hard to tell apart.
void printText(QTextStream& out, const QString& name, std::size_t colourCount,
               const std::vector<chromwick::VisionFindings>& findings) {
    out << name << ": " << colourCount << " different colours. "
        << chromwick::findingsSummary(findings) << '\n';
    for (const chromwick::VisionFindings& found : findings) {
        out << chromwick::findingsHeading(found) << '\n';
        for (const chromwick::HardPair& pair : found.pairs)
            out << "  " << chromwick::hardPairText(pair, found.vision) << '\n';
    }
    out << chromwick::hardToTellApartRule() << '\n';
}

// Each pair also carries how the reader sees both colours, recomputed here with a VisionFilter for
// that finding's vision, beside the difference that checkPalette measured.
void printJson(QTextStream& out, const std::vector<chromwick::ColorValue>& colours,
               const std::vector<chromwick::VisionFindings>& findings) {
    QJsonArray codes;
    for (chromwick::ColorValue colour : colours)
        codes.append(chromwick::hashCode(colour));
    QJsonArray visions;
    for (const chromwick::VisionFindings& found : findings) {
        const chromwick::VisionFilter filter(found.vision);
        QJsonArray pairs;
        for (const chromwick::HardPair& pair : found.pairs)
            pairs.append(QJsonObject{
                {"first", chromwick::hashCode(pair.first)},
                {"second", chromwick::hashCode(pair.second)},
                {"seenAs", QJsonArray{chromwick::hashCode(filter.apply(pair.first)),
                                      chromwick::hashCode(filter.apply(pair.second))}},
                {"difference", pair.difference},
            });
        visions.append(QJsonObject{{"vision", chromwick::visionKindKey(found.vision.kind)},
                                   {"name", chromwick::visionName(found.vision)},
                                   {"pairs", pairs}});
    }
    // hardToTellApart uses the same anyHardPair test that decides the exit code, so a script can
    // rely on either.
    const QJsonObject answer{{"colours", codes},
                             {"threshold", chromwick::kHardToTellApart},
                             {"hardToTellApart", chromwick::anyHardPair(findings)},
                             {"visions", visions}};
    out << QJsonDocument(answer).toJson(QJsonDocument::Compact) << '\n';
}

} // namespace

// Nothing is written to err here. File errors leave as exceptions, which runCliCommand reports.
int cliPaletteCheck(const QStringList& arguments, QTextStream& out, QTextStream& /*err*/) {
    const CliArguments args(arguments, {{"--json"}, {}});
    if (args.operands.size() != 1)
        throw CliUsageError(QStringLiteral("one palette file expected"));
    const QString& name = args.operands.at(0);
    const std::vector<chromwick::ColorValue> colours = paletteColours(name);
    // The count is capped before checkPalette looks for pairs. Above kMaxPaletteCheckColours the
    // command stops with exit 1 and writes nothing on out.
    if (colours.size() > std::size_t(chromwick::kMaxPaletteCheckColours))
        throw CliInputError(name + QStringLiteral(": ") +
                            chromwick::tooManyColoursMessage(colours.size()));
    const std::vector<chromwick::VisionFindings> findings = chromwick::checkPalette(colours);
    if (args.has("--json"))
        printJson(out, colours, findings);
    else
        printText(out, name, colours.size(), findings);
    // A hard pair gives exit 1 so that a build step fails on it. An unreadable file also gives 1,
    // but with no report on out.
    return chromwick::anyHardPair(findings) ? kHardPairsFound : kCliDone;
}
