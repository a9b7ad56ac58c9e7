#include "store/palettefile.h"

#include "store/colourlist.h"
#include "store/csspalette.h"
#include "store/fileaccess.h"
#include "store/gimppalette.h"
#include "store/linetext.h"
#include "store/palettesyntaxerror.h"
#include "store/storeerror.h"

#include <QDir>
#include <QFileInfo>

namespace chromwick {

namespace {

QStringList readPalette(const QString& path, QStringList (*reader)(const QByteArray&)) {
    const QByteArray bytes = readFileBytes(path);
    try {
        return reader(bytes);
    } catch (const PaletteSyntaxError& error) {
        throw fileError(
            "read", path,
            QStringLiteral("Line %1: %2").arg(QString::number(error.line()), error.reason()));
    }
}

} // namespace

QString paletteFilters() {
    return QStringList{QLatin1String(kColourListFilter), QLatin1String(kGimpPaletteFilter),
                       QLatin1String(kCssPaletteFilter)}
        .join(QLatin1String(";;"));
}

QString suffixOfFilter(const QString& filter) {
    const qsizetype open = filter.indexOf(QLatin1String("(*."));
    if (open < 0 || !filter.endsWith(QLatin1Char(')')))
        return {};
    const QString suffix = filter.mid(open + 3, filter.size() - open - 4);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char(' ')) || suffix.contains(QLatin1Char('*')))
        return {};
    return suffix;
}

std::optional<PaletteFormat> paletteFormatOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String(kColourListSuffix))
        return PaletteFormat::ColourList;
    if (suffix == QLatin1String("gpl"))
        return PaletteFormat::Gimp;
    if (suffix == QLatin1String("css"))
        return PaletteFormat::Css;
    return std::nullopt;
}

PaletteFormat paletteFormatFor(const QString& path, const QString& chosenFilter) {
    if (const std::optional<PaletteFormat> byName = paletteFormatOfName(path))
        return *byName;
    if (chosenFilter == QLatin1String(kGimpPaletteFilter))
        return PaletteFormat::Gimp;
    if (chosenFilter == QLatin1String(kCssPaletteFilter))
        return PaletteFormat::Css;
    return PaletteFormat::ColourList;
}

QStringList readPaletteFile(const QString& path, PaletteFormat format) {
    switch (format) {
    case PaletteFormat::Gimp:
        return readPalette(path, readGimpPalette);
    case PaletteFormat::Css:
        return readPalette(path, readCssPalette);
    case PaletteFormat::ColourList:
        break;
    }
    return readColourListFile(path);
}

TextList readPaletteTexts(const QString& path, PaletteFormat format) {
    if (format == PaletteFormat::ColourList)
        return readLineTexts(readFileBytes(path));
    return TextList(readPaletteFile(path, format));
}

void writePaletteFile(const QString& path, PaletteFormat format, const QStringList& entries,
                      CssForm form) {
    switch (format) {
    case PaletteFormat::Gimp:
        writeFileAtomically(path, writeGimpPalette(entries, QFileInfo(path).completeBaseName()));
        return;
    case PaletteFormat::Css:
        writeFileAtomically(path, writeCssPalette(entries, form));
        return;
    case PaletteFormat::ColourList:
        break;
    }
    writeColourListFile(path, entries);
}

} // namespace chromwick
