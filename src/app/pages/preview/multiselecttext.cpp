#include "app/pages/preview/multiselecttext.h"

QString multiSelectText(const QStringList& entries, const std::vector<char>& selected,
                        const QString& separator) {
    QString text;
    bool first = true;
    for (int i = 0; i < int(entries.size()) && i < int(selected.size()); ++i) {
        if (!selected[i])
            continue;
        text += "#" + entries.at(i) + (first ? QStringLiteral(" /* ") : separator);
        first = false;
    }
    text.chop(separator.size());
    if (entries.size() > 1)
        text += " */";
    return text;
}
