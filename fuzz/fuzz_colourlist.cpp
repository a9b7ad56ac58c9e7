// The colour list reader on any file: it gives the lines of the file's text, or refuses the
// file naming it and the line, as the line reader refuses the bytes; and Save as of the
// entries followed by Open gives them back.
#include "fuzzcheck.h"
#include "store/colourlist.h"
#include "store/lineerror.h"
#include "store/linetext.h"
#include "store/storeerror.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <optional>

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
    std::optional<chromwick::LineError> lineError;
    try {
        chromwick::readLineTexts(bytes);
    } catch (const chromwick::LineError& error) {
        lineError = error;
    }
    chromwick::TextList entries;
    try {
        entries = chromwick::readColourListFile(input);
    } catch (const chromwick::StoreError& error) {
        FUZZ_CHECK(lineError.has_value());
        FUZZ_CHECK(error.message().contains(QStringLiteral("Line %1: ").arg(lineError->line())));
        return 0;
    }
    FUZZ_CHECK(!lineError.has_value());
    FUZZ_CHECK(entries == chromwick::readLineTexts(bytes));
    chromwick::writeColourListFile(saved, entries);
    // Characters beyond Latin-1 are written as '?': the same count of lines comes back.
    FUZZ_CHECK(chromwick::readColourListFile(saved).size() == entries.size());
    return 0;
}
