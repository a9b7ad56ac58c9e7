// Web code conversion on any text: it never fails, a colour's code is six upper-case
// hexadecimal digits that read back as the same colour, and the other forms agree with it.
#include "colour/namedcolours.h"
#include "colour/safepalette.h"
#include "colour/webcolour.h"
#include "fuzzcheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool isUpperHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes as 8-bit text (as files give) and as UTF-16 (as the fields give).
    const QString latin1 =
        QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString utf16(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    for (const QString& text : {latin1, utf16}) {
        const chromwick::ColorValue colour = chromwick::colourFromWebCode(text);
        FUZZ_CHECK((colour & 0xFF000000u) == 0);
        const QString code = chromwick::webCodeOf(colour);
        FUZZ_CHECK(code.size() == 6 && std::all_of(code.begin(), code.end(), isUpperHex));
        FUZZ_CHECK(chromwick::colourFromWebCode(code) == colour);
        FUZZ_CHECK(chromwick::rgbText(text) == QStringLiteral("%1;%2;%3")
                                                   .arg(chromwick::redOf(colour))
                                                   .arg(chromwick::greenOf(colour))
                                                   .arg(chromwick::blueOf(colour)));
        FUZZ_CHECK(chromwick::rgbFieldText(text).isEmpty() == text.isEmpty());
        if (text.size() >= 2)
            FUZZ_CHECK((chromwick::hexPairValue(QStringView(text).left(2)) & 0xFF) ==
                       chromwick::redOf(colour));
        (void)chromwick::colourKindOf(text);
        (void)chromwick::safeSuggestions(colour);
    }
    return 0;
}
