// The CSS colour reader on any bytes.
#include "paletteproperties.h"
#include "store/csspalette.h"

#include <cstddef>
#include <cstdint>

// Hands the fuzzer's bytes to the shared palette check with the CSS reader, writer and size; input
// refused with a syntax error ends the check, other input must round-trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkPaletteReader(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
        [](const QByteArray& bytes) { return chromwick::readCssPalette(bytes); },
        [](const chromwick::TextList& entries) { return chromwick::writeCssPalette(entries); },
        [](const chromwick::TextList& entries) { return chromwick::cssPaletteSize(entries); });
    return 0;
}
