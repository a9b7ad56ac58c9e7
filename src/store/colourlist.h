#pragma once
// Colour list files (*.colours): one preview list entry per line, any line accepted.
#include <QString>
#include <QStringList>

namespace chromwick {

inline constexpr char kColourListFilter[] = "colours list(*.colours)";
inline constexpr char kColourListSuffix[] = "colours";

// Throw StoreError naming the file and the reason.
QStringList readColourListFile(const QString& path);
void writeColourListFile(const QString& path, const QStringList& entries);

} // namespace chromwick
