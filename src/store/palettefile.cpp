/*
 * Chooses a palette format from a file name's extension or from a dialog filter string, and builds
 * the filter strings the dialogs show. It hands reads and writes on to the colour list, GIMP or
 * CSS code. cssFormOfFilter rebuilds each form's filter with cssFormFilter to compare against, so
 * the filters offered and the filters recognised stay in step.
 */
#include "store/palettefile.h"

#include "store/colourlist.h"
#include "store/csspalette.h"
#include "store/fileaccess.h"
#include "store/gimppalette.h"

#include <QDir>
#include <QFileInfo>

namespace chromwick {

QString paletteFilters() {
    return QStringList{QLatin1String(kColourListFilter), QLatin1String(kGimpPaletteFilter),
                       QLatin1String(kCssPaletteFilter)}
        .join(QLatin1String(";;"));
}

namespace {

QString cssFormFilter(CssForm form) {
    const QString name = form == CssForm::DisplayP3 ? QStringLiteral("color(display-p3)")
                                                    : cssFormName(form) + QStringLiteral("()");
    // For Display P3 this gives "CSS colours in color(display-p3)(*.css)".
    return QStringLiteral("CSS colours in %1(*.css)").arg(name);
}

} // namespace

QString savePaletteFilters() {
    QString filters = paletteFilters();
    for (CssForm form : kCssForms) {
        // Hex is left out because the plain CSS filter already writes hex.
        if (form != CssForm::Hex)
            filters += QLatin1String(";;") + cssFormFilter(form);
    }
    return filters;
}

CssForm cssFormOfFilter(const QString& chosenFilter) {
    for (CssForm form : kCssForms) {
        if (form != CssForm::Hex && chosenFilter == cssFormFilter(form))
            return form;
    }
    return CssForm::Hex;
}

QString suffixOfFilter(const QString& filter) {
    const qsizetype open = filter.indexOf(QLatin1String("(*."));
    if (open < 0 || !filter.endsWith(QLatin1Char(')')))
        return {};
    // Takes what lies between "(*." and the closing parenthesis. For "GIMP palette(*.gpl)", open
    // is 12, and 19 - 12 - 4 = 3 characters from index 15 give "gpl".
    const QString suffix = filter.mid(open + 3, filter.size() - open - 4);
    // A filter with several patterns, such as "(*.a *.b)", or with a wildcard suffix, "(*.*)",
    // gives no single suffix.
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
    // Each of the per-form filters from savePaletteFilters also means CSS.
    if (chosenFilter == QLatin1String(kCssPaletteFilter) ||
        cssFormOfFilter(chosenFilter) != CssForm::Hex)
        return PaletteFormat::Css;
    return PaletteFormat::ColourList;
}

TextList readPaletteFile(const QString& path, PaletteFormat format, qint64 limit,
                         LeftOutColours* leftOut) {
    switch (format) {
    case PaletteFormat::Gimp:
        return readFileWith(path, readGimpPalette, limit);
    case PaletteFormat::Css:
        return readFileWith(
            path, [leftOut](const QByteArray& bytes) { return readCssPalette(bytes, leftOut); },
            limit);
    case PaletteFormat::ColourList:
        break;
    }
    // The colour list case leaves the switch to reach this shared read.
    return readColourListFile(path, limit);
}

void writePaletteFile(const QString& path, PaletteFormat format, const TextList& entries,
                      qint64 limit, CssForm form) {
    switch (format) {
    case PaletteFormat::Gimp: {
        // The palette's Name line is the file name without its last extension: "my.colours.gpl"
        // gives "my.colours".
        const QString name = QFileInfo(path).completeBaseName();
        writeFileInBlocks(
            path, gimpPaletteSize(entries, name),
            [&](BlockWriter& out) { writeGimpPalette(entries, name, out); }, limit);
        return;
    }
    case PaletteFormat::Css:
        writeFileInBlocks(
            path, cssPaletteSize(entries, form),
            [&entries, form](BlockWriter& out) { writeCssPalette(entries, out, form); }, limit);
        return;
    case PaletteFormat::ColourList:
        break;
    }
    writeColourListFile(path, entries, limit);
}

} // namespace chromwick
