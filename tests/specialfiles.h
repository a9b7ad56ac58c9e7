#pragma once
// Special files for the tests of what the program reads and writes: FIFOs, sockets, device
// nodes, links, sparse files.
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a test puts at a path, by name: "file", "folder", "fifo", "socket", "device" (a character
// device node, made only by root), "missing", or "link:<what>" for a link to a path holding it,
// "link:link:<what>" for a chain, "link:missing-folder" for a link into a folder that does not
// exist, "loop" for two links to each other.
inline bool makeThing(const QString& path, const QString& what) {
    const QByteArray name = QFile::encodeName(path);
    if (what == "missing")
        return true;
    if (what == "file") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("before\r\n") == 8;
    }
    if (what == "folder")
        return QDir().mkdir(path);
    if (what == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (what == "device")
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (what == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    if (what == "loop")
        return QFile::link(path + "-2", path) && QFile::link(path, path + "-2");
    if (what == "link:missing-folder")
        return QFile::link(path + "-folder/target", path);
    if (what.startsWith("link:")) {
        const QString target = path + "-target";
        return makeThing(target, what.mid(5)) && QFile::link(target, path);
    }
    return false;
}

inline bool needsRoot(const QString& what) {
    return what.endsWith("device");
}

// The kind of the path itself, links not followed.
inline QString kindOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    if (S_ISLNK(status.st_mode))
        return "link";
    if (S_ISREG(status.st_mode))
        return "file";
    if (S_ISDIR(status.st_mode))
        return "folder";
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    if (S_ISSOCK(status.st_mode))
        return "socket";
    if (S_ISCHR(status.st_mode))
        return "device";
    return "other";
}

inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool makeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}
