#pragma once
// Colour list files (*.colours): one preview list entry per line, any line accepted.
#include "store/fileaccess.h"
#include "store/textlist.h"

#include <QString>

namespace chromwick {

inline constexpr char kColourListFilter[] = "colours list(*.colours)";
inline constexpr char kColourListSuffix[] = "colours";

// Throw StoreError naming the file and the reason (and the line, for a text that cannot be
// read); a list whose file would be larger than `limit` is not written.
TextList readColourListFile(const QString& path, qint64 limit = kMaxReadBytes);
void writeColourListFile(const QString& path, const TextList& entries,
                         qint64 limit = kMaxReadBytes);

} // namespace chromwick
