// The integer text of the settings file on any line: it accepts exactly what a reference parse
// accepts, with the same value, and its message stays short however long the line.
#include "fuzzcheck.h"
#include "store/integertext.h"
#include "store/storeerror.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// Blanks, a sign, "$", "x" or "0x" for hexadecimal, then digits only; int range.
std::optional<int> reference(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+')
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    }
    const std::string digits = text.substr(i);
    if (digits.empty() || digits.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF"
                                                              : "0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    if (digits.size() - first > 12)
        return std::nullopt; // far beyond the range
    long long magnitude = 0;
    std::from_chars(digits.data() + first, digits.data() + digits.size(), magnitude, base);
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    const std::optional<int> expected = reference(bytes);
    try {
        const int value = chromwick::integerFromText(text);
        FUZZ_CHECK(expected && *expected == value);
        FUZZ_CHECK(chromwick::integerFromText(QString::number(value)) == value);
    } catch (const chromwick::StoreError& error) {
        FUZZ_CHECK(!expected);
        const QString shown = text.size() > chromwick::kMaxShownCharacters
                                  ? text.left(chromwick::kMaxShownCharacters) + QChar(0x2026)
                                  : text;
        FUZZ_CHECK(error.message() ==
                   QStringLiteral("'%1' is not a valid integer value").arg(shown));
    }
    return 0;
}
