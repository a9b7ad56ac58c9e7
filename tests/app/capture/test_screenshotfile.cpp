// The file the desktop's screenshot service names: only a local PNG of a sane size is read,
// every other answer is an error that names the file and the reason; the service's file is
// deleted once read when it lies in a temporary folder.
#include "app/capture/monitorcapture.h"
#include "app/capture/screenshotfile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray pngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QImage smallPicture() {
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgb(30 * x, 40 * y, 200));
    return picture;
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

// The CRC-32 of a PNG chunk.
quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray chunk = type + data;
    return bigEndian(quint32(data.size())) + chunk + bigEndian(crc32Of(chunk));
}

// A PNG whose header claims width x height, followed by picture data that is no picture.
QByteArray pngWithBrokenData(quint32 width, quint32 height) {
    const QByteArray header =
        bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", "not deflated") + pngChunk("IEND", {});
}

QString errorOf(const QString& uri, const QStringList& temporary) {
    try {
        readScreenshotFile(uri, temporary);
    } catch (const CaptureError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestScreenshotFile : public QObject {
    Q_OBJECT
private slots:
    void readsAPng_data();
    void readsAPng();
    void refusesOtherPlaces_data();
    void refusesOtherPlaces();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void missingFileAndFolder();
    void temporaryFolders_data();
    void temporaryFolders();
};

void TestScreenshotFile::readsAPng_data() {
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<QString>("uriForm");
    QTest::newRow("in a temporary folder: deleted") << true << "file://%1";
    QTest::newRow("elsewhere: kept") << false << "file://%1";
    QTest::newRow("localhost") << true << "file://localhost%1";
}

void TestScreenshotFile::readsAPng() {
    QFETCH(bool, temporary);
    QFETCH(QString, uriForm);
    QTemporaryDir folder;
    const QString path = folder.filePath("Screenshot.png");
    QVERIFY(writeFile(path, pngOf(smallPicture())));
    const QStringList temporaryFolders = temporary ? QStringList{folder.path()} : QStringList{};
    const QImage picture = readScreenshotFile(uriForm.arg(path), temporaryFolders);
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), smallPicture());
    QCOMPARE(QFile::exists(path), !temporary);
}

void TestScreenshotFile::refusesOtherPlaces_data() {
    QTest::addColumn<QString>("uri");
    QTest::newRow("web") << "https://example.org/Screenshot.png";
    QTest::newRow("other host") << "file://elsewhere/tmp/Screenshot.png";
    QTest::newRow("relative") << "file:Screenshot.png";
    QTest::newRow("no scheme") << "/tmp/Screenshot.png";
    QTest::newRow("nonsense") << "::::";
}

void TestScreenshotFile::refusesOtherPlaces() {
    QFETCH(QString, uri);
    QCOMPARE(errorOf(uri, {}), "The screen could not be captured: the screenshot service gave "
                               "no local file (\"" +
                                   uri + "\").");
}

void TestScreenshotFile::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "is empty.";
    QTest::newRow("text") << QByteArray("not a picture at all") << "is not a PNG picture.";
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        smallPicture().save(&buffer, "BMP");
    }
    QTest::newRow("a BMP picture") << bmp << "is not a PNG picture.";
    QTest::newRow("huge") << pngWithBrokenData(60000, 60000)
                          << "is too large (60000 x 60000 pixels).";
    QTest::newRow("broken picture data")
        << pngWithBrokenData(64, 48) << "could not be read (Unable to read image data).";
    QTest::newRow("cut short") << pngOf(smallPicture()).left(40) << "is a broken PNG picture.";
}

// Each bad file is named with its reason, and deleted all the same when temporary.
void TestScreenshotFile::refusesBadFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("Screenshot.png");
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(errorOf("file://" + path, {folder.path()}),
             "The screen could not be captured: the screenshot file \"" + path + "\" " + reason);
    QVERIFY(!QFile::exists(path));
}

void TestScreenshotFile::missingFileAndFolder() {
    QTemporaryDir folder;
    const QString missing = folder.filePath("gone.png");
    QCOMPARE(errorOf("file://" + missing, {folder.path()}),
             "The screen could not be captured: the screenshot file \"" + missing +
                 "\" does not exist.");
    QCOMPARE(errorOf("file://" + folder.path(), {}),
             "The screen could not be captured: the screenshot file \"" + folder.path() +
                 "\" is no file.");
    QVERIFY(QFileInfo(folder.path()).isDir());
}

void TestScreenshotFile::temporaryFolders_data() {
    QTest::addColumn<QString>("relative"); // below the test's folder
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("deletable");
    QTest::newRow("in the folder") << "tmp/a.png" << false << true;
    QTest::newRow("below it") << "tmp/sub/a.png" << false << true;
    QTest::newRow("beside it") << "tmpx/a.png" << false << false;
    QTest::newRow("a link in it") << "tmp/a.png" << true << false;
}

void TestScreenshotFile::temporaryFolders() {
    QFETCH(QString, relative);
    QFETCH(bool, link);
    QFETCH(bool, deletable);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("tmp/sub"));
    QVERIFY(QDir(root.path()).mkpath("tmpx"));
    const QString path = root.filePath(relative);
    if (link) {
        QVERIFY(writeFile(root.filePath("tmpx/target.png"), "x"));
        QVERIFY(QFile::link(root.filePath("tmpx/target.png"), path));
    } else {
        QVERIFY(writeFile(path, "x"));
    }
    QCOMPARE(liesInTemporaryFolder(path, {root.filePath("tmp")}), deletable);
    QVERIFY(::temporaryFolders().contains("/tmp"));
}

QTEST_GUILESS_MAIN(TestScreenshotFile)
#include "test_screenshotfile.moc"
