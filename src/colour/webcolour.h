#pragma once
// Colour values and their text forms: web codes ("RRGGBB") and red;green;blue texts.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace chromwick {

// 0x00BBGGRR: red in the lowest byte. The highest byte is ignored when read.
using ColorValue = std::uint32_t;

constexpr int redOf(ColorValue c) {
    return int(c & 0xFF);
}
constexpr int greenOf(ColorValue c) {
    return int((c >> 8) & 0xFF);
}
constexpr int blueOf(ColorValue c) {
    return int((c >> 16) & 0xFF);
}
constexpr ColorValue makeColor(int red, int green, int blue) {
    return ColorValue(red & 0xFF) | (ColorValue(green & 0xFF) << 8) |
           (ColorValue(blue & 0xFF) << 16);
}

// Texts are read byte by byte: a character above U+00FF counts as '?' (its Latin-1 stand-in).
unsigned char latin1ByteOf(QChar ch);

// Digit value of one byte, between -48 and 200 ("0"-"9" → 0-9, "A"/"a" → 10, ...).
int hexDigitValue(unsigned char ch);
// 16 × value(first) + value(second) of a two-character text; not limited to 0-255.
int hexPairValue(QStringView twoChars);

// Lenient: never fails, any text gives a colour.
ColorValue colourFromWebCode(QStringView text);
// Six upper-case hexadecimal digits, red first.
QString webCodeOf(ColorValue colour);
// "R;G;B" in decimal of colourFromWebCode(text).
QString rgbText(QStringView text);
// What the read-only RGB fields show for a code: empty for an empty text, else rgbText.
QString rgbFieldText(QStringView text);

} // namespace chromwick
