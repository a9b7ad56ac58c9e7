/*
 * Reads and writes colour list files as line text, giving the file helpers the exact size before
 * writing, together with the limit.
 */
#include "store/colourlist.h"

#include "store/linetext.h"

namespace chromwick {

TextList readColourListFile(const QString& path, qint64 limit) {
    return readFileWith(
        path, [](const QByteArray& bytes) { return readLineTexts(bytes); }, limit);
}

void writeColourListFile(const QString& path, const TextList& entries, qint64 limit) {
    writeFileInBlocks(
        path, lineTextFileSize(entries),
        [&entries](BlockWriter& out) { writeLineText(entries, out); }, limit);
}

} // namespace chromwick
