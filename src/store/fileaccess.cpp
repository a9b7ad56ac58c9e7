#include "store/fileaccess.h"

#include "store/showninput.h"
#include "store/storeerror.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace chromwick {

namespace {

constexpr int kMaxLinkHops = 40; // as the system's own limit (ELOOP)

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error) {
    return qt_error_string(error);
}

QString kindName(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

QString notRegularReason(mode_t mode, bool throughLink) {
    return throughLink
               ? QStringLiteral("It is a link to %1, not to a regular file.").arg(kindName(mode))
               : QStringLiteral("It is %1, not a regular file.").arg(kindName(mode));
}

QString tooLargeReason(qint64 limit) {
    return QStringLiteral("The file is larger than the limit of %1.").arg(sizeText(limit));
}

constexpr qint64 kNoLimit = -1;

bool isLink(const QByteArray& nativeName) {
    struct stat status {};
    return ::lstat(nativeName.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Refuses what may not be read; `status` describes the file at the end of the path's links.
void checkReadable(const QString& path, const QByteArray& nativeName, const struct stat& status,
                   qint64 limit) {
    if (!S_ISREG(status.st_mode))
        throw fileError("open", path, notRegularReason(status.st_mode, isLink(nativeName)));
    if (limit != kNoLimit && status.st_size > limit)
        throw fileError("open", path, tooLargeReason(limit));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// QSaveFile reports a failed rename as "Unknown error"; the system's reason is better.
QString reasonOf(const QFileDevice& file) {
    const int systemError = errno;
    const QString reason = file.errorString();
    if (reason == QFile().errorString() && systemError != 0)
        return systemReason(systemError);
    return reason;
}

// The folder part of a link's own path, to resolve a relative target against.
QByteArray folderOf(const QByteArray& nativeName) {
    const qsizetype slash = nativeName.lastIndexOf('/');
    return slash < 0 ? QByteArray("./") : nativeName.left(slash + 1);
}

// Opens a regular file (through its links) for reading without blocking; refused above
// `limit` bytes unless that is kNoLimit. `status` receives what was opened.
Descriptor openRegularFile(const QString& path, struct stat& status, qint64 limit) {
    const QByteArray nativeName = QFile::encodeName(path);
    // A first look refuses special files without opening them: opening a device can have
    // effects of its own, and a FIFO would block.
    if (::stat(nativeName.constData(), &status) != 0)
        throw fileError("open", path, systemReason(errno));
    checkReadable(path, nativeName, status, limit);
    // The path may have changed since: what was opened is what counts.
    Descriptor file(::open(nativeName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        throw fileError("open", path, systemReason(errno));
    if (::fstat(file.fd(), &status) != 0)
        throw fileError("open", path, systemReason(errno));
    checkReadable(path, nativeName, status, limit);
    return file;
}

// Reads up to `size` bytes at `out`, as many as there are; -1 (errno set) on an error.
ssize_t readSome(int fd, char* out, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, out, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

StoreError fileError(const char* action, const QString& path, const QString& reason) {
    return StoreError(QStringLiteral("Cannot %1 file \"%2\". %3")
                          .arg(QLatin1String(action),
                               shownInput(nativePath(path), kMaxShownPathCharacters), reason));
}

StoreError fileError(const QString& path, const LineError& error) {
    return fileError(
        "read", path,
        QStringLiteral("Line %1: %2").arg(QString::number(error.line()), error.reason()));
}

QString sizeText(qint64 bytes) {
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = 1024 * kKiB;
    if (bytes < kKiB)
        return QStringLiteral("%1 bytes").arg(bytes);
    const qint64 unit = bytes < kMiB ? kKiB : kMiB;
    const QString name = bytes < kMiB ? QStringLiteral("KiB") : QStringLiteral("MiB");
    if (bytes % unit == 0)
        return QStringLiteral("%1 %2").arg(bytes / unit).arg(name);
    // One decimal, cut: a size just above a limit never reads as the limit itself.
    const qint64 tenths = bytes * 10 / unit;
    return QStringLiteral("%1.%2 %3").arg(tenths / 10).arg(tenths % 10).arg(name);
}

QByteArray readFileBytes(const QString& path, qint64 limit) {
    struct stat status {};
    const Descriptor file = openRegularFile(path, status, limit);
    // The size is a hint (files of /proc say 0): read to the end, never past the limit.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    constexpr qsizetype kChunk = 64 * 1024;
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(used + kChunk);
        const ssize_t got =
            readSome(file.fd(), bytes.data() + used, std::size_t(bytes.size() - used));
        if (got < 0)
            throw fileError("read", path, systemReason(errno));
        if (got == 0)
            break;
        used += got;
        if (used > limit)
            throw fileError("read", path, tooLargeReason(limit));
    }
    bytes.truncate(used);
    return bytes;
}

QString writeTargetOf(const QString& path) {
    QByteArray current = QFile::encodeName(path);
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0) {
            if (errno == ENOENT)
                return QFile::decodeName(current); // a new file
            throw fileError("create", path, systemReason(errno));
        }
        if (S_ISREG(status.st_mode))
            return QFile::decodeName(current);
        if (!S_ISLNK(status.st_mode))
            throw fileError("create", path, notRegularReason(status.st_mode, hops > 0));
        if (hops == kMaxLinkHops)
            throw fileError("create", path, systemReason(ELOOP));
        QByteArray target(qsizetype(status.st_size > 0 ? status.st_size : 4096), '\0');
        for (;;) {
            const ssize_t length = ::readlink(current.constData(), target.data(), target.size());
            if (length < 0)
                throw fileError("create", path, systemReason(errno));
            if (length < target.size()) {
                target.truncate(length);
                break;
            }
            target.resize(target.size() * 2); // the link grew since lstat
        }
        current = target.startsWith('/') ? target : folderOf(current) + target;
    }
}

void checkWriteSize(const QString& path, qint64 size, qint64 limit) {
    if (size > limit)
        throw fileError("write", path,
                        QStringLiteral("It would be %1, more than the %2 the program reads back.")
                            .arg(sizeText(size), sizeText(limit)));
}

namespace {

// Replaces the file through a save file that `fill` writes, false when a write failed. An
// exception out of `fill` leaves the previous file as it was.
void replaceFile(const QString& path, const std::function<bool(QSaveFile&)>& fill) {
    QSaveFile file(writeTargetOf(path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw fileError("create", path, reasonOf(file));
    errno = 0;
    // The save file buffers: only flush() tells whether the bytes reached the disk, and
    // commit() would otherwise rename a truncated file over the previous one.
    if (!fill(file) || !file.flush() || !file.commit())
        throw fileError("write", path, reasonOf(file));
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, qint64 limit) {
    checkWriteSize(path, bytes.size(), limit);
    replaceFile(path, [&bytes](QSaveFile& file) { return file.write(bytes) == bytes.size(); });
}

void writeFileInBlocks(const QString& path, qint64 size,
                       const std::function<void(BlockWriter&)>& write, qint64 limit) {
    checkWriteSize(path, size, limit);
    replaceFile(path, [&](QSaveFile& file) {
        qint64 written = 0;
        bool ok = true;
        BlockWriter out([&](const char* bytes, qsizetype count) {
            written += count;
            checkWriteSize(path, written, limit);
            ok = ok && file.write(bytes, count) == count;
        });
        write(out);
        out.flush();
        return ok;
    });
}

void copyFile(const QString& from, const QString& to) {
    struct stat status {};
    const Descriptor source = openRegularFile(from, status, kNoLimit);
    QSaveFile file(writeTargetOf(to));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw fileError("create", to, reasonOf(file));
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = readSome(source.fd(), chunk.data(), std::size_t(chunk.size()));
        if (got < 0)
            throw fileError("read", from, systemReason(errno));
        if (got == 0)
            break;
        errno = 0;
        if (file.write(chunk.constData(), got) != got)
            throw fileError("write", to, reasonOf(file));
    }
    errno = 0;
    if (!file.flush() || !file.commit())
        throw fileError("write", to, reasonOf(file));
}

} // namespace chromwick
