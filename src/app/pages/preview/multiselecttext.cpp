/*
 * Builds the copy text of the selected list entries; one template serves both the QStringList and
 * the packed text list overloads, so they give the same text.
 */
#include "app/pages/preview/multiselecttext.h"

namespace {

template <typename Entries>
QString joinSelected(const Entries& entries, const std::vector<char>& selected,
                     const QString& separator, const EntryText& textOf) {
    QString text;
    bool first = true;
    // The loop stops at the shorter of the entries and the flags, so an entry with no flag is left
    // out.
    for (int i = 0; i < int(entries.size()) && i < int(selected.size()); ++i) {
        if (!selected[std::size_t(i)])
            continue;
        text += textOf(entries.at(i));
        text += first ? QStringLiteral(" /* ") : separator;
        first = false;
    }
    text.chop(separator.size());
    if (entries.size() > 1)
        text += QStringLiteral(" */");
    return text;
}

} // namespace

QString hashedEntry(QStringView entry) {
    return QLatin1Char('#') + entry.toString();
}

QString multiSelectText(const QStringList& entries, const std::vector<char>& selected,
                        const QString& separator, const EntryText& textOf) {
    return joinSelected(entries, selected, separator, textOf);
}

QString multiSelectText(const chromwick::TextList& entries, const std::vector<char>& selected,
                        const QString& separator, const EntryText& textOf) {
    return joinSelected(entries, selected, separator, textOf);
}
