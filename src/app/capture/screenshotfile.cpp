#include "app/capture/screenshotfile.h"

#include "app/capture/monitorcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxFileBytes = qint64(1) << 30;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

[[noreturn]] void fail(const QString& reason) {
    throw CaptureError(captureFailure(reason).toStdString());
}

// The file name as the error box shows it.
QString named(const QString& path) {
    return QStringLiteral("the screenshot file \"%1\"").arg(QDir::toNativeSeparators(path));
}

// A URI of a long or hostile answer is cut short in the message.
QString shown(const QString& uri) {
    constexpr int kShown = 200;
    return uri.size() > kShown ? uri.left(kShown) + QStringLiteral("...") : uri;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The service's answer, opened by its name in its folder: the folder stays open, so the
// name that is deleted is the one that was read, in the folder that was read.
struct AnsweredFile {
    QString path;
    QByteArray name;
    int folder = -1;
    int file = -1;
    struct stat info = {};
    bool followedLink = false;

    AnsweredFile() = default;
    AnsweredFile(const AnsweredFile&) = delete;
    AnsweredFile& operator=(const AnsweredFile&) = delete;
    ~AnsweredFile() {
        for (const int descriptor : {file, folder})
            if (descriptor >= 0)
                close(descriptor);
    }
};

[[noreturn]] void failToOpen(const QString& path, int error) {
    if (error == ENOENT)
        fail(named(path) + " does not exist.");
    fail(named(path) + " could not be opened (" + systemError(error) + ").");
}

void open(AnsweredFile& answer) {
    const QFileInfo parts(answer.path);
    answer.name = QFile::encodeName(parts.fileName());
    if (answer.name.isEmpty())
        failToOpen(answer.path, ENOENT);
    answer.folder =
        ::open(QFile::encodeName(parts.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (answer.folder < 0)
        failToOpen(answer.path, errno);
    // Never blocks on a FIFO; a link is read but never deleted.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    answer.file = openat(answer.folder, answer.name.constData(), flags | O_NOFOLLOW);
    if (answer.file < 0 && errno == ELOOP) {
        answer.followedLink = true;
        answer.file = openat(answer.folder, answer.name.constData(), flags);
    }
    if (answer.file < 0)
        failToOpen(answer.path, errno);
    if (fstat(answer.file, &answer.info) != 0)
        failToOpen(answer.path, errno);
    if (!S_ISREG(answer.info.st_mode))
        fail(named(answer.path) + " is no file.");
}

// Deletes the answer when it is the request's own, whatever happened while reading it.
class DeleteWhenDone {
public:
    DeleteWhenDone(const AnsweredFile& answer, qint64 requestedAt)
        : m_answer(answer), m_deleting(!answer.followedLink &&
                                       isAnswerToRequest(answer.info, geteuid(), requestedAt)) {}
    ~DeleteWhenDone() {
        if (!m_deleting)
            return;
        struct stat now = {};
        // Still the very file that was read.
        if (fstatat(m_answer.folder, m_answer.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == m_answer.info.st_dev && now.st_ino == m_answer.info.st_ino)
            unlinkat(m_answer.folder, m_answer.name.constData(), 0);
    }
    DeleteWhenDone(const DeleteWhenDone&) = delete;
    DeleteWhenDone& operator=(const DeleteWhenDone&) = delete;

private:
    const AnsweredFile& m_answer;
    bool m_deleting;
};

QImage decodePng(QFile& file, const QString& path) {
    if (file.read(8) != QByteArray(kPngSignature, 8))
        fail(named(path) + " is not a PNG picture.");
    file.seek(0);
    QImageReader reader(&file, "png");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid()) // libpng found no complete header
        fail(named(path) + " is a broken PNG picture.");
    if (size.isEmpty())
        fail(named(path) + " holds no picture.");
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > kMaxScreenshotPixels)
        fail(
            named(path) +
            QStringLiteral(" is too large (%1 x %2 pixels).").arg(size.width()).arg(size.height()));
    // Qt refuses pictures above its allocation limit (256 MB); the limit above is the one that
    // counts here, in the picture's own depth (16 bits a channel take 8 bytes a pixel).
    const int bitsPerPixel =
        std::max(32, int(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel()));
    const int neededMegabytes = int(pixels * (bitsPerPixel / 8) / (1024 * 1024)) + 1;
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < neededMegabytes)
        QImageReader::setAllocationLimit(neededMegabytes);
    const QImage picture = reader.read();
    if (picture.isNull())
        fail(named(path) + " could not be read (" + reader.errorString() + ").");
    return picture;
}

} // namespace

QString localScreenshotPath(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    const bool localHost = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !localHost)
        fail(QStringLiteral("the screenshot service gave no local file (\"%1\").").arg(shown(uri)));
    const QString path = url.path(QUrl::FullyDecoded); // toLocalFile() keeps "//localhost"
    if (!QDir::isAbsolutePath(path))
        fail(QStringLiteral("the screenshot service gave no local file (\"%1\").").arg(shown(uri)));
    return path;
}

qint64 fileClockNow() {
    timespec now = {};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return qint64(now.tv_sec);
}

bool isAnswerToRequest(const struct stat& info, uid_t user, qint64 requestedAt) {
    return S_ISREG(info.st_mode) && info.st_uid == user &&
           qint64(info.st_mtim.tv_sec) >= requestedAt && qint64(info.st_ctim.tv_sec) >= requestedAt;
}

QImage readScreenshotFile(const QString& uri, qint64 requestedAt) {
    AnsweredFile answer;
    answer.path = localScreenshotPath(uri);
    open(answer);
    const DeleteWhenDone deleter(answer, requestedAt);
    QFile file;
    if (!file.open(answer.file, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        fail(named(answer.path) + " could not be opened (" + file.errorString() + ").");
    if (file.size() == 0)
        fail(named(answer.path) + " is empty.");
    if (file.size() > kMaxFileBytes)
        fail(named(answer.path) + " is too large.");
    return decodePng(file, answer.path);
}
