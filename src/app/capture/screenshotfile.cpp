#include "app/capture/screenshotfile.h"

#include "app/capture/monitorcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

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

// Removes the service's file whatever happened while reading it.
class DeleteWhenDone {
public:
    DeleteWhenDone(const QString& path, bool deleting) : m_path(path), m_deleting(deleting) {}
    ~DeleteWhenDone() {
        if (m_deleting)
            QFile::remove(m_path);
    }
    DeleteWhenDone(const DeleteWhenDone&) = delete;
    DeleteWhenDone& operator=(const DeleteWhenDone&) = delete;

private:
    QString m_path;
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
    // counts here.
    const int neededMegabytes = int(pixels * 4 / (1024 * 1024)) + 1;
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

QImage readScreenshotFile(const QString& uri, const QStringList& temporaryFolders) {
    const QString path = localScreenshotPath(uri);
    const QFileInfo info(path);
    if (!info.exists())
        fail(named(path) + " does not exist.");
    if (!info.isFile())
        fail(named(path) + " is no file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(named(path) + " could not be opened (" + file.errorString() + ").");
    const DeleteWhenDone deleter(path, liesInTemporaryFolder(path, temporaryFolders));
    if (file.size() == 0)
        fail(named(path) + " is empty.");
    if (file.size() > kMaxFileBytes)
        fail(named(path) + " is too large.");
    return decodePng(file, path);
}

QStringList temporaryFolders() {
    return {QDir::tempPath(), QStringLiteral("/tmp")};
}

bool liesInTemporaryFolder(const QString& path, const QStringList& folders) {
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile())
        return false;
    const QString parent = file.canonicalPath();
    for (const QString& folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty())
            continue;
        if (parent == canonical || parent.startsWith(canonical + QLatin1Char('/')))
            return true;
    }
    return false;
}
