// The file the desktop's screenshot service names: only a local PNG of a sane size is read,
// every other answer is an error that names the file and the reason; the service's file is
// deleted once read when it is the answer to the request, wherever it lies, and nothing else.
#include "app/capture/monitorcapture.h"
#include "app/capture/screenshotfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray pngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A 7 x 5 picture whose every pixel differs by position, so a read that swapped, shifted or
// dropped pixels would not compare equal; red tops out at 180 for x = 6 and green at 160 for y =
// 4, both inside 0..255.
QImage smallPicture() {
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgb(30 * x, 40 * y, 200));
    return picture;
}

// Most significant byte first, as PNG chunk lengths and checksums are stored; for example 60000
// becomes the bytes 00 00 EA 60.
QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

// The CRC-32 of a PNG chunk.
quint32 crc32Of(const QByteArray& bytes) {
    // Starts from all ones, folds in each byte lowest bit first and inverts at the end; a wrong
    // checksum would make the reader reject the chunk before the case a row is meant to test is
    // reached.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The length counts only the data, while the checksum covers the type and the data but not the
// length.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray chunk = type + data;
    return bigEndian(quint32(data.size())) + chunk + bigEndian(crc32Of(chunk));
}

// A PNG whose header claims width x height, followed by picture data that is no picture.
QByteArray pngWithBrokenData(quint32 width, quint32 height) {
    // The header is well formed and carries the claimed size, so any failure comes from the size
    // itself or from the data after it.
    const QByteArray header =
        bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // The data chunk holds plain text that cannot be inflated, so decoding the pixels fails even
    // though the header is valid.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", "not deflated") + pngChunk("IEND", {});
}

// Returns the CaptureError message, or an empty string when a picture came back; any other
// exception escapes and fails the test.
QString errorOf(const QString& uri, qint64 requestedAt = 0) {
    try {
        readScreenshotFile(uri, requestedAt);
    } catch (const CaptureError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

// A short write counts as failure, so the test stops at its QVERIFY instead of handing the reader
// a partial file.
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
    void readsSixteenBitsAChannel();
    void refusesOtherPlaces_data();
    void refusesOtherPlaces();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void missingFileAndFolder();
    void deletesOnlyTheAnswer_data();
    void deletesOnlyTheAnswer();
    void answerOfAnotherUserIsKept();
};

void TestScreenshotFile::readsAPng_data() {
    QTest::addColumn<QString>("uriForm");
    QTest::newRow("file://") << "file://%1";
    QTest::newRow("file://localhost") << "file://localhost%1";
    // Same form as the first row; readsAPng picks this row by its tag to use a file name with
    // spaces, a colon and a percent sign.
    QTest::newRow("a name to encode") << "file://%1";
}

// The answer is deleted after reading, wherever the service put it (here: a home folder).
void TestScreenshotFile::readsAPng() {
    QFETCH(QString, uriForm);
    QTemporaryDir home;
    const QString name = QTest::currentDataTag() == QLatin1String("a name to encode")
                             ? QStringLiteral("Screenshot from 12:00 %.png")
                             : QStringLiteral("Screenshot.png");
    const QString path = home.filePath(name);
    // Taken before the file is written, so the file is not older than the request and counts as
    // the answer to be deleted.
    const qint64 requestedAt = fileClockNow();
    QVERIFY(writeFile(path, pngOf(smallPicture())));
    // Fully encoded, the space and percent sign become escapes, so the reader must decode the path
    // before opening it.
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    const QImage picture =
        readScreenshotFile(uriForm.arg(uri.mid(QStringLiteral("file://").size())), requestedAt);
    // The PNG may come back in another pixel format, so both sides are compared as RGB32.
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), smallPicture());
    QVERIFY(!QFile::exists(path));
}

// 8 bytes a pixel: the read may take more than Qt's allocation limit allows for that size in
// 32-bit pixels.
void TestScreenshotFile::readsSixteenBitsAChannel() {
    QImage deep(400, 400, QImage::Format_RGBX64);
    deep.fill(QColor::fromRgba64(0x1234, 0x5678, 0x9ABC));
    QTemporaryDir folder;
    const QString path = folder.filePath("Screenshot.png");
    QVERIFY(writeFile(path, pngOf(deep)));
    // The limit is global to the process, so it is kept here to put back for the later tests.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // MB: 400 x 400 x 4 bytes fit, x 8 do not
    const QImage picture = readScreenshotFile("file://" + path, 0);
    QImageReader::setAllocationLimit(limit);
    QCOMPARE(picture.size(), QSize(400, 400));
    // Only the 8-bit colour is compared, since the picture may come back with narrower channels.
    QCOMPARE(picture.pixelColor(7, 9).rgb(), QColor::fromRgba64(0x1234, 0x5678, 0x9ABC).rgb());
}

void TestScreenshotFile::refusesOtherPlaces_data() {
    QTest::addColumn<QString>("uri");
    QTest::newRow("web") << "https://example.org/Screenshot.png";
    QTest::newRow("other host") << "file://elsewhere/tmp/Screenshot.png";
    QTest::newRow("relative") << "file:Screenshot.png";
    QTest::newRow("no scheme") << "/tmp/Screenshot.png";
    QTest::newRow("nonsense") << "::::";
}

// Each row is refused before any file is looked at, and the message quotes the URI exactly as
// given.
void TestScreenshotFile::refusesOtherPlaces() {
    QFETCH(QString, uri);
    QCOMPARE(errorOf(uri), "The screen could not be captured: the screenshot service gave "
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
    // Expected to be refused from the header's size alone, before the broken data is touched, with
    // both dimensions in the message.
    QTest::newRow("huge") << pngWithBrokenData(60000, 60000)
                          << "is too large (60000 x 60000 pixels).";
    // Qt's own reader message appears in parentheses after the fixed text.
    QTest::newRow("broken picture data")
        << pngWithBrokenData(64, 48) << "could not be read (Unable to read image data).";
    // Forty bytes keep the signature and the whole header chunk, which PNG puts first, but stop
    // inside the next chunk.
    QTest::newRow("cut short") << pngOf(smallPicture()).left(40) << "is a broken PNG picture.";
}

// Each bad file is named with its reason, and deleted all the same: it is the answer.
void TestScreenshotFile::refusesBadFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("Screenshot.png");
    // Taken before writing, so even a refused file is the answer and must be gone afterwards.
    const qint64 requestedAt = fileClockNow();
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(errorOf("file://" + path, requestedAt),
             "The screen could not be captured: the screenshot file \"" + path + "\" " + reason);
    QVERIFY(!QFile::exists(path));
}

void TestScreenshotFile::missingFileAndFolder() {
    QTemporaryDir folder;
    const QString missing = folder.filePath("gone.png");
    QCOMPARE(errorOf("file://" + missing),
             "The screen could not be captured: the screenshot file \"" + missing +
                 "\" does not exist.");
    // A missing parent folder gives the same message as a missing file.
    QCOMPARE(errorOf("file://" + folder.filePath("gone/a.png")),
             "The screen could not be captured: the screenshot file \"" +
                 folder.filePath("gone/a.png") + "\" does not exist.");
    // A folder at the answer's name is refused as no file, and the check below shows it is not
    // removed.
    QCOMPARE(errorOf("file://" + folder.path()),
             "The screen could not be captured: the screenshot file \"" + folder.path() +
                 "\" is no file.");
    QVERIFY(QFileInfo(folder.path()).isDir());
}

void TestScreenshotFile::deletesOnlyTheAnswer_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("written after the request") << "answer" << true;
    QTest::newRow("older than the request") << "older" << false;
    QTest::newRow("older, in the temporary folder, TMPDIR nowhere") << "older in tmp" << false;
    QTest::newRow("a link to the answer") << "link" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
}

// Whatever is at the answer's name that is not the request's own regular file stays, and so
// does what a link points to.
void TestScreenshotFile::deletesOnlyTheAnswer() {
    QFETCH(QString, kind);
    QFETCH(bool, deleted);
    QTemporaryDir home;
    QString path = home.filePath("Screenshot.png");
    const QString target = home.filePath("Pictures.png");
    // Before the file exists, so files written in the branches below count as newer unless a
    // branch moves it.
    qint64 requestedAt = fileClockNow();
    if (kind == QLatin1String("answer")) {
        QVERIFY(writeFile(path, pngOf(smallPicture())));
    } else if (kind.startsWith(QLatin1String("older"))) {
        if (kind.endsWith(QLatin1String("tmp"))) {
            // TMPDIR points nowhere, so the file sits in /tmp itself and the reader cannot find
            // that folder through the variable.
            qputenv("TMPDIR", "/no/such/folder");
            // The process id in the name keeps test runs started side by side from sharing a file.
            path = QDir("/tmp").filePath(QStringLiteral("chromwick-test-%1.png").arg(getpid()));
        }
        QVERIFY(writeFile(path, pngOf(smallPicture())));
        // Adds 2 to the clock value so the request lies clearly after the file's time.
        requestedAt = fileClockNow() + 2; // the request came after the file
    } else if (kind == QLatin1String("link")) {
        QVERIFY(writeFile(target, pngOf(smallPicture())));
        QVERIFY(QFile::link(target, path));
    } else {
        // A FIFO at the answer's name must be reported as no file and left in place.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const QString error = errorOf("file://" + path, requestedAt);
    // Unset right after the call, so later rows and tests run without the bogus TMPDIR.
    qunsetenv("TMPDIR");
    if (kind == QLatin1String("fifo"))
        QCOMPARE(error, "The screen could not be captured: the screenshot file \"" + path +
                            "\" is no file.");
    else
        QCOMPARE(error, QString());
    // exists follows links and is false for a dangling one, so isSymLink is needed to see a link
    // that stayed.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !deleted);
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::exists(target));
    // The /tmp file lies outside the temporary folder and would otherwise outlive the test.
    QFile::remove(path);
}

// Only where the test may give a file away (as root).
void TestScreenshotFile::answerOfAnotherUserIsKept() {
    QTemporaryDir home;
    const QString path = home.filePath("Screenshot.png");
    const qint64 requestedAt = fileClockNow();
    QVERIFY(writeFile(path, pngOf(smallPicture())));
    struct stat info = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    // The same stat passes for the test's own user and fails for any other uid, with nothing else
    // changed.
    QVERIFY(isAnswerToRequest(info, geteuid(), requestedAt));
    QVERIFY(!isAnswerToRequest(info, geteuid() + 1, requestedAt));
    // Giving the file to another uid needs privileges, so elsewhere the rest is skipped.
    if (chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
        QSKIP("the file cannot be given to another user here");
    // Someone else's file is still read without error but is left on disk.
    QCOMPARE(errorOf("file://" + path, requestedAt), QString());
    QVERIFY(QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestScreenshotFile)
#include "test_screenshotfile.moc"
