#pragma once
// The line text form shared by the settings file and colour list files: 8-bit (Latin-1)
// lines, each written with CR LF. Read through fileTextOf, so a file with a UTF-8 byte-order
// mark, or in UTF-16 or UTF-32, gives the same lines as its 8-bit twin.
#include "store/textencoding.h"
#include "store/textlist.h"

#include <QByteArray>
#include <QStringList>

namespace chromwick {

class BlockWriter;

// Splits at CR LF, lone CR or lone LF; a last line without an end counts. Throws LineError
// for what fileTextOf refuses (a NUL, a sequence the encoding does not allow). Linear in the
// length of the bytes; 8-bit text is read without a copy of the bytes.
TextList readLineTexts(const QByteArray& bytes);
// The same lines as strings, for texts of a few lines.
QStringList readLineText(const QByteArray& bytes);
// The lines of a text already read.
TextList linesOf(const FileText& text);

// Every line followed by CR LF; an empty list gives no bytes. A character beyond Latin-1 is
// written as '?' (one for a surrogate pair), and so is a NUL: the reader refuses NULs.
QByteArray writeLineText(const QStringList& lines);
// Appends the first `count` lines of packed texts (all when negative) in the same form, making
// room for all of them at once.
void appendLineText(QByteArray& bytes, const TextList& lines, qsizetype count = -1);
// All the lines in the same form, handed on block by block.
void writeLineText(const TextList& lines, BlockWriter& out);
// The most bytes the first `count` lines take in this form (exactly that unless a line holds a
// surrogate pair); all of them when count is negative.
qint64 lineTextSize(const TextList& lines, qsizetype count = -1);
// The most bytes a whole file of these lines takes: as lineTextSize, and where the first line
// begins as a byte-order mark would, the UTF-8 mark and the UTF-8 the file is then written in.
qint64 lineTextFileSize(const TextList& lines);

} // namespace chromwick
