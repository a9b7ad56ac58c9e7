// Which paths the program reads and writes: regular files, links to them and new files only;
// never a device, FIFO, socket or folder, and nothing beyond the size limit.
#include "filekinds.h"
#include "store/fileaccess.h"
#include "store/storeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace chromwick;

// Checks readFileBytes, writeFileAtomically, writeFileInBlocks, copyFile, writeTargetOf and
// sizeText against the paths makeThing builds, comparing whole error messages wherever a row names
// a reason.
class TestFileAccess : public QObject {
    Q_OBJECT
private slots:
    // Called before each test function and each data row, so every case builds its "thing" in a
    // new empty folder.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void readsRegularFilesOnly_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason"); // empty: read
        QTest::newRow("file") << "file"
                              << "";
        QTest::newRow("link to a file") << "link:file"
                                        << "";
        QTest::newRow("chain of links to a file") << "link:link:file"
                                                  << "";
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("dangling link") << "link:missing"
                                       << "No such file or directory";
        addRefusalRows({"folder", "fifo", "link:fifo", "socket", "link:device", "loop"});
    }
    void readsRegularFilesOnly() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        // needsRoot matches every kind ending in "device", so linked device rows are skipped too
        // when not running as root.
        if (needsRoot(what) && ::geteuid() != 0)
            QSKIP("device nodes need root");
        const QString path = m_dir->filePath("thing");
        QVERIFY(makeThing(path, what));
        // On success the bytes must be the "before\r\n" that makeThing writes into a file, and the
        // message must stay empty.
        const QString message =
            storeErrorOf([&] { QCOMPARE(readFileBytes(path), QByteArray("before\r\n")); });
        if (reason.isEmpty())
            QCOMPARE(message, QString());
        else
            QCOMPARE(message, QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
    }

    // A link to the system's endless device is refused before a byte is read.
    void refusesALinkToTheZeroDevice() {
        const QString path = m_dir->filePath("zero.colours");
        // /dev/zero exists for every user, so this case needs no root.
        QVERIFY(QFile::link("/dev/zero", path));
        QCOMPARE(storeErrorOf([&] { readFileBytes(path); }),
                 QStringLiteral("Cannot open file \"%1\". It is a link to a character device, "
                                "not to a regular file.")
                     .arg(path));
    }

    void refusesFilesBeyondTheLimit() {
        // 256 × 1024 × 1024 = 268,435,456 bytes; pinning this value keeps the "256 MiB" in the
        // expected message true.
        QCOMPARE(kMaxReadBytes, qint64(256) * 1024 * 1024);
        const QString path = m_dir->filePath("huge.colours");
        // A sparse file reaches this size without its bytes being written, so the file is quick to
        // make.
        QVERIFY(makeSparseFile(path, kMaxReadBytes + 1));
        QCOMPARE(storeErrorOf([&] { readFileBytes(path); }),
                 QStringLiteral("Cannot open file \"%1\". The file is larger than the limit of "
                                "256 MiB.")
                     .arg(path));
    }

    void readsAFileOfExactlyTheLimit() {
        const QString path = m_dir->filePath("limit.colours");
        QVERIFY(makeSparseFile(path, kMaxReadBytes));
        // A size equal to the limit is allowed; only a size above it is refused.
        QCOMPARE(readFileBytes(path).size(), kMaxReadBytes);
    }

    // Files of /proc say they are empty; they are read all the same.
    void readsFilesWhoseSizeIsUnknown() {
        // Starting with "Name:" shows the bytes were read even though the reported size is zero.
        const QByteArray bytes = readFileBytes("/proc/self/status");
        QVERIFY2(bytes.startsWith("Name:"), bytes.left(40).constData());
    }

    void writesRegularAndNewFilesOnly_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason"); // empty: written
        QTest::newRow("new file") << "missing"
                                  << "";
        QTest::newRow("file") << "file"
                              << "";
        QTest::newRow("link to a file") << "link:file"
                                        << "";
        QTest::newRow("chain of links to a file") << "link:link:file"
                                                  << "";
        // A dangling link is written through: its missing target becomes a new file, and the link
        // stays a link.
        QTest::newRow("dangling link") << "link:missing"
                                       << "";
        // Here the target's folder is missing, so the write fails with the system's reason.
        QTest::newRow("dangling link into a missing folder") << "link:missing-folder"
                                                             << "No such file or directory";
        addRefusalRows({"folder", "link:folder", "fifo", "link:fifo", "socket", "device",
                        "link:device", "link:link:device", "loop"});
    }
    void writesRegularAndNewFilesOnly() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        if (needsRoot(what) && ::geteuid() != 0)
            QSKIP("device nodes need root");
        const QString path = m_dir->filePath("thing");
        QVERIFY(makeThing(path, what));
        // Listed with System so that FIFOs, sockets and device nodes appear; compared at the end
        // to show that a refused write left no entry behind.
        const QStringList before =
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // This is the path that ends up holding the content: thing-target-target for
        // "link:link:file", thing-target for "link:file", and the path itself for the rest, "loop"
        // included.
        const QString target = what.startsWith("link:link:") ? path + "-target-target"
                               : what.startsWith("link:")    ? path + "-target"
                                                             : path;
        const QString targetKind = kindOf(target);
        const QString message = storeErrorOf([&] { writeFileAtomically(path, "after\r\n"); });
        if (reason.isEmpty()) {
            QCOMPARE(message, QString());
            QCOMPARE(contentOf(path), QByteArray("after\r\n"));
            // The written path keeps its kind: a link is written through, not replaced by a file.
            QCOMPARE(kindOf(path), what.startsWith("link:") ? QString("link") : QString("file"));
            QCOMPARE(kindOf(target), QString("file"));
            return;
        }
        QCOMPARE(message, QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
        // Nothing changed: the same entries, each of the same kind.
        QCOMPARE(kindOf(target), targetKind);
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            before);
    }

    // A link may point anywhere: relative targets count from the link's own folder.
    void followsRelativeLinks() {
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        const QString target = m_dir->filePath("sub/real.colours");
        QVERIFY(makeThing(target, "file"));
        const QString link = m_dir->filePath("sub/link.colours");
        // The target is relative, so it is resolved from the link's folder "sub", not from the
        // working folder.
        QCOMPARE(::symlink("real.colours", QFile::encodeName(link).constData()), 0);
        QCOMPARE(writeTargetOf(link), target);
        writeFileAtomically(link, "after\r\n");
        QCOMPARE(contentOf(target), QByteArray("after\r\n"));
        QCOMPARE(kindOf(link), QString("link"));
    }

    // A relative link that leads to a relative link in another folder: each target counts from
    // the folder of the link that holds it, not from where the chain began.
    void followsRelativeLinksAcrossFolders() {
        QVERIFY(QDir(m_dir->path()).mkpath("a"));
        QVERIFY(QDir(m_dir->path()).mkpath("b/c"));
        const QString target = m_dir->filePath("b/c/real.colours");
        QVERIFY(makeThing(target, "file"));
        QCOMPARE(
            ::symlink("c/real.colours", QFile::encodeName(m_dir->filePath("b/inner")).constData()),
            0);
        const QString link = m_dir->filePath("a/outer.colours");
        QCOMPARE(::symlink("../b/inner", QFile::encodeName(link).constData()), 0);
        // Worked through: a/outer.colours points to ../b/inner, which from folder a is b/inner.
        // That link points to c/real.colours, which from folder b is b/c/real.colours. The
        // expected path keeps its "a/../" as joined, so the string must match that form exactly.
        QCOMPARE(writeTargetOf(link), m_dir->filePath("a/../b/c/real.colours"));
        writeFileAtomically(link, "after\r\n");
        QCOMPARE(contentOf(target), QByteArray("after\r\n"));
        QCOMPARE(readFileBytes(link), QByteArray("after\r\n"));
        QCOMPARE(kindOf(link), QString("link"));
    }

    // What the program would refuse to read, it does not write: the limit holds both ways.
    void neverWritesWhatItWouldNotRead() {
        const QString path = m_dir->filePath("list.colours");
        QVERIFY(makeThing(path, "file"));
        // The third argument is the limit: 11 bytes against a limit of 10 is refused, and the file
        // keeps its "before\r\n".
        QCOMPARE(storeErrorOf([&] { writeFileAtomically(path, QByteArray(11, 'x'), 10); }),
                 QStringLiteral("Cannot write file \"%1\". It would be 11 bytes, more than the 10 "
                                "bytes the program reads back.")
                     .arg(path));
        QCOMPARE(contentOf(path), QByteArray("before\r\n"));
        // Exactly the limit is written and then read back under the same limit.
        writeFileAtomically(path, QByteArray(10, 'x'), 10);
        QCOMPARE(readFileBytes(path, 10), QByteArray(10, 'x'));
        // Made block by block, the bytes are counted as they come, whatever size was foretold.
        const auto twelve = [](BlockWriter& out) { out.write("123456789012", 12); };
        // Announced as 12 bytes against a limit of 10, so it is refused.
        QVERIFY(storeErrorOf([&] { writeFileInBlocks(path, 12, twelve, 10); })
                    .endsWith("It would be 12 bytes, more than the 10 bytes the program reads "
                              "back."));
        // Announced as 9 bytes, under the limit, yet the 12 bytes actually written are counted and
        // refused.
        QVERIFY(storeErrorOf([&] { writeFileInBlocks(path, 9, twelve, 10); })
                    .endsWith("It would be 12 bytes, more than the 10 bytes the program reads "
                              "back."));
        // Both refused writes left the previous 10 bytes in place.
        QCOMPARE(contentOf(path), QByteArray(10, 'x'));
        writeFileInBlocks(path, 12, twelve, 12);
        QCOMPARE(contentOf(path), QByteArray("123456789012"));
        // The file now holds 12 bytes against a read limit of 9; a limit below 1024 is given in
        // plain bytes.
        QCOMPARE(storeErrorOf([&] { readFileBytes(path, 9); }),
                 QStringLiteral("Cannot open file \"%1\". The file is larger than the limit of 9 "
                                "bytes.")
                     .arg(path));
    }

    void sizesInWords_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Below 1024 the count is shown in plain bytes; 1536 / 1024 = 1.5 KiB.
        QTest::newRow("bytes") << qint64(1023) << "1023 bytes";
        QTest::newRow("KiB") << qint64(1536) << "1.5 KiB";
        // Exactly 256 MiB is shown with no decimal; one byte more is shown with one decimal.
        QTest::newRow("the read limit") << kMaxReadBytes << "256 MiB";
        // Cut, not rounded: a byte above the limit never reads as the limit.
        QTest::newRow("a byte above the limit") << kMaxReadBytes + 1 << "256.0 MiB";
        // 36 million codes of 6 characters plus CR LF make 288,000,000 bytes. Divided by 1,048,576
        // that is 274.658..., cut to 274.6, where rounding would give 274.7.
        QTest::newRow("36 million web codes, CR LF") << qint64(288'000'000) << "274.6 MiB";
    }
    void sizesInWords() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(sizeText(bytes), text);
    }

    // The backup of a file that could not be read: any size, through the same rules.
    void copiesRegularFilesOnly() {
        const QString from = m_dir->filePath("settings");
        const QByteArray big(3 * 1024 * 1024 + 5, 'z'); // more than one chunk
        QFile file(from);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(big), big.size());
        file.close();
        // All 3 MiB and 5 bytes must arrive in the copy.
        copyFile(from, m_dir->filePath("settings.bak"));
        QCOMPARE(contentOf(m_dir->filePath("settings.bak")), big);

        const QString fifo = m_dir->filePath("fifo");
        QVERIFY(makeThing(fifo, "fifo"));
        QCOMPARE(
            storeErrorOf([&] { copyFile(fifo, m_dir->filePath("fifo.bak")); }),
            QStringLiteral("Cannot open file \"%1\". It is a FIFO, not a regular file.").arg(fifo));
        // A refused source leaves no backup file behind.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("fifo.bak")));
        QVERIFY(QDir(m_dir->path()).mkdir("folder.bak"));
        // A folder as the destination is refused with the create message.
        QVERIFY(storeErrorOf([&] {
                    copyFile(from, m_dir->filePath("folder.bak"));
                }).startsWith("Cannot create file"));
    }

    // A file name is shown whole up to the longest path the system opens; beyond that it is
    // no name of a file, and only its start is shown.
    void errorsCutOverlongNames() {
        const QString longName = "/" + QString(5000, u'n');
        const QString message = storeErrorOf([&] { readFileBytes(longName); });
        // The path has 5001 characters; the message keeps its first 4096, the slash and 4095
        // letters, then an ellipsis, U+2026.
        QVERIFY2(message.startsWith("Cannot open file \"/" + QString(4095, u'n') + QChar(0x2026) +
                                    "\". "),
                 qPrintable(message.left(200)));
        // The size bound shows that the rest of the name is left out.
        QVERIFY(message.size() < 4200);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
