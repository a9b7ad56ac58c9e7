#include "store/colourlist.h"

#include "store/fileaccess.h"
#include "store/linetext.h"

namespace chromwick {

QStringList readColourListFile(const QString& path) {
    return readLineText(readFileBytes(path));
}

void writeColourListFile(const QString& path, const QStringList& entries) {
    writeFileAtomically(path, writeLineText(entries));
}

} // namespace chromwick
