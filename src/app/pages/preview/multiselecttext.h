#pragma once
// The copy text of several selected preview list entries: "#A /* #B #C */".
#include "store/textlist.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// How one entry is written into the copy text: "#" and the entry unless told otherwise.
using EntryText = std::function<QString(QStringView entry)>;
QString hashedEntry(QStringView entry);

QString multiSelectText(const QStringList& entries, const std::vector<char>& selected,
                        const QString& separator, const EntryText& textOf = hashedEntry);
// The same for texts kept packed, without a copy of them.
QString multiSelectText(const chromwick::TextList& entries, const std::vector<char>& selected,
                        const QString& separator, const EntryText& textOf = hashedEntry);
