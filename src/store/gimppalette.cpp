#include "store/gimppalette.h"

#include "colour/webcolour.h"
#include "store/blockwriter.h"
#include "store/colourbytes.h"
#include "store/lineends.h"
#include "store/palettesyntaxerror.h"
#include "store/showninput.h"
#include "store/textencoding.h"

#include <algorithm>
#include <optional>

namespace chromwick {

namespace {

const QLatin1String kHeader("GIMP Palette");

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// One channel value at `at`, which moves past it; nothing unless decimal digits worth 0-255
// stand there, followed by a blank or the end of the line.
std::optional<int> channelAt(QLatin1String line, qsizetype& at) {
    while (at < line.size() && isBlank(line[at].toLatin1()))
        ++at;
    const qsizetype start = at;
    int value = 0;
    while (at < line.size() && isAsciiDigit(line[at].toLatin1())) {
        // Capping at 256 keeps a long digit run from overflowing while still marking it as too
        // high. For "1000" the value goes 1, 10, 100, then 256, and is refused.
        value = std::min(value * 10 + (line[at].toLatin1() - '0'), 256); // 256: too high
        ++at;
    }
    if (at == start || value > 255)
        return std::nullopt;
    // A digit run must end at a blank or at the line end, so "12," or "12a" is refused rather than
    // read as 12.
    if (at < line.size() && !isBlank(line[at].toLatin1()))
        return std::nullopt;
    return value;
}

// Only the first three channels are checked. Whatever follows the blue value and its blank, such
// as the colour's name, is never looked at.
ColorValue colourOfLine(QLatin1String line, int lineNumber) {
    qsizetype at = 0;
    int channels[3] = {};
    for (int& channel : channels) {
        const std::optional<int> value = channelAt(line, at);
        if (!value)
            throw PaletteSyntaxError(
                lineNumber,
                QStringLiteral("\"%1\" is not a colour: red, green and blue "
                               "from 0 to 255 expected.")
                    .arg(shownInput(QString::fromUtf8(line.data(), line.size()).trimmed())));
        channel = *value;
    }
    return makeColor(channels[0], channels[1], channels[2]);
}

// The name on one line of the file: no line ends or other control characters.
QString oneLine(const QString& name) {
    QString cleaned = name;
    for (QChar& c : cleaned) {
        // A line end inside the name would start a further line that the reader then parses, so
        // every control character becomes a blank.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return cleaned;
}

QByteArray headerOf(const QString& name) {
    return QByteArray(kHeader.data(), kHeader.size()) + "\nName: " + oneLine(name).toUtf8() +
           "\nColumns: 1\n"; // the preview list is one column
}

PaletteSyntaxError notAGimpPalette() {
    return PaletteSyntaxError(
        1, QStringLiteral("This is not a GIMP palette: the first line is not \"GIMP Palette\"."));
}

// "R G B\t#RRGGBB\n": the digits, two blanks, a tab, "#", six digits and the line end.
qint64 colourLineSize(ColorValue colour) {
    // For 0 128 255 this is 1 + 3 + 3 + 11 = 18 bytes; the longest line, white, takes 20.
    return decimalLength(std::uint64_t(redOf(colour))) +
           decimalLength(std::uint64_t(greenOf(colour))) +
           decimalLength(std::uint64_t(blueOf(colour))) + 11;
}

char* putColourLine(char* out, ColorValue colour) {
    out = putDecimal(out, std::uint64_t(redOf(colour)));
    *out++ = ' ';
    out = putDecimal(out, std::uint64_t(greenOf(colour)));
    *out++ = ' ';
    out = putDecimal(out, std::uint64_t(blueOf(colour)));
    *out++ = '\t';
    *out++ = '#';
    out = putWebCode(out, colour);
    *out++ = '\n';
    return out;
}

} // namespace

qint64 gimpPaletteSize(const TextList& entries, const QString& name) {
    qint64 size = headerOf(name).size();
    for (qsizetype i = 0; i < entries.size(); ++i)
        size += colourLineSize(colourFromWebCode(entries.at(i)));
    return size;
}

void writeGimpPalette(const TextList& entries, const QString& name, BlockWriter& out) {
    const QByteArray header = headerOf(name);
    out.write(header.constData(), header.size());
    // Asks for room for the longest possible line, then passes back the end of the line actually
    // written.
    constexpr qsizetype kMostLine = 20; // "255 255 255\t#FFFFFF\n"
    for (qsizetype i = 0; i < entries.size(); ++i)
        out.wrote(putColourLine(out.room(kMostLine), colourFromWebCode(entries.at(i))));
}

QByteArray writeGimpPalette(const TextList& entries, const QString& name) {
    return bytesOf([&](BlockWriter& out) { writeGimpPalette(entries, name, out); });
}

TextList readGimpPalette(const QByteArray& bytes) {
    // Only digits, blanks and the header words matter; names are skipped whatever their bytes.
    const QByteArray text = utf8BytesOf(fileTextOf(bytes));
    TextList codes;
    int lineNumber = 0;
    forEachLine(text.constData(), text.size(), [&](const char* start, qsizetype length) {
        const QLatin1String line(start, length);
        const QLatin1String trimmed = line.trimmed();
        // Every line is counted, skipped ones too, so an error names the file's own line number.
        if (++lineNumber == 1) {
            if (trimmed != kHeader)
                throw notAGimpPalette();
            return;
        }
        // Comments may be indented because they are tested after trimming. "Name:" and "Columns:"
        // must start the line: with a leading blank they reach colourOfLine and are refused.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
            line.startsWith(QLatin1String("Name:")) || line.startsWith(QLatin1String("Columns:")))
            return;
        // putWebCode writes six characters with no terminator, so exactly six are appended.
        char code[6];
        putWebCode(code, colourOfLine(line, lineNumber));
        codes.appendLatin1(code, 6);
    });
    // An empty text has no lines, so the header check inside the loop never ran.
    if (lineNumber == 0)
        throw notAGimpPalette();
    return codes;
}

} // namespace chromwick
