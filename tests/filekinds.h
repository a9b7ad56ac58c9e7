#pragma once
// Files of every kind for the tests of what the program reads and writes: FIFOs, sockets, device
// nodes, links, sparse files.
#include "filecontent.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <algorithm>
#include <initializer_list>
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

inline bool makeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// What the program says when it refuses to read or replace a path holding something other than
// a regular file: the tests' row name, the thing made by makeThing, the reason in the message.
struct Refusal {
    const char* row;
    const char* what;
    const char* reason;
};
inline constexpr Refusal kRefusals[] = {
    {"folder", "folder", "It is a folder, not a regular file."},
    {"link to a folder", "link:folder", "It is a link to a folder, not to a regular file."},
    {"FIFO", "fifo", "It is a FIFO, not a regular file."},
    {"link to a FIFO", "link:fifo", "It is a link to a FIFO, not to a regular file."},
    {"socket", "socket", "It is a socket, not a regular file."},
    {"device", "device", "It is a character device, not a regular file."},
    {"link to a device", "link:device",
     "It is a link to a character device, not to a regular file."},
    {"chain of links to a device", "link:link:device",
     "It is a link to a character device, not to a regular file."},
    {"loop of links", "loop", "Too many levels of symbolic links"},
};

inline const Refusal& refusalOf(const QString& what) {
    for (const Refusal& refusal : kRefusals)
        if (what == QLatin1String(refusal.what))
            return refusal;
    qFatal("no refusal for %s", qPrintable(what));
}

// Rows of a table with the columns "what" and "reason", one per refused thing.
inline void addRefusalRows(std::initializer_list<const char*> whats) {
    for (const char* what : whats) {
        const Refusal& refusal = refusalOf(what);
        QTest::newRow(refusal.row) << QString(refusal.what) << QString(refusal.reason);
    }
}
