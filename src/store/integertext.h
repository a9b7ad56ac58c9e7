#pragma once
#include <QString>

namespace chromwick {

// Optional leading blanks, optional sign, then decimal digits or hexadecimal digits after
// "$", "x" or "0x"; nothing may follow. Throws StoreError
// "'<text>' is not a valid integer value" otherwise.
int StrToInt(const QString& text);

} // namespace chromwick
