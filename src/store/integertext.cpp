/*
 * Parses a signed decimal or hexadecimal integer digit by digit. Any character out of place and
 * any value outside int are refused with StoreError.
 */
#include "store/integertext.h"

#include "store/showninput.h"
#include "store/storeerror.h"

#include <limits>

namespace chromwick {

namespace {

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    // 16 is never below the base, so any character that is not a hex digit gives -1. In base 10 a
    // letter gives -1 as well.
    int value = 16;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

int integerFromText(const QString& text) {
    const auto invalid = [&text] {
        return StoreError(
            QStringLiteral("'%1' is not a valid integer value").arg(shownInput(text)));
    };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Nothing left after the blanks, sign and prefix, as in "", "-" or "0x", is refused.
    if (i == n)
        throw invalid();
    // Magnitude up to 2^31, so that the lowest int fits after its sign.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            throw invalid();
        magnitude = magnitude * base + digit;
        // The check runs after each digit, so the magnitude never exceeds 2^31 * 16 + 15 and
        // cannot overflow qint64. "-2147483648" passes; "2147483648" does not.
        if (magnitude > limit)
            throw invalid();
    }
    return int(negative ? -magnitude : magnitude);
}

} // namespace chromwick
