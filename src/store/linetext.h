#pragma once
// The line text form shared by the settings file and colour list files:
// 8-bit (Latin-1) lines, each written with CR LF.
#include "store/textlist.h"

#include <QByteArray>
#include <QStringList>

namespace chromwick {

// Splits at CR LF, lone CR or lone LF; a last line without an end counts; stops at byte 0.
// Linear in the length of the bytes.
QStringList readLineText(const QByteArray& bytes);
// The same lines packed, for texts of many lines.
TextList readLineTexts(const QByteArray& bytes);
// Every line followed by CR LF; an empty list gives no bytes. A character beyond Latin-1 is
// written as '?' (one for a surrogate pair).
QByteArray writeLineText(const QStringList& lines);
// Appends the lines of packed texts in the same form, making room for all of them at once.
void appendLineText(QByteArray& bytes, const TextList& lines);

} // namespace chromwick
