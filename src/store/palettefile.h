#pragma once
// Colour lists in the formats the preview list's Open and Save as offer: the program's own
// colour list, GIMP palettes and CSS. The format follows a known extension of the name, else
// the filter chosen in the dialog.
#include "colour/csswrite.h"
#include "store/cssvaluecolours.h"
#include "store/fileaccess.h"
#include "store/textlist.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace chromwick {

enum class PaletteFormat { ColourList, Gimp, Css };

inline constexpr char kGimpPaletteFilter[] = "GIMP palette(*.gpl)";
inline constexpr char kCssPaletteFilter[] = "CSS colours(*.css)";

// The dialogs' filters, the colour list first: it is the default.
QString paletteFilters();
// Save as's filters: the same, then CSS in each other form ("CSS colours in oklch()(*.css)").
QString savePaletteFilters();
// The CSS form a chosen filter writes: hex for "CSS colours(*.css)" and any other filter.
CssForm cssFormOfFilter(const QString& chosenFilter);

// The suffix of a filter with one pattern ("GIMP palette(*.gpl)" → "gpl"); empty otherwise.
QString suffixOfFilter(const QString& filter);

// By the name's extension, in any letter case: .colours, .gpl, .css; nothing for any other.
std::optional<PaletteFormat> paletteFormatOfName(const QString& path);
// The extension decides when it is known, else the chosen filter; the colour list when neither.
PaletteFormat paletteFormatFor(const QString& path, const QString& chosenFilter);

// Throw StoreError naming the file and the reason; for a text that cannot be read also the
// line. The colour list format reads and writes exactly as readColourListFile and
// writeColourListFile. The entries are read packed, as the preview list keeps them. A list
// whose file would be larger than `limit` is refused before its bytes are made: the program
// never writes a file it would not read back. A CSS palette is written in `form`; the other
// formats have one form only.
// A CSS palette adds its colours whose code leaves something out to `leftOut` when given.
TextList readPaletteFile(const QString& path, PaletteFormat format, qint64 limit = kMaxReadBytes,
                         LeftOutColours* leftOut = nullptr);
void writePaletteFile(const QString& path, PaletteFormat format, const TextList& entries,
                      qint64 limit = kMaxReadBytes, CssForm form = CssForm::Hex);

} // namespace chromwick
