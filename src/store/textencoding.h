#pragma once
// The text in a file's bytes: the one step every reader of the program's files takes first.
// A UTF-8 byte-order mark is dropped (the rest must be UTF-8); UTF-16 and UTF-32, known by
// their byte-order mark or, without one, by the NULs that mostly-ASCII text has in every other
// byte (three of every four for UTF-32), are decoded; any other file is 8-bit text, taken as it
// stands. A NUL inside the text is an error: the file is damaged or is no text.
#include <QByteArray>
#include <QString>

namespace chromwick {

enum class TextEncoding { EightBit, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// How messages name it: "UTF-16 (little-endian)".
QString encodingName(TextEncoding encoding);

struct FileText {
    TextEncoding encoding = TextEncoding::EightBit;
    // 8-bit and UTF-8 text (after its byte-order mark): the bytes, shared with the file's.
    QByteArray bytes;
    // UTF-16 and UTF-32 text: the characters.
    QString characters;
    // Whether the text is in `characters`.
    bool isDecoded() const;
};

// Throws LineError, with the line, for a NUL, for a sequence the encoding does not allow
// (the message names the encoding) and for a last character cut short.
FileText fileTextOf(QByteArray bytes);

// The text as UTF-8 bytes, for the formats whose files are UTF-8 (GIMP palettes, CSS): 8-bit
// and UTF-8 text as it stands, decoded text encoded again.
QByteArray utf8BytesOf(FileText text);

} // namespace chromwick
