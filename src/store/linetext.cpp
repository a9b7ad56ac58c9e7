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

// Appends `count` lines of `characters` characters in all, given one by one by lineAt(i).
template <typename LineAt>
void appendLines(QByteArray& bytes, qsizetype count, qsizetype characters, LineAt&& lineAt) {
    const qsizetype start = bytes.size();
    bytes.resize(start + characters + 2 * count); // the most they can take
    char* const begin = bytes.data();
    char* out = begin + start;
    for (qsizetype i = 0; i < count; ++i)
        out = putLine(out, lineAt(i));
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
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        // A line longer than a block goes in pieces, never splitting a surrogate pair, and its
        // end with the last.
        qsizetype start = 0;
        constexpr qsizetype kPiece = BlockWriter::kBlockSize / 2;
        while (line.size() - start > kPiece) {
            qsizetype stop = start + kPiece;
            if (line[stop - 1].isHighSurrogate())
                --stop;
            out.wrote(putLatin1(out.room(stop - start), line.mid(start, stop - start)));
            start = stop;
        }
        out.wrote(putLine(out.room(line.size() - start + 2), line.mid(start)));
    }
}

qint64 lineTextSize(const TextList& lines, qsizetype count) {
    if (count < 0 || count > lines.size())
        count = lines.size();
    return lines.characterCountBefore(count) + 2 * qint64(count);
}

} // namespace chromwick
