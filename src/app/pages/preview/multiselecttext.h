#pragma once
// The copy text of several selected preview list entries: "#A /* #B #C */".
#include <QString>
#include <QStringList>
#include <vector>

QString multiSelectText(const QStringList& entries, const std::vector<char>& selected,
                        const QString& separator);
