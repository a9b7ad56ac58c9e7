// The GIMP palette reader on any bytes.
#include "paletteproperties.h"
#include "store/gimppalette.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs the shared palette check on the raw bytes, with the GIMP reader, writer and size.
    checkPaletteReader(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
        [](const QByteArray& bytes) { return chromwick::readGimpPalette(bytes); },
        [](const chromwick::TextList& entries) {
            // The writer and the size function get the same name, "fuzz", because the check
            // compares the bytes written with the size worked out.
            return chromwick::writeGimpPalette(entries, "fuzz");
        },
        [](const chromwick::TextList& entries) {
            return chromwick::gimpPaletteSize(entries, "fuzz");
        });
    return 0;
}
