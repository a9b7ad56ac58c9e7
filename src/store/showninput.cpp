/*
 * Cuts an over-long input for a message, keeping surrogate pairs whole.
 */
#include "store/showninput.h"

namespace chromwick {

QString shownInput(QStringView input, qsizetype most) {
    if (input.size() <= most)
        return input.toString();
    qsizetype cut = most;
    // With most = 3 and a pair at positions 2 and 3, cut becomes 2, so the whole pair is dropped.
    if (cut > 0 && input[cut - 1].isHighSurrogate() && input[cut].isLowSurrogate())
        --cut;
    return input.left(cut).toString() + QChar(0x2026); // "…"
}

} // namespace chromwick
