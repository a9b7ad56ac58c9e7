// chromwick simulate --vision KIND [--severity N] COLOUR... [--json], or -i IN.png -o OUT.png:
// colours, or a whole picture, as a reader with that colour vision sees them.
#include "app/capture/screenshotfile.h"
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "colour/contrasttext.h"
#include "colour/vision.h"
#include "store/fileaccess.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cmath>

namespace {

// Shows colour codes, or every pixel of a PNG picture, as a reader with a chosen colour vision
// sees them. cliSimulate first has visionOf build the vision and its severity, so a bad --vision
// or --severity stops the command before any colour or file is read. Without -i or -o, the
// operands go to printColours and come out as text or as one compact JSON object. With -i and -o,
// readPng decodes the input, simulatePicture rewrites it through one VisionFilter, and writePng
// encodes it before writing the file. Errors leave as CliUsageError or CliInputError;
// kPngSignature holds the eight bytes every PNG file starts with.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";

// --vision is required. An unknown kind name is an input error, while a missing option is a usage
// error.
chromwick::Vision visionOf(const CliArguments& args) {
    if (!args.given("--vision"))
        throw CliUsageError(QStringLiteral("no vision given (--vision KIND)"));
    const std::optional<chromwick::VisionKind> kind =
        chromwick::visionKindOfName(args.value("--vision"));
    if (!kind)
        throw CliInputError(QStringLiteral("'%1' is not a kind of vision: normal, protan, deutan, "
                                           "tritan or achromat")
                                .arg(args.value("--vision")));
    // Severity starts at full strength, 1.0, and stays there when --severity is absent.
    chromwick::Vision vision{*kind, 1.0};
    if (!args.given("--severity"))
        return vision;
    // Kinds without a severity refuse the option rather than ignore it.
    if (!chromwick::hasSeverity(*kind))
        throw CliUsageError(
            QStringLiteral("--severity applies to protan, deutan and tritan vision only"));
    const QString text = args.value("--severity");
    bool ok = false;
    const double percent = text.toDouble(&ok);
    // Text that is not a number, NaN, infinity or anything outside 0 to 100 is refused, so the
    // stored fraction always lies between 0 and 1.
    if (!ok || !std::isfinite(percent) || percent < 0 || percent > 100)
        throw CliInputError(
            QStringLiteral("'%1' is not a severity: 0 to 100 (per cent)").arg(text));
    // Per cent to fraction: "40" gives 0.4, "100" gives 1.0.
    vision.severity = percent / 100;
    return vision;
}

void printColours(QTextStream& out, QTextStream& err, const QStringList& operands,
                  const chromwick::Vision& vision, bool json) {
    // One filter serves every colour of the call.
    const chromwick::VisionFilter filter(vision);
    // Each operand is kept as typed beside its decoded colour, so the JSON can echo the input.
    QList<std::pair<QString, chromwick::ColorValue>> colours;
    for (const QString& operand : operands) // every code is read before anything is printed
        colours.append(
            {operand, chromwick::colourFromWebCode(cliColourCode(operand, err, "simulate"))});
    // Text form: the vision's name on its own line, then one "code -> seen" line per colour, both
    // as hash codes.
    if (!json) {
        out << chromwick::visionName(vision) << '\n';
        for (const auto& [input, colour] : colours)
            out << chromwick::hashCode(colour) << " -> "
                << chromwick::hashCode(filter.apply(colour)) << '\n';
        return;
    }
    QJsonArray array;
    for (const auto& [input, colour] : colours)
        array.append(QJsonObject{{"input", input},
                                 {"code", chromwick::hashCode(colour)},
                                 {"seen", chromwick::hashCode(filter.apply(colour))}});
    // Severity goes back in per cent (0.4 prints as 40), and as null for kinds that have no
    // severity.
    const QJsonObject answer{{"vision", chromwick::visionKindKey(vision.kind)},
                             {"severity", chromwick::hasSeverity(vision.kind)
                                              ? QJsonValue(vision.severity * 100)
                                              : QJsonValue()},
                             {"name", chromwick::visionName(vision)},
                             {"colours", array}};
    out << QJsonDocument(answer).toJson(QJsonDocument::Compact) << '\n';
}

// The whole PNG file decoded, within the program's limit for pictures; the file's bytes are
// gone once it returns.
QImage readPng(const QString& argument) {
    QByteArray bytes = chromwick::readFileBytes(cliFilePath(argument));
    // The signature is checked on the raw bytes, so a file that is not a PNG is refused before Qt
    // tries to decode it. setDecideFormatFromContent(false) then keeps the reader on the png
    // handler.
    if (!bytes.startsWith(QByteArray(kPngSignature, 8)))
        throw CliInputError(QStringLiteral("'%1' is not a PNG picture").arg(argument));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    // size() reads only the header, so the picture's dimensions are checked before any pixel
    // memory is allocated.
    const QSize size = reader.size();
    if (!size.isValid())
        throw CliInputError(QStringLiteral("'%1' is a broken PNG picture").arg(argument));
    // Width times height is taken in 64 bits, so large dimensions cannot overflow int.
    const qint64 pixels = qint64(size.width()) * size.height();
    // isEmpty catches a width or height of 0, which keeps the count at 1 or more.
    if (size.isEmpty() || pixels > kMaxScreenshotPixels)
        throw CliInputError(QStringLiteral("'%1' is %2 x %3 pixels: the program takes pictures of "
                                           "1 to %4 pixels")
                                .arg(argument)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(kMaxScreenshotPixels));
    // Qt refuses pictures above its own allocation limit; the limit above is the one that counts
    // (up to 8 bytes a pixel, for pictures of 16 bits a channel).
    const int neededMegabytes = int(pixels * 8 / (1024 * 1024)) + 1;
    // Worked case: 4000 × 3000 = 12,000,000 pixels, × 8 = 96,000,000 bytes, ÷ 1,048,576 = 91, + 1
    // = 92 MB. The Qt limit is only raised, never lowered, and a limit of 0 (none) is left alone.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < neededMegabytes)
        QImageReader::setAllocationLimit(neededMegabytes);
    // A decoding failure gives a null image, and the reader's own error text goes into the
    // message.
    QImage image = reader.read();
    if (image.isNull())
        throw CliInputError(
            QStringLiteral("'%1' could not be read: %2").arg(argument, reader.errorString()));
    return image;
}

// Every pixel as the reader sees it, in place: a picture with a colour table changes only its
// table, any other becomes 32-bit RGB (with its alpha, which stays as it was).
void simulatePicture(QImage& image, const chromwick::VisionFilter& filter) {
    // Only red, green and blue pass through the filter. Alpha is copied from the input pixel.
    const auto seen = [&filter](QRgb pixel) {
        const chromwick::ColorValue colour =
            filter.apply(chromwick::makeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        return qRgba(chromwick::redOf(colour), chromwick::greenOf(colour),
                     chromwick::blueOf(colour), qAlpha(pixel));
    };
    // For an indexed picture, rewriting its table changes every pixel that points into it, and the
    // indices stay untouched.
    if (image.colorCount() > 0) {
        QList<QRgb> table = image.colorTable();
        for (QRgb& entry : table)
            entry = seen(entry);
        image.setColorTable(table);
        return;
    }
    // After conversion every scan line holds one QRgb word per pixel, which the reinterpret_casts
    // below rely on.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Pictures repeat colours from pixel to pixel: the last one is kept.
    QRgb lastIn = image.width() > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(0))[0] : 0;
    QRgb lastOut = seen(lastIn);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A run of equal pixels costs one filter call: a row of 100 white pixels calls seen
            // once.
            if (line[x] != lastIn) {
                lastIn = line[x];
                lastOut = seen(lastIn);
            }
            line[x] = lastOut;
        }
    }
}

// The picture is encoded in memory first, so a failed encode throws before the output path is
// touched. Only then are the bytes handed to writeFileAtomically.
void writePng(const QString& argument, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw CliInputError(
            QStringLiteral("'%1' could not be written: %2").arg(argument, writer.errorString()));
    chromwick::writeFileAtomically(cliFilePath(argument), bytes);
}

} // namespace

int cliSimulate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CliArguments args(arguments, {{"--json"}, {"--vision", "--severity", "-i", "-o"}});
    // The vision is checked before the mode is chosen, so both modes report a bad --vision the
    // same way.
    const chromwick::Vision vision = visionOf(args);
    // Either -i or -o alone selects picture mode; the checks below then demand both.
    const bool picture = args.given("-i") || args.given("-o");
    if (!picture) {
        if (args.operands.isEmpty())
            throw CliUsageError(QStringLiteral("no colour code given, nor a picture (-i, -o)"));
        printColours(out, err, args.operands, vision, args.has("--json"));
        return kCliDone;
    }
    // Colour operands and --json are refused in picture mode, not ignored.
    if (!args.operands.isEmpty() || args.has("--json"))
        throw CliUsageError(QStringLiteral("a picture (-i, -o) goes without colour codes"));
    // An option given with an empty value counts as missing.
    if (args.value("-i").isEmpty() || args.value("-o").isEmpty())
        throw CliUsageError(QStringLiteral("a picture needs both -i IN.png and -o OUT.png"));
    QImage image = readPng(args.value("-i"));
    simulatePicture(image, chromwick::VisionFilter(vision));
    writePng(args.value("-o"), image);
    return kCliDone;
}
