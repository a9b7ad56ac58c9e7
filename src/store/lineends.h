#pragma once
// The lines of a text: CR LF, a lone CR and a lone LF each end one; a last line without an
// end counts, and the end after the last line adds no empty line.
#include <QtGlobal>

namespace chromwick {

// Calls line(start, length) for every line of the `size` characters at `data`.
template <typename Char, typename Line>
void forEachLine(const Char* data, qsizetype size, Line&& line) {
    qsizetype start = 0;
    while (start < size) {
        qsizetype stop = start;
        while (stop < size && data[stop] != '\r' && data[stop] != '\n')
            ++stop;
        line(data + start, stop - start);
        if (stop < size && data[stop] == '\r' && stop + 1 < size && data[stop + 1] == '\n')
            ++stop;
        start = stop + 1;
    }
}

} // namespace chromwick
