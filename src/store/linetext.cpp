#include "store/linetext.h"

namespace chromwick {

namespace {

// Calls line(start, length) for every line of the bytes before the first byte 0.
template <typename Line> void forEachLine(const QByteArray& bytes, Line&& line) {
    const char* data = bytes.constData();
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype end = nul < 0 ? bytes.size() : nul;
    qsizetype start = 0;
    while (start < end) {
        qsizetype stop = start;
        while (stop < end && data[stop] != '\r' && data[stop] != '\n')
            ++stop;
        line(data + start, stop - start);
        if (stop < end && data[stop] == '\r' && stop + 1 < end && data[stop + 1] == '\n')
            ++stop;
        start = stop + 1;
    }
}

} // namespace

QStringList readLineText(const QByteArray& bytes) {
    QStringList lines;
    forEachLine(bytes, [&lines](const char* text, qsizetype length) {
        lines.append(QString::fromLatin1(text, length));
    });
    return lines;
}

TextList readLineTexts(const QByteArray& bytes) {
    qsizetype count = 0;
    qsizetype characters = 0;
    forEachLine(bytes, [&](const char*, qsizetype length) {
        ++count;
        characters += length;
    });
    TextList lines;
    lines.reserve(count, characters);
    forEachLine(bytes,
                [&lines](const char* text, qsizetype length) { lines.appendLatin1(text, length); });
    return lines;
}

namespace {

// Writes one line and its CR LF at `out`, at most two bytes more than the line has
// characters; returns the end of what it wrote.
char* putLine(char* out, QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // One '?' per character that Latin-1 cannot hold, surrogate pairs included.
        if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
            ++i;
        *out++ = c.unicode() <= 0xFF ? char(c.unicode()) : '?';
    }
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

void appendLineText(QByteArray& bytes, const TextList& lines) {
    appendLines(bytes, lines.size(), lines.characterCount(),
                [&lines](qsizetype i) { return lines.at(i); });
}

} // namespace chromwick
