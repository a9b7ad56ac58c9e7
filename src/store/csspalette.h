#pragma once
// Colour lists as CSS custom properties (*.css).
#include "colour/csswrite.h"
#include "store/textlist.h"

#include <QByteArray>

namespace chromwick {

class BlockWriter;

// ":root {", one "  --colour-N: #RRGGBB;" line per entry (N from 1), "}", LF line ends. Each
// entry is written as the colour it shows (the lenient reading of its text), in the chosen CSS
// form ("  --colour-1: oklch(0.62796 0.25768 29.23);"), hex unless chosen.
QByteArray writeCssPalette(const TextList& entries, CssForm form = CssForm::Hex);
// The same bytes, handed on block by block.
void writeCssPalette(const TextList& entries, BlockWriter& out, CssForm form = CssForm::Hex);
// The size of what writeCssPalette gives, worked out without keeping it.
qint64 cssPaletteSize(const TextList& entries, CssForm form = CssForm::Hex);

// Every #RGB and #RRGGBB colour in order, as upper-case web codes (#RGB doubled to RRGGBB).
// Read from declarations only: hashes in selectors (before a "{"), comments and strings are no
// colours, nor is a hash with a letter beyond F ("url(#shadow)"). The text is read through
// fileTextOf. Throws PaletteSyntaxError for what fileTextOf refuses, a hash of hexadecimal
// digits of another length ("#12345", "#RRGGBBAA"), a comment or string that is not closed, and
// braces that do not pair.
TextList readCssPalette(const QByteArray& bytes);

} // namespace chromwick
