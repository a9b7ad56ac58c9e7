#pragma once
#include "store/showntext.h"

#include <QString>

namespace chromwick {

// Optional leading blanks, optional sign, then decimal digits or hexadecimal digits after
// "$", "x" or "0x"; nothing may follow. Throws StoreError
// "'<text>' is not a valid integer value" otherwise, the text cut after its first
// kMaxShownCharacters characters and "…". Linear in the length of the text.
int integerFromText(const QString& text);

} // namespace chromwick
