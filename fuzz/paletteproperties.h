#pragma once
// What every palette reader must keep on any input: it gives web codes or a syntax error and
// nothing else, and writing what it gave then reading that back gives the same codes.
#include "fuzzcheck.h"
#include "store/palettesyntaxerror.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

template <typename Read, typename Write>
void checkPaletteReader(const QByteArray& bytes, Read read, Write write) {
    static const QRegularExpression webCode(QStringLiteral("^[0-9A-F]{6}$"));
    std::optional<QStringList> entries;
    try {
        entries = read(bytes);
    } catch (const chromwick::PaletteSyntaxError& error) {
        FUZZ_CHECK(error.line() >= 1);
        return;
    }
    for (const QString& entry : *entries)
        FUZZ_CHECK(webCode.match(entry).hasMatch());
    FUZZ_CHECK(read(write(*entries)) == *entries);
}
