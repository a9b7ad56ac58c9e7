#include "store/colourlist.h"

#include "store/linetext.h"

namespace chromwick {

TextList readColourListFile(const QString& path, qint64 limit) {
    return readFileWith(
        path, [](const QByteArray& bytes) { return readLineTexts(bytes); }, limit);
}

void writeColourListFile(const QString& path, const TextList& entries, qint64 limit) {
    checkWriteSize(path, lineTextSize(entries), limit);
    QByteArray bytes;
    appendLineText(bytes, entries);
    writeFileAtomically(path, bytes, limit);
}

} // namespace chromwick
