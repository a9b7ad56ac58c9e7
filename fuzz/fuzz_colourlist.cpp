// The colour list reader on any file: it gives the lines of the file, and Save as of those
// entries followed by Open gives them back.
#include "fuzzcheck.h"
#include "store/colourlist.h"
#include "store/linetext.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    static const QString input = folder.filePath("input.colours");
    static const QString saved = folder.filePath("saved.colours");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    const QStringList entries = chromwick::readColourListFile(input);
    FUZZ_CHECK(entries == chromwick::readLineText(bytes));
    chromwick::writeColourListFile(saved, entries);
    FUZZ_CHECK(chromwick::readColourListFile(saved) == entries);
    return 0;
}
