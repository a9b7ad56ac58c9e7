/*
 * Cuts a text longer than kMaxShownCharacters to that many characters plus an ellipsis.
 */
#include "store/showntext.h"

namespace chromwick {

QString shownText(QStringView text) {
    if (text.size() <= kMaxShownCharacters)
        return text.toString();
    return text.left(kMaxShownCharacters).toString() + QChar(0x2026); // "…"
}

} // namespace chromwick
