#include "store/linetext.h"

#include "store/storeerror.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace chromwick {

namespace {

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// QSaveFile reports a failed rename as "Unknown error"; the system's reason is better.
QString reasonOf(const QFileDevice& file) {
    const int systemError = errno;
    const QString reason = file.errorString();
    if (reason == QFile().errorString() && systemError != 0)
        return qt_error_string(systemError);
    return reason;
}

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

QByteArray writeLineText(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // One '?' per character that Latin-1 cannot hold, surrogate pairs included.
            if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                ++i;
            bytes.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
        }
        bytes.append("\r\n");
    }
    return bytes;
}

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(nativePath(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw StoreError(QStringLiteral("Cannot read file \"%1\". %2")
                             .arg(nativePath(path), file.errorString()));
    return bytes;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw StoreError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(nativePath(path), reasonOf(file)));
    errno = 0;
    // The save file buffers: only flush() tells whether the bytes reached the disk, and
    // commit() would otherwise rename a truncated file over the previous one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw StoreError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(nativePath(path), reasonOf(file)));
}

} // namespace chromwick
