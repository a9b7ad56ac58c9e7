// The line text reader on any bytes: the packed and the plain reader agree, and what the
// writer makes of the lines reads back as the same lines.
#include "fuzzcheck.h"
#include "store/linetext.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = chromwick::readLineText(bytes);
    FUZZ_CHECK(chromwick::readLineTexts(bytes).toStringList() == lines);
    qsizetype characters = 0;
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)));
        characters += line.size();
    }
    const QByteArray written = chromwick::writeLineText(lines);
    FUZZ_CHECK(written.size() == characters + 2 * lines.size());
    FUZZ_CHECK(chromwick::readLineText(written) == lines);
    return 0;
}
