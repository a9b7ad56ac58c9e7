#pragma once
// GIMP palettes (*.gpl), which GIMP, Inkscape, Krita and many other tools read and write.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace chromwick {

// "GIMP Palette", "Name: <name>", "Columns: 1", then "R G B<TAB>#RRGGBB" per entry, LF line
// ends, UTF-8. Each entry is written as the colour it shows (the lenient reading of its text).
QByteArray writeGimpPalette(const QStringList& entries, const QString& name);

// The web codes of the colour lines, in order. Skipped: "Name:" and "Columns:" lines, comments
// ("#" first), blank lines; a colour line's name may hold blanks. CR LF, CR and LF all end a
// line. Throws PaletteSyntaxError for a file that does not start with "GIMP Palette" and for a
// line that is not three channel values 0-255 (with an optional name after them).
QStringList readGimpPalette(const QByteArray& bytes);

} // namespace chromwick
