#include "colour/webcolour.h"

namespace chromwick {

namespace {

// Byte at a 0-based position of a text. A text is never read past its end: the position
// right after the last character counts as byte 0, and so does every position beyond it
// (a short text reads as if padded with NUL bytes; each such digit is worth -48).
unsigned char byteAt(QStringView text, qsizetype position) {
    return position < text.size() ? latin1ByteOf(text[position]) : 0;
}

int channelAt(QStringView text, qsizetype position) {
    // mid() of a short text is shorter still; its missing characters read as byte 0.
    return hexPairValue(text.mid(position, 2)) & 0xFF; // two's-complement low byte: -193 → 63
}

// The same for a text that has both characters: no padding to look for (long lists go faster).
int wholeChannelAt(QStringView text, qsizetype position) {
    return (16 * hexDigitValue(latin1ByteOf(text[position])) +
            hexDigitValue(latin1ByteOf(text[position + 1]))) &
           0xFF;
}

} // namespace

unsigned char latin1ByteOf(QChar ch) {
    const char16_t code = ch.unicode();
    return code > 0xFF ? '?' : static_cast<unsigned char>(code);
}

int hexDigitValue(unsigned char ch) {
    if (ch >= 'a' && ch <= 'z')
        ch = static_cast<unsigned char>(ch - 'a' + 'A');
    int value = ch - 48;
    if (value > 9)
        value -= 7;
    return value;
}

int hexPairValue(QStringView twoChars) {
    return 16 * hexDigitValue(byteAt(twoChars, 0)) + hexDigitValue(byteAt(twoChars, 1));
}

ColorValue colourFromWebCode(QStringView text) {
    if (text.isEmpty())
        return 0;
    if (text.size() >= 6)
        return makeColor(wholeChannelAt(text, 0), wholeChannelAt(text, 2), wholeChannelAt(text, 4));
    return makeColor(channelAt(text, 0), channelAt(text, 2), channelAt(text, 4));
}

QString webCodeOf(ColorValue colour) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString code(6, QChar(u'0'));
    const int channels[3] = {redOf(colour), greenOf(colour), blueOf(colour)};
    for (int i = 0; i < 3; ++i) {
        code[2 * i] = QChar(digits[channels[i] >> 4]);
        code[2 * i + 1] = QChar(digits[channels[i] & 0xF]);
    }
    return code;
}

QString rgbText(QStringView text) {
    const ColorValue colour = colourFromWebCode(text);
    return QStringLiteral("%1;%2;%3").arg(redOf(colour)).arg(greenOf(colour)).arg(blueOf(colour));
}

QString rgbFieldText(QStringView text) {
    return text.isEmpty() ? QString() : rgbText(text);
}

} // namespace chromwick
