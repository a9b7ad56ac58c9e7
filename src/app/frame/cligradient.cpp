// chromwick gradient C1 C2 [C3] [--size WxH] [--offset N] [--vertical] (-o FILE | --css
// [--oklab]): the gradient sheet's bitmap (PNG for a .png name), made by the same functions as
// the sheet's save, or the gradient as CSS, as the sheet copies it.
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "app/pages/preview/gradientimage.h"
#include "app/pages/preview/gradientinputs.h"
#include "store/fileaccess.h"
#include "store/showninput.h"

#include <QTextStream>
#include <optional>

namespace {

constexpr int kMaxSide = 2000; // the sheet's size controls go no further
constexpr int kMaxOffset = 5;  // the offset track bar's range is 1 to 5

// A whole decimal number from low to high, or nothing.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || text.startsWith(QLatin1Char('+')) || value < low || value > high)
        return std::nullopt;
    return value;
}

QSize sizeOf(const QString& text) {
    const QStringList sides = text.toLower().split(QLatin1Char('x'));
    if (sides.size() == 2) {
        const std::optional<int> width = numberIn(sides.at(0), 1, kMaxSide);
        const std::optional<int> height = numberIn(sides.at(1), 1, kMaxSide);
        if (width && height)
            return QSize(*width, *height);
    }
    throw CliInputError(QStringLiteral("'%1' is not a size: WIDTHxHEIGHT, each 1 to %2")
                            .arg(chromwick::shownInput(text), QString::number(kMaxSide)));
}

int offsetOf(const QString& text) {
    if (const std::optional<int> offset = numberIn(text, 1, kMaxOffset))
        return *offset;
    throw CliInputError(QStringLiteral("'%1' is not an offset: 1 to %2")
                            .arg(chromwick::shownInput(text), QString::number(kMaxOffset)));
}

} // namespace

int cliGradient(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CliArguments args(arguments,
                            {{"--vertical", "--css", "--oklab"}, {"--size", "--offset", "-o"}});
    if (args.operands.size() < 2 || args.operands.size() > 3)
        throw CliUsageError(QStringLiteral("two or three colours expected"));
    const QString output = args.value("-o");
    const bool css = args.has("--css");
    if (output.isEmpty() == !css)
        throw CliUsageError(css ? QStringLiteral("either an output file (-o) or --css, not both")
                                : QStringLiteral("no output file given (-o FILE.bmp) nor --css"));
    if (args.has("--oklab") && !css)
        throw CliUsageError(QStringLiteral("--oklab goes with --css"));
    QStringList codes;
    for (const QString& operand : args.operands)
        codes.append(cliColourCode(operand, err, "gradient"));
    // As after "Ok" on the sheet: the image control and its bitmap have the same size.
    const QSize size = args.given("--size") ? sizeOf(args.value("--size")) : QSize(100, 100);
    const int offset = args.given("--offset") ? offsetOf(args.value("--offset")) : 1;
    // The sheet's colours come from the first list entries, in the same way.
    const GradientColours colours = gradientColoursOf(codes, offset);
    const bool horizontal = !args.has("--vertical");
    if (css) {
        out << gradientCss(size, horizontal, colours, offset, args.has("--oklab")) << '\n';
        return kCliDone;
    }
    const QImage bitmap = gradientBitmap(size, size, horizontal, colours, offset);
    chromwick::writeFileAtomically(cliFilePath(output), gradientFileBytes(bitmap, output));
    return kCliDone;
}
