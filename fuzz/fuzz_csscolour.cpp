// Reading CSS colour text: any text gives a colour or a reason, never both; a colour's every
// form reads back, the sRGB forms to the same code; no reason is without words or overlong.
#include "colour/cssread.h"
#include "colour/csswrite.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

using namespace chromwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes as 8-bit text (as files give) and as UTF-16 (as the fields give).
    const QString latin1 =
        QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString utf16(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    for (const QString& text : {latin1, utf16}) {
        const CssReading reading = readCssColour(text);
        FUZZ_CHECK(reading.colour.has_value() == reading.problem.isEmpty());
        FUZZ_CHECK(reading.problem.size() < 400);
        if (!reading.colour)
            continue;
        const SrgbFit fit = fitIntoSrgb(*reading.colour);
        FUZZ_CHECK(isInsideSrgb(fit.rgb));
        const ColorValue code = colourValueOfSrgb(fit.rgb);
        for (CssForm form : kCssForms) {
            char buffer[kCssTextCapacity];
            const int length = writeCssForm(*reading.colour, form, buffer);
            FUZZ_CHECK(length > 0 && length < kCssTextCapacity);
            const CssReading back = readCssColour(QString::fromLatin1(buffer, length));
            FUZZ_CHECK(back.colour.has_value());
            if (form == CssForm::Hex || form == CssForm::Rgb)
                FUZZ_CHECK(colourValueOfSrgb(fitIntoSrgb(*back.colour).rgb) == code);
        }
    }
    return 0;
}
