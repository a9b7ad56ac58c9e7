/*
 * Turns a file's bytes into text the readers can use. encodingOf picks the encoding from a
 * byte-order mark or, failing that, from where NULs fall in the first bytes. fileTextOf then keeps
 * 8-bit and UTF-8 bytes as they are, after checking them for NULs and (with a UTF-8 mark) for
 * malformed sequences, or decodes UTF-16 and UTF-32 into a QString. Every failure is a LineError
 * whose line is counted in the bytes or in the characters decoded so far, so a message points at
 * the line where reading stopped.
 */
#include "store/textencoding.h"

#include "store/lineerror.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace chromwick {

namespace {

// Only this many leading bytes are counted, so the guess costs the same for a file of any size.
constexpr qsizetype kSample = 4096; // bytes looked at for NULs in every other byte

// The line (from 1) that holds position `at` of a text: CR LF, a lone CR and a lone LF each
// end one.
template <typename Char> int lineOf(const Char* text, qsizetype at) {
    // Only positions before `at` count, and a CR followed by LF adds nothing, since its LF adds
    // the line: for "a\r\nb" and at = 3 the line is 2.
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n'))
            ++line;
    }
    return line;
}

int lineOfByte(const QByteArray& bytes, qsizetype at) {
    return lineOf(bytes.constData(), at);
}

int lineOfCharacter(const QString& text, qsizetype at) {
    // QChar is a 16-bit unit, so the characters can be scanned as char16_t.
    return lineOf(reinterpret_cast<const char16_t*>(text.constData()), at);
}

QString nulReason() {
    return QStringLiteral("This line holds a NUL byte (0): the file is damaged, or it is no text.");
}

std::uint8_t byteAt(const QByteArray& bytes, qsizetype at) {
    // The cast makes bytes 0x80 and up compare as 128 to 255 instead of as negative char values.
    return std::uint8_t(bytes[at]);
}

// Mostly-ASCII text in UTF-16 or UTF-32 without a byte-order mark: NULs at the same places of
// most units (the high bytes of ASCII characters), and hardly any at the others (only a
// character such as U+0100 puts one there). Zeros everywhere, a block of damage in 8-bit text,
// match neither.
TextEncoding encodingByNuls(const QByteArray& bytes) {
    const qsizetype size = std::min(bytes.size(), kSample);
    // zeros[k] counts the NUL bytes at positions i with i % 4 == k.
    std::array<qsizetype, 4> zeros{};
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] == '\0')
            ++zeros[std::size_t(i % 4)];
    }
    // most means at least half of the units and few at most an eighth: with 4096 bytes sampled,
    // UTF-16 has 2048 units, so few allows up to 256 NULs.
    const auto most = [](qsizetype count, qsizetype of) { return of > 0 && 2 * count >= of; };
    const auto few = [](qsizetype count, qsizetype of) { return 8 * count <= of; };
    // UTF-32: the highest byte of every unit is 0, as no character lies beyond U+10FFFF.
    const qsizetype units4 = size / 4;
    // For 'A' in UTF-32 LE, the byte of 'A' and then three zero bytes: zeros[1], zeros[2] and
    // zeros[3] are 1 each and zeros[0] is 0, so this matches.
    if (units4 > 0 && zeros[3] == units4 && most(zeros[2], units4) && few(zeros[0], units4))
        return TextEncoding::Utf32LE;
    // Big-endian puts the always-zero byte first, so positions 0 and 3 swap roles, as do 1 and 2.
    if (units4 > 0 && zeros[0] == units4 && most(zeros[1], units4) && few(zeros[3], units4))
        return TextEncoding::Utf32BE;
    const qsizetype units2 = size / 2;
    // The four counters pair up into UTF-16 units: for "AB" in UTF-16 LE, each letter followed by
    // a zero byte, odd is 2 and even is 0, so the text is little-endian.
    const qsizetype even = zeros[0] + zeros[2];
    const qsizetype odd = zeros[1] + zeros[3];
    if (most(odd, units2) && few(even, units2))
        return TextEncoding::Utf16LE;
    if (most(even, units2) && few(odd, units2))
        return TextEncoding::Utf16BE;
    // A file holding NULs that fits no pattern is 8-bit text, which fileTextOf then refuses for
    // its NUL.
    return TextEncoding::EightBit;
}

// The encoding and the length of its byte-order mark.
std::pair<TextEncoding, qsizetype> encodingOf(const QByteArray& bytes) {
    // UTF-32 LE's mark begins with UTF-16 LE's: look for it first.
    if (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)))
        return {TextEncoding::Utf32LE, 4};
    if (bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return {TextEncoding::Utf32BE, 4};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {TextEncoding::Utf8, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return {TextEncoding::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {TextEncoding::Utf16BE, 2};
    // A file with no NUL cannot be mark-less UTF-16 or UTF-32 as judged here, so the sample is not
    // counted at all.
    if (!bytes.contains('\0'))
        return {TextEncoding::EightBit, 0};
    return {encodingByNuls(bytes), 0};
}

// The position of the first byte that does not begin a well-formed UTF-8 sequence, or -1.
qsizetype firstInvalidUtf8(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const std::uint8_t lead = byteAt(bytes, i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        // The lead byte gives the length and its payload bits; `least` is the smallest code point
        // that needs that length, so overlong forms are refused: C0 80 would give 0, below 0x80.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            // A continuation byte, or a lead of 0xF8 or above, cannot start a sequence.
            return i;
        }
        // A sequence running past the end is reported at its first byte.
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            const std::uint8_t next = byteAt(bytes, i + k);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        // Code points past U+10FFFF and in the surrogate range are refused too, as UTF-8 may not
        // carry them.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

// A text that does not decode: its line in what was decoded so far.
LineError decodingError(const QString& decoded, const QString& reason) {
    // The line is where decoding stopped, counted over the characters decoded before the bad unit.
    return LineError(lineOfCharacter(decoded, decoded.size()), reason);
}

LineError unpairedSurrogate(const QString& decoded, const QString& encoding) {
    return decodingError(
        decoded, QStringLiteral("This line is not valid %1: a surrogate stands without its pair.")
                     .arg(encoding));
}

LineError cutShort(const QString& decoded, const QString& encoding) {
    return decodingError(
        decoded,
        QStringLiteral("The file is %1 and ends in the middle of a character.").arg(encoding));
}

// For big-endian bytes 00 41 with size 2, byte 0 shifts by 8 and byte 1 by 0, giving 0x0041.
std::uint32_t unitAt(const QByteArray& bytes, qsizetype at, int size, bool bigEndian) {
    std::uint32_t unit = 0;
    for (int k = 0; k < size; ++k) {
        const int shift = 8 * (bigEndian ? size - 1 - k : k);
        unit |= std::uint32_t(byteAt(bytes, at + k)) << shift;
    }
    return unit;
}

QString decodeUtf16(const QByteArray& bytes, qsizetype start, TextEncoding encoding) {
    const bool bigEndian = encoding == TextEncoding::Utf16BE;
    const QString name = encodingName(encoding);
    QString text;
    // One QChar per two bytes after the mark, surrogates included, so the reservation is exact for
    // a well-formed file.
    text.reserve((bytes.size() - start) / 2);
    qsizetype at = start;
    for (; at + 2 <= bytes.size(); at += 2) {
        const auto unit = char16_t(unitAt(bytes, at, 2, bigEndian));
        // A low surrogate must come right after a high one and nothing else may, so this one test
        // catches a lone low, a high followed by another high and a high followed by an ordinary
        // unit.
        const bool follows = !text.isEmpty() && text.back().isHighSurrogate();
        if (QChar::isLowSurrogate(unit) != follows)
            throw unpairedSurrogate(text, name);
        text.append(QChar(unit));
    }
    // A high surrogate as the last unit has no pair.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        throw unpairedSurrogate(text, name);
    // An odd byte count leaves one byte over, which the loop never reads.
    if (at != bytes.size())
        throw cutShort(text, name);
    return text;
}

QString decodeUtf32(const QByteArray& bytes, qsizetype start, TextEncoding encoding) {
    const bool bigEndian = encoding == TextEncoding::Utf32BE;
    const QString name = encodingName(encoding);
    QString text;
    // One QChar per four bytes at least; characters above U+FFFF take two.
    text.reserve((bytes.size() - start) / 4);
    qsizetype at = start;
    for (; at + 4 <= bytes.size(); at += 4) {
        const std::uint32_t code = unitAt(bytes, at, 4, bigEndian);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            throw decodingError(text, QStringLiteral("This line is not valid %1: 0x%2 is no "
                                                     "character.")
                                          .arg(name)
                                          .arg(code, 0, 16));
        // Above U+FFFF a character takes a surrogate pair: 0x1F600 becomes two QChars.
        if (QChar::requiresSurrogates(code)) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(char16_t(code)));
        }
    }
    // One to three bytes left over mean the last unit was cut.
    if (at != bytes.size())
        throw cutShort(text, name);
    return text;
}

} // namespace

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::EightBit:
        return QStringLiteral("8-bit text");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 (little-endian)");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 (big-endian)");
    case TextEncoding::Utf32LE:
        return QStringLiteral("UTF-32 (little-endian)");
    case TextEncoding::Utf32BE:
        return QStringLiteral("UTF-32 (big-endian)");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

bool FileText::isDecoded() const {
    // Only UTF-16 and UTF-32 text is decoded into characters.
    return encoding != TextEncoding::EightBit && encoding != TextEncoding::Utf8;
}

FileText fileTextOf(QByteArray bytes) {
    const auto [encoding, mark] = encodingOf(bytes);
    FileText text;
    text.encoding = encoding;
    // 8-bit and UTF-8 text stays as bytes: it is checked but not converted.
    if (encoding == TextEncoding::EightBit || encoding == TextEncoding::Utf8) {
        bytes.remove(0, mark); // moves the start of the shared bytes, copies nothing
        // A file whose NULs fit no UTF-16 or UTF-32 pattern arrives here as 8-bit text and is
        // refused at its first NUL.
        if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
            throw LineError(lineOfByte(bytes, nul), nulReason());
        if (encoding == TextEncoding::Utf8) {
            if (const qsizetype bad = firstInvalidUtf8(bytes); bad >= 0)
                throw LineError(lineOfByte(bytes, bad),
                                QStringLiteral("This line is not valid UTF-8, which the file's "
                                               "byte-order mark announces."));
        }
        // The bytes are moved into the result, not copied.
        text.bytes = std::move(bytes);
        return text;
    }
    text.characters = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE
                          ? decodeUtf16(bytes, mark, encoding)
                          : decodeUtf32(bytes, mark, encoding);
    // Decoding accepts a NUL unit, so it is looked for in the characters and its line counted
    // there.
    if (const qsizetype nul = text.characters.indexOf(QChar(0)); nul >= 0)
        throw LineError(lineOfCharacter(text.characters, nul),
                        QStringLiteral("This line holds a NUL character (the file is %1): the "
                                       "file is damaged, or it is no text.")
                            .arg(encodingName(encoding)));
    return text;
}

QByteArray utf8BytesOf(FileText text) {
    // Decoded text is encoded as UTF-8 again; 8-bit and UTF-8 bytes are passed on unchanged.
    if (text.isDecoded())
        return text.characters.toUtf8();
    return std::move(text.bytes);
}

} // namespace chromwick
