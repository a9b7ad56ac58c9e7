#pragma once
// The copy text of several selected preview list entries: "#A /* #B #C */".
#include "store/textlist.h"

#include <QString>
#include <QStringList>
#include <vector>

QString multiSelectText(const QStringList& entries, const std::vector<char>& selected,
                        const QString& separator);
// The same for texts kept packed, without a copy of them.
QString multiSelectText(const chromwick::TextList& entries, const std::vector<char>& selected,
                        const QString& separator);
