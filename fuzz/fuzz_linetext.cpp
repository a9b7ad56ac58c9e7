// The line text reader on any bytes: it gives lines or refuses the text with its line; the
// lines hold no line end and no NUL, and what the writer makes of them reads back as the same
// lines (Latin-1 ones exactly).
#include "fuzzcheck.h"
#include "store/lineerror.h"
#include "store/linetext.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines;
    try {
        lines = chromwick::readLineText(bytes);
    } catch (const chromwick::LineError& error) {
        FUZZ_CHECK(error.line() >= 1 && error.line() <= bytes.count('\n') + bytes.count('\r') + 1);
        return 0;
    }
    qsizetype characters = 0;
    bool latin1 = true;
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)));
        characters += line.size();
        for (const QChar c : line)
            latin1 = latin1 && c.unicode() <= 0xFF;
    }
    const QByteArray written = chromwick::writeLineText(lines);
    // Latin-1, one byte a character, unless the first line begins as a byte-order mark would:
    // then UTF-8 after a UTF-8 mark.
    const bool markLike = written.startsWith("\xEF\xBB\xBF");
    FUZZ_CHECK(written.size() <= (markLike ? 3 + 2 * characters : characters) + 2 * lines.size());
    const QStringList readBack = chromwick::readLineText(written);
    FUZZ_CHECK(readBack.size() == lines.size());
    if (latin1) {
        FUZZ_CHECK(markLike || written.size() == characters + 2 * lines.size());
        FUZZ_CHECK(readBack == lines);
    }
    return 0;
}
