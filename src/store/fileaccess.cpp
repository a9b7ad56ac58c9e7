#include "store/fileaccess.h"

#include "store/storeerror.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString tooLargeReason() {
    return QStringLiteral("The file is larger than the limit of %1 MiB.")
        .arg(kMaxReadBytes / (1024 * 1024));
}

bool isLink(const QByteArray& nativeName) {
    struct stat status {};
    return ::lstat(nativeName.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Refuses what may not be read; `status` describes the file at the end of the path's links.
void checkReadable(const QString& path, const QByteArray& nativeName, const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        throw fileError("open", path, notRegularReason(status.st_mode, isLink(nativeName)));
    if (status.st_size > kMaxReadBytes)
        throw fileError("open", path, tooLargeReason());
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

} // namespace

StoreError fileError(const char* action, const QString& path, const QString& reason) {
    return StoreError(QStringLiteral("Cannot %1 file \"%2\". %3")
                          .arg(QLatin1String(action), nativePath(path), reason));
}

QByteArray readFileBytes(const QString& path) {
    const QByteArray nativeName = QFile::encodeName(path);
    // A first look refuses special files without opening them: opening a device can have
    // effects of its own, and a FIFO would block.
    struct stat status {};
    if (::stat(nativeName.constData(), &status) != 0)
        throw fileError("open", path, systemReason(errno));
    checkReadable(path, nativeName, status);
    // The path may have changed since: what was opened (without blocking) is what counts.
    const Descriptor file(
        ::open(nativeName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        throw fileError("open", path, systemReason(errno));
    if (::fstat(file.fd(), &status) != 0)
        throw fileError("open", path, systemReason(errno));
    checkReadable(path, nativeName, status);

    // The size is a hint (files of /proc say 0): read to the end, never past the limit.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    constexpr qsizetype kChunk = 64 * 1024;
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(used + kChunk);
        const ssize_t got =
            ::read(file.fd(), bytes.data() + used, std::size_t(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw fileError("read", path, systemReason(errno));
        if (got == 0)
            break;
        used += got;
        if (used > kMaxReadBytes)
            throw fileError("read", path, tooLargeReason());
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

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(writeTargetOf(path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw fileError("create", path, reasonOf(file));
    errno = 0;
    // The save file buffers: only flush() tells whether the bytes reached the disk, and
    // commit() would otherwise rename a truncated file over the previous one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw fileError("write", path, reasonOf(file));
}

} // namespace chromwick
