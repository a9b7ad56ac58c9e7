#include "store/gimppalette.h"

#include "colour/webcolour.h"
#include "store/linetext.h"
#include "store/palettesyntaxerror.h"

#include <algorithm>
#include <optional>

namespace chromwick {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
const QString kHeader = QStringLiteral("GIMP Palette");

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One channel value at `at`, which moves past it; nothing unless decimal digits worth 0-255
// stand there, followed by a blank or the end of the line.
std::optional<int> channelAt(QStringView line, qsizetype& at) {
    while (at < line.size() && isBlank(line[at]))
        ++at;
    const qsizetype start = at;
    int value = 0;
    while (at < line.size() && isAsciiDigit(line[at])) {
        value = std::min(value * 10 + (line[at].unicode() - '0'), 256); // 256: too high
        ++at;
    }
    if (at == start || value > 255)
        return std::nullopt;
    if (at < line.size() && !isBlank(line[at]))
        return std::nullopt;
    return value;
}

QString colourOfLine(QStringView line, int lineNumber) {
    qsizetype at = 0;
    int channels[3] = {};
    for (int& channel : channels) {
        const std::optional<int> value = channelAt(line, at);
        if (!value)
            throw PaletteSyntaxError(lineNumber,
                                     QStringLiteral("\"%1\" is not a colour: red, green and blue "
                                                    "from 0 to 255 expected.")
                                         .arg(line.trimmed()));
        channel = *value;
    }
    return webCodeOf(makeColor(channels[0], channels[1], channels[2]));
}

// The name on one line of the file: no line ends or other control characters.
QString oneLine(const QString& name) {
    QString cleaned = name;
    for (QChar& c : cleaned) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return cleaned;
}

} // namespace

QByteArray writeGimpPalette(const QStringList& entries, const QString& name) {
    QByteArray bytes = kHeader.toUtf8() + '\n';
    bytes += "Name: " + oneLine(name).toUtf8() + '\n';
    bytes += "Columns: 1\n"; // the preview list is one column
    for (const QString& entry : entries) {
        const ColorValue colour = colourFromWebCode(entry);
        bytes += QStringLiteral("%1 %2 %3\t#%4\n")
                     .arg(redOf(colour))
                     .arg(greenOf(colour))
                     .arg(blueOf(colour))
                     .arg(webCodeOf(colour))
                     .toLatin1();
    }
    return bytes;
}

QStringList readGimpPalette(const QByteArray& bytes) {
    // Only digits, blanks and the header words matter; names are skipped whatever their bytes.
    const QStringList lines = readLineText(bytes.startsWith(kUtf8Bom) ? bytes.mid(3) : bytes);
    if (lines.isEmpty() || lines.first().trimmed() != kHeader)
        throw PaletteSyntaxError(1, QStringLiteral("This is not a GIMP palette: the first line "
                                                   "is not \"GIMP Palette\"."));
    QStringList codes;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
            line.startsWith(QLatin1String("Name:")) || line.startsWith(QLatin1String("Columns:")))
            continue;
        codes.append(colourOfLine(line, int(i + 1)));
    }
    return codes;
}

} // namespace chromwick
