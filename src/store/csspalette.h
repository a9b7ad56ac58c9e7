#pragma once
// Colour lists as CSS custom properties (*.css).
#include "colour/csswrite.h"
#include "store/textlist.h"

#include <QByteArray>

namespace chromwick {

class BlockWriter;
class LeftOutColours;

// ":root {", one "  --colour-N: #RRGGBB;" line per entry (N from 1), "}", LF line ends. Each
// entry is written as the colour it shows (the lenient reading of its text), in the chosen CSS
// form ("  --colour-1: oklch(0.62796 0.25768 29.23);"), hex unless chosen.
QByteArray writeCssPalette(const TextList& entries, CssForm form = CssForm::Hex);
// The same bytes, handed on block by block.
void writeCssPalette(const TextList& entries, BlockWriter& out, CssForm form = CssForm::Hex);
// The size of what writeCssPalette gives, worked out without keeping it.
qint64 cssPaletteSize(const TextList& entries, CssForm form = CssForm::Hex);

// Every colour of the declarations in order, as upper-case web codes: in any CSS form (see
// cssvaluecolours.h), each the opaque colour in sRGB. Selectors (before a "{"), property names,
// comments and strings hold no colours, nor does a hash that is no hex word ("url(#shadow)").
// A colour whose code leaves out its alpha or had to be brought into sRGB is added to
// `leftOut` when given. The text is read through fileTextOf. Throws PaletteSyntaxError for what
// fileTextOf refuses, a hash of hexadecimal digits of another length ("#12345"), a colour
// function that is no colour, a comment or string that is not closed, and braces that do not
// pair.
TextList readCssPalette(const QByteArray& bytes, LeftOutColours* leftOut = nullptr);

} // namespace chromwick
