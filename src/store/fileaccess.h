#pragma once
// Reading and writing the program's files without surprises: only regular files are read or
// replaced, reads have a size limit, and a write replaces the file as a whole.
//
// Links: a path that is a symbolic link (or a chain of them) stands for the file at its end.
// Reading follows it; writing follows it when that end is a regular file or does not exist yet
// (the file is then created there, if its folder allows it). Anything else at the path or at the
// end of its links (a folder, a device, a FIFO, a socket) is neither read nor written.
#include "store/blockwriter.h"
#include "store/lineerror.h"
#include "store/storeerror.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

namespace chromwick {

// The largest file the program reads, and so the largest it writes: some 33 million web codes
// in the program's own line form, far beyond any list a user gathers. Every function here that
// takes a limit uses this one unless a test lowers it.
inline constexpr qint64 kMaxReadBytes = qint64(256) * 1024 * 1024;

// "Cannot <action> file "<path>". <reason>", the message of every file error; a long path is
// cut as shownInput cuts it.
StoreError fileError(const char* action, const QString& path, const QString& reason);
// "Cannot read file "<path>". Line <n>: <reason>" for a text that cannot be read.
StoreError fileError(const QString& path, const LineError& error);
// "256 MiB", "1.5 KiB", "12 bytes".
QString sizeText(qint64 bytes);

// The whole file. Throws StoreError "Cannot open file "<path>". <reason>" for a missing or
// unreadable file, one that is not a regular file (never opened in a way that could block) and
// one larger than `limit` (refused before reading); "Cannot read file ..." when reading fails.
QByteArray readFileBytes(const QString& path, qint64 limit = kMaxReadBytes);

// What `read` makes of the file's bytes; a LineError it throws becomes the file's StoreError
// naming the line.
template <typename Read>
auto readFileWith(const QString& path, Read&& read, qint64 limit = kMaxReadBytes) {
    QByteArray bytes = readFileBytes(path, limit);
    try {
        return std::forward<Read>(read)(std::move(bytes));
    } catch (const LineError& error) {
        throw fileError(path, error);
    }
}

// Replaces the file as a whole through a temporary file beside it, so a failed write leaves the
// previous file intact. Throws StoreError "Cannot create file "<path>". <reason>" when the path
// may not be written (see the rules above) or the file cannot be created, "Cannot write file
// ..." when writing fails or when the bytes are more than `limit`: the program never writes a
// file it would refuse to read.
void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         qint64 limit = kMaxReadBytes);
// Throws the StoreError writeFileAtomically throws for `size` bytes above `limit`.
void checkWriteSize(const QString& path, qint64 size, qint64 limit = kMaxReadBytes);
// The same for a file made block by block, so that a long list's file is never whole in
// memory: `size`, worked out beforehand, is checked before anything is made, and the bytes
// `write` hands its writer are checked again as they come.
void writeFileInBlocks(const QString& path, qint64 size,
                       const std::function<void(BlockWriter&)>& write,
                       qint64 limit = kMaxReadBytes);

// Copies a regular file, whatever its size, as writeFileAtomically writes: the backup of a
// file that could not be read. Throws StoreError as readFileBytes (but for the size) and
// writeFileAtomically do.
void copyFile(const QString& from, const QString& to);

// Where a write to `path` lands: the path itself, or the end of its links. Throws StoreError
// ("Cannot create file ...") when that is anything but a regular file or a missing one.
QString writeTargetOf(const QString& path);

} // namespace chromwick
