#include "store/linetext.h"

#include "store/blockwriter.h"
#include "store/lineends.h"

#include <algorithm>

namespace chromwick {

namespace {

// Counts first, then fills a list that allocates once.
template <typename Char, typename Append>
TextList linesOfText(const Char* data, qsizetype size, Append&& append) {
    qsizetype count = 0;
    qsizetype characters = 0;
    forEachLine(data, size, [&](const Char*, qsizetype length) {
        ++count;
        characters += length;
    });
    TextList lines;
    lines.reserve(count, characters);
    forEachLine(data, size,
                [&](const Char* text, qsizetype length) { append(lines, text, length); });
    return lines;
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TextList linesOfCharacters(const QString& characters) {
    return linesOfText(reinterpret_cast<const char16_t*>(characters.constData()), characters.size(),
                       [](TextList& lines, const char16_t* text, qsizetype length) {
                           lines.append(QStringView(text, length));
                       });
}

} // namespace

TextList linesOf(const FileText& text) {
    if (text.isDecoded())
        return linesOfCharacters(text.characters);
    // UTF-8 beyond ASCII (after a byte-order mark) is read as UTF-8, any other text as Latin-1.
    if (text.encoding == TextEncoding::Utf8 && !isAscii(text.bytes))
        return linesOfCharacters(QString::fromUtf8(text.bytes));
    return linesOfText(text.bytes.constData(), text.bytes.size(),
                       [](TextList& lines, const char* bytes, qsizetype length) {
                           lines.appendLatin1(bytes, length);
                       });
}

TextList readLineTexts(const QByteArray& bytes) {
    return linesOf(fileTextOf(bytes));
}

QStringList readLineText(const QByteArray& bytes) {
    return readLineTexts(bytes).toStringList();
}

namespace {

// Writes the characters at `out`, one byte each at most; returns the end of what it wrote.
char* putLatin1(char* out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // One '?' per character that Latin-1 cannot hold, surrogate pairs included, and for a
        // NUL, which no file the program reads may hold.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *out++ = c.unicode() <= 0xFF && c.unicode() != 0 ? char(c.unicode()) : '?';
    }
    return out;
}

// Writes one line and its CR LF at `out`, at most two bytes more than the line has
// characters; returns the end of what it wrote.
char* putLine(char* out, QStringView line) {
    out = putLatin1(out, line);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// A file whose Latin-1 bytes began with these characters would read as UTF-16, UTF-32 or
// UTF-8 after a byte-order mark: such a file is written as UTF-8 after a UTF-8 mark instead,
// which reads back as the same characters.
bool beginsLikeAMark(QStringView firstLine) {
    const auto at = [&](qsizetype i) { return i < firstLine.size() ? firstLine[i].unicode() : 0; };
    return (at(0) == 0xFE && at(1) == 0xFF) || (at(0) == 0xFF && at(1) == 0xFE) ||
           (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF);
}

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr qsizetype kUtf8MarkSize = 3;

// As putLine, each byte beyond ASCII written as its two bytes of UTF-8: at most twice as many
// bytes as the line has characters, and two more.
char* putUtf8Line(char* out, QStringView line) {
    char* const start = out;
    char* const end = putLatin1(out, line);
    // Widen from the back, so that no byte is overwritten before it is read.
    qsizetype wide = 0;
    for (const char* c = start; c < end; ++c)
        wide += static_cast<unsigned char>(*c) >= 0x80;
    char* to = end + wide;
    for (const char* from = end; from-- > start;) {
        const unsigned char c = static_cast<unsigned char>(*from);
        if (c < 0x80) {
            *--to = char(c);
        } else {
            *--to = char(0x80 | (c & 0x3F));
            *--to = char(0xC0 | (c >> 6));
        }
    }
    out = end + wide;
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Appends `count` lines of `characters` characters in all, given one by one by lineAt(i).
template <typename LineAt>
void appendLines(QByteArray& bytes, qsizetype count, qsizetype characters, LineAt&& lineAt) {
    const qsizetype start = bytes.size();
    const bool utf8 = start == 0 && count > 0 && beginsLikeAMark(lineAt(0));
    // the most they can take
    bytes.resize(utf8 ? kUtf8MarkSize + 2 * characters + 2 * count
                      : start + characters + 2 * count);
    char* const begin = bytes.data();
    char* out = begin + start;
    if (utf8)
        out = std::copy_n(kUtf8Mark, kUtf8MarkSize, out);
    for (qsizetype i = 0; i < count; ++i)
        out = utf8 ? putUtf8Line(out, lineAt(i)) : putLine(out, lineAt(i));
    bytes.truncate(out - begin);
}

} // namespace

QByteArray writeLineText(const QStringList& lines) {
    qsizetype characters = 0;
    for (const QString& line : lines)
        characters += line.size();
    QByteArray bytes;
    appendLines(bytes, lines.size(), characters,
                [&lines](qsizetype i) { return QStringView(lines.at(i)); });
    return bytes;
}

void appendLineText(QByteArray& bytes, const TextList& lines, qsizetype count) {
    if (count < 0 || count > lines.size())
        count = lines.size();
    appendLines(bytes, count, lines.characterCountBefore(count),
                [&lines](qsizetype i) { return lines.at(i); });
}

void writeLineText(const TextList& lines, BlockWriter& out) {
    const bool utf8 = lines.size() > 0 && beginsLikeAMark(lines.at(0));
    if (utf8)
        out.wrote(std::copy_n(kUtf8Mark, kUtf8MarkSize, out.room(kUtf8MarkSize)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        // A line longer than a block goes in pieces, never splitting a surrogate pair, and its
        // end with the last.
        qsizetype start = 0;
        const qsizetype piece = BlockWriter::kBlockSize / 4;
        while (line.size() - start > piece) {
            qsizetype stop = start + piece;
            if (line[stop - 1].isHighSurrogate())
                --stop;
            const QStringView part = line.mid(start, stop - start);
            char* const room = out.room(2 * part.size() + 2);
            // a whole line's writer, without its line end
            out.wrote((utf8 ? putUtf8Line(room, part) : putLine(room, part)) - 2);
            start = stop;
        }
        const QStringView rest = line.mid(start);
        char* const room = out.room(2 * rest.size() + 2);
        out.wrote(utf8 ? putUtf8Line(room, rest) : putLine(room, rest));
    }
}

qint64 lineTextSize(const TextList& lines, qsizetype count) {
    if (count < 0 || count > lines.size())
        count = lines.size();
    return lines.characterCountBefore(count) + 2 * qint64(count);
}

qint64 lineTextFileSize(const TextList& lines) {
    qint64 size = lineTextSize(lines);
    if (lines.size() == 0 || !beginsLikeAMark(lines.at(0)))
        return size;
    size += kUtf8MarkSize;
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (const QChar c : lines.at(i))
            size += c.unicode() >= 0x80 && c.unicode() <= 0xFF;
    return size;
}

} // namespace chromwick
