#pragma once
#include "store/showninput.h"

#include <QString>

namespace chromwick {

// Optional leading blanks, optional sign, then decimal digits or hexadecimal digits after
// "$", "x" or "0x"; nothing may follow. Throws StoreError
// "'<text>' is not a valid integer value" otherwise, the text cut as shownInput cuts it.
// Linear in the length of the text.
int integerFromText(const QString& text);

} // namespace chromwick
