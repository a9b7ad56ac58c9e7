#pragma once
// What every palette reader must keep on any input: it gives web codes or a syntax error and
// nothing else, the writer's size is worked out right, and writing what it gave then reading
// that back gives the same codes.
#include "fuzzcheck.h"
#include "store/palettesyntaxerror.h"
#include "store/showninput.h"
#include "store/textlist.h"

#include <QByteArray>
#include <QRegularExpression>
#include <optional>

template <typename Read, typename Write, typename Size>
void checkPaletteReader(const QByteArray& bytes, Read read, Write write, Size size) {
    static const QRegularExpression webCode(QStringLiteral("^[0-9A-F]{6}$"));
    std::optional<chromwick::TextList> entries;
    try {
        entries = read(bytes);
    } catch (const chromwick::PaletteSyntaxError& error) {
        FUZZ_CHECK(error.line() >= 1);
        // The offending text is cut: a message stays short whatever the input.
        FUZZ_CHECK(error.reason().size() < 2 * chromwick::kMaxShownCharacters + 100);
        return;
    }
    for (qsizetype i = 0; i < entries->size(); ++i)
        FUZZ_CHECK(webCode.match(entries->at(i)).hasMatch());
    const QByteArray written = write(*entries);
    FUZZ_CHECK(written.size() == size(*entries));
    FUZZ_CHECK(read(written) == *entries);
}
