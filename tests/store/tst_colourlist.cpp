/*
 * Tests the colour list store. writeColourListFile must write each entry followed by CR LF and
 * replace any earlier content, and readColourListFile must give back the same entries. Each
 * failure must reach storeErrorOf as a message naming the path and giving a reason. init gives
 * every test function and every data row its own empty temporary folder in m_dir, so files of one
 * case never meet another. The last two tests make the replace fail, once through a name too long
 * for a temporary file and once through a file size limit, and check that the previous file stays
 * whole.
 */
#include "filecontent.h"
#include "store/colourlist.h"
#include "store/storeerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace chromwick;

namespace {

// A failed QVERIFY or QCOMPARE here returns from putContent only; the failure is recorded, but the
// calling test goes on.
void putContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestColourList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesExactBytesAndReadsThemBack_data();
    void writesExactBytesAndReadsThemBack();
    void readsFileLines_data();
    void readsFileLines();
    void readFailureNamesThePath_data();
    void readFailureNamesThePath();
    void writeFailureNamesThePath_data();
    void writeFailureNamesThePath();
    void failedReplaceKeepsPreviousFile();
    void fullDiskKeepsPreviousFileAndReportsIt();

private:
    // Replaced by init before each case, which deletes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestColourList::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestColourList::writesExactBytesAndReadsThemBack_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("three web codes") << QStringList{"336699", "CC0000", "FFFFFF"}
                                     << QByteArray("336699\r\nCC0000\r\nFFFFFF\r\n");
    // Empty entries become bare CR LF pairs, and a list with no entries writes zero bytes.
    QTest::newRow("empty entries kept")
        << QStringList{"", "abc", ""} << QByteArray("\r\nabc\r\n\r\n");
    QTest::newRow("empty list") << QStringList{} << QByteArray();
}

void TestColourList::writesExactBytesAndReadsThemBack() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath("list.colours");
    // This is longer than every expected result, so any bytes left over from it would show in the
    // comparison.
    putContent(path, "a longer previous content that must vanish completely\r\n");
    writeColourListFile(path, TextList(entries));
    QCOMPARE(contentOf(path), bytes);
    // Reading the written bytes back gives the list again, so the CR LF after the last entry does
    // not add an empty entry.
    QCOMPARE(readColourListFile(path).toStringList(), entries);
}

void TestColourList::readsFileLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("last line without end")
        << QByteArray("336699\r\nCC0000\r\nFFFFFF") << QStringList{"336699", "CC0000", "FFFFFF"};
    // Only the second CR LF at the end adds an entry, an empty one; a last line without CR LF
    // still counts as an entry.
    QTest::newRow("two line ends at the end") << QByteArray("336699\r\nCC0000\r\nFFFFFF\r\n\r\n")
                                              << QStringList{"336699", "CC0000", "FFFFFF", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestColourList::readsFileLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    const QString path = m_dir->filePath("in.colours");
    putContent(path, bytes);
    QCOMPARE(readColourListFile(path).toStringList(), entries);
}

void TestColourList::readFailureNamesThePath_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.colours";
    QTest::newRow("folder") << "folder.colours";
}

void TestColourList::readFailureNamesThePath() {
    QFETCH(QString, name);
    // Made for every row, so the folder row has a folder to open, while the missing row still
    // finds nothing at its path.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.colours"));
    const QString path = m_dir->filePath(name);
    const QString message = storeErrorOf([&] { readColourListFile(path); });
    const QString named =
        QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(path));
    QVERIFY2(message.startsWith(named), qPrintable(message));
    // Something must follow the named path: the reason.
    QVERIFY2(message.size() > named.size(), "no reason given");
}

void TestColourList::writeFailureNamesThePath_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "no-such-folder/list.colours";
    QTest::newRow("path is a folder") << "folder.colours";
}

void TestColourList::writeFailureNamesThePath() {
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir->path()).mkdir("folder.colours"));
    const QString path = m_dir->filePath(name);
    const QString message = storeErrorOf([&] { writeColourListFile(path, TextList({"336699"})); });
    const QString quoted = "\"" + QDir::toNativeSeparators(path) + "\". ";
    // The path must appear quoted and followed by a full stop and a blank, and a reason must come
    // after it.
    QVERIFY2(message.contains(quoted), qPrintable(message));
    QVERIFY2(!message.endsWith(quoted), "no reason given");
    // The failed write must not create the missing folder on the way.
    QVERIFY(!QFile::exists(m_dir->filePath("no-such-folder")));
}

void TestColourList::failedReplaceKeepsPreviousFile() {
    // A name of the longest length a folder entry allows: the file itself can exist, but the
    // temporary file beside it needs a longer name, so the replace fails (for root as well).
    const QString path = m_dir->filePath(QString(255, u'c'));
    putContent(path, "336699\r\n");
    const QString message = storeErrorOf([&] {
        writeColourListFile(path, TextList({"FFFFFF", "000000"}));
    });
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(!message.endsWith("Unknown error"), qPrintable(message));
    QCOMPARE(contentOf(path), QByteArray("336699\r\n"));
}

// Files cannot grow past 16 bytes, as on a full disk: the save must fail loudly and leave the
// previous file whole, not rename a truncated one over it.
void TestColourList::fullDiskKeepsPreviousFileAndReportsIt() {
    const QString path = m_dir->filePath("list.colours");
    putContent(path, "336699\r\n");
    // With SIGXFSZ ignored, a write beyond RLIMIT_FSIZE fails with an error instead of ending the
    // test process. The four entries take 4 × 8 = 32 bytes, twice the 16-byte limit, while the
    // previous file's 8 bytes fit.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString message = storeErrorOf([&] {
        writeColourListFile(path, TextList({"FFFFFF", "000000", "123456", "ABCDEF"}));
    });
    // Restored before the checks, because a failed check returns at once and would leave the limit
    // in place for the tests after it.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QCOMPARE(contentOf(path), QByteArray("336699\r\n"));
    // Only the original file remains, so no temporary file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"list.colours"});
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestColourList)
#include "tst_colourlist.moc"
