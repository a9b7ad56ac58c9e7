/*
 * Takes a six-character code from typed text, first dropping the leading character when any #
 * appears.
 */
#include "colour/checkcode.h"

namespace chromwick {

std::optional<QString> checkCodeOf(QStringView typed) {
    QString code = typed.toString();
    if (code.contains(QLatin1Char('#')))
        code.remove(0, 1);
    if (code.size() != 6)
        return std::nullopt;
    return code;
}

} // namespace chromwick
