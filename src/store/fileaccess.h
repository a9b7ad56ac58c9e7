#pragma once
// Reading and writing the program's files without surprises: only regular files are read or
// replaced, reads have a size limit, and a write replaces the file as a whole.
//
// Links: a path that is a symbolic link (or a chain of them) stands for the file at its end.
// Reading follows it; writing follows it when that end is a regular file or does not exist yet
// (the file is then created there, if its folder allows it). Anything else at the path or at the
// end of its links (a folder, a device, a FIFO, a socket) is neither read nor written.
#include "store/storeerror.h"

#include <QByteArray>
#include <QString>

namespace chromwick {

// The largest file the program reads, far beyond any settings or colour list file.
inline constexpr qint64 kMaxReadBytes = qint64(256) * 1024 * 1024;

// "Cannot <action> file "<path>". <reason>", the message of every file error.
StoreError fileError(const char* action, const QString& path, const QString& reason);

// The whole file. Throws StoreError "Cannot open file "<path>". <reason>" for a missing or
// unreadable file, one that is not a regular file (never opened in a way that could block) and
// one larger than kMaxReadBytes (refused before reading); "Cannot read file ..." when reading
// fails.
QByteArray readFileBytes(const QString& path);

// Replaces the file as a whole through a temporary file beside it, so a failed write leaves the
// previous file intact. Throws StoreError "Cannot create file "<path>". <reason>" when the path
// may not be written (see the rules above) or the file cannot be created, "Cannot write file
// ..." when writing fails.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// Where a write to `path` lands: the path itself, or the end of its links. Throws StoreError
// ("Cannot create file ...") when that is anything but a regular file or a missing one.
QString writeTargetOf(const QString& path);

} // namespace chromwick
