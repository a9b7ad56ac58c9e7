#pragma once
// GIMP palettes (*.gpl), which GIMP, Inkscape, Krita and many other tools read and write.
#include "store/textlist.h"

#include <QByteArray>
#include <QString>

namespace chromwick {

class BlockWriter;

// "GIMP Palette", "Name: <name>", "Columns: 1", then "R G B<TAB>#RRGGBB" per entry, LF line
// ends, UTF-8. Each entry is written as the colour it shows (the lenient reading of its text).
QByteArray writeGimpPalette(const TextList& entries, const QString& name);
// The same bytes, handed on block by block.
void writeGimpPalette(const TextList& entries, const QString& name, BlockWriter& out);
// The size of what writeGimpPalette gives, worked out without making it.
qint64 gimpPaletteSize(const TextList& entries, const QString& name);

// The web codes of the colour lines, in order. Skipped: "Name:" and "Columns:" lines, comments
// ("#" first), blank lines; a colour line's name may hold blanks. CR LF, CR and LF all end a
// line. The text is read through fileTextOf. Throws LineError (PaletteSyntaxError) for what
// fileTextOf refuses, a file that does not start with "GIMP Palette" and a line that is not
// three channel values 0-255 (with an optional name after them).
TextList readGimpPalette(const QByteArray& bytes);

} // namespace chromwick
