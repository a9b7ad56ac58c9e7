// Open, Save as and the gradient's bitmap save when the chosen path holds something unusual:
// only regular files are read or replaced (links to them are followed), nothing beyond the size
// limit is read; a refusal is the standard error box naming the path and the reason.
#include "app/pages/preview/gradientsheet.h"
#include "filekinds.h"
#include "formfixture.h"
#include "previewhelpers.h"
#include "store/fileaccess.h"

#include <QTabBar>
#include <QToolButton>

namespace {

// Gives the path a save should finally write through, using the test's naming for link targets:
// one link leads to path-target, and a chain of two leads to path-target-target.
QString targetOf(const QString& path, const QString& what) {
    if (what.startsWith("link:link:"))
        return path + "-target-target";
    return what.startsWith("link:") ? path + "-target" : path;
}

// Runs one of the page's save commands with `path` as the dialog's answer.
void save(FormFixture& f, PreviewPage* page, const QString& command, const QString& path) {
    // The fixture answers the next file dialog with this path instead of asking.
    f.seam.saveAnswers = {path};
    if (command == "Save as") {
        page->saveListAsAction->trigger();
        return;
    }
    page->sheetTabs->setCurrentIndex(1); // the gradient sheet paints its image
    page->gradientPage->saveGradientButton->click();
}

} // namespace

// Each row places one kind of object at the chosen path, runs a command, and then checks both the
// message boxes shown and what is left on disk.
class TestPreviewFiles : public QObject {
    Q_OBJECT
private slots:
    void openReadsRegularFilesOnly_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        // The sparse file is one byte over kMaxReadBytes, so it is refused by size without any
        // content being read. The link to /dev/zero reaches a character device.
        addRefusalRows({"fifo", "link:fifo", "socket", "folder", "link:device"});
        QTest::newRow("beyond the limit") << "sparse"
                                          << "The file is larger than the limit of 256 MiB.";
        QTest::newRow("link to the zero device")
            << "zero"
            << "It is a link to a character device, not to a regular file.";
    }
    void openReadsRegularFilesOnly() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        // Creating device nodes needs root, so those rows are skipped for other users.
        if (needsRoot(what) && ::geteuid() != 0)
            QSKIP("device nodes need root");
        QTemporaryDir dir;
        const QString path = dir.filePath("list.colours");
        if (what == "sparse")
            QVERIFY(makeSparseFile(path, chromwick::kMaxReadBytes + 1));
        else if (what == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else
            QVERIFY(makeThing(path, what));
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        addEntries(page, {"FF0000", "00FF00"});
        f.seam.openAnswers = {path};
        page->openListAction->trigger();
        // A refused open shows exactly one error box, naming the path and the reason, and the list
        // keeps its two entries.
        QCOMPARE(f.seam.texts(),
                 QStringList{QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason)});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        QCOMPARE(page->entries(), QStringList({"FF0000", "00FF00"}));
    }

    // A link to a regular file is opened through. No box is shown, and the list becomes the linked
    // file's single entry.
    void openFollowsALinkToAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.colours");
        QVERIFY(makeThing(path, "link:file"));
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        f.seam.openAnswers = {path};
        page->openListAction->trigger();
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(page->entries(), QStringList{"before"});
    }

    // Both saves write a regular file or a new one; anything else at the path, or at the end
    // of its links, is left as it was.
    void savesReplaceRegularFilesOnly_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason"); // empty: saved
        // Both commands get the same rows, so the two saves are held to the same rules.
        for (const char* command : {"Save as", "bitmap"}) {
            const auto row = [&](const char* name, const char* what, const char* reason) {
                QTest::addRow("%s, %s", command, name) << command << what << reason;
            };
            row("new file", "missing", "");
            row("file", "file", "");
            row("link to a file", "link:file", "");
            row("chain of links to a file", "link:link:file", "");
            // A dangling link is saved through: the target it names is created as a regular file.
            row("dangling link", "link:missing", "");
            // Here the link's target cannot be created, and the refusal carries the system's
            // reason.
            row("dangling link into a missing folder", "link:missing-folder",
                "No such file or directory");
            for (const char* what : {"fifo", "link:fifo", "socket", "folder", "link:folder",
                                     "device", "link:device"}) {
                const Refusal& refusal = refusalOf(what);
                row(refusal.row, refusal.what, refusal.reason);
            }
        }
    }
    void savesReplaceRegularFilesOnly() {
        QFETCH(QString, command);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        if (needsRoot(what) && ::geteuid() != 0)
            QSKIP("device nodes need root");
        QTemporaryDir dir;
        const QString path = dir.filePath("saved");
        QVERIFY(makeThing(path, what));
        // The kind at the end of the links is recorded before saving, so a refusal can be checked
        // to have left it as it was.
        const QString target = targetOf(path, what);
        const QString targetKind = kindOf(target);
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        addEntries(page, {"FF0000", "00FF00"});
        save(f, page, command, path);
        if (reason.isEmpty()) {
            QCOMPARE(f.seam.boxes.size(), 0);
            // After a save, a link at the path stays a link, and whatever it leads to is now a
            // regular file.
            QCOMPARE(kindOf(path), what.startsWith("link:") ? QString("link") : QString("file"));
            QCOMPARE(kindOf(target), QString("file"));
            const QByteArray saved = contentOf(path);
            // Save as writes each entry on a line ended by CRLF, and the bitmap save writes a file
            // starting with the BMP signature "BM". On failure the first 20 bytes are printed.
            QVERIFY2(command == "Save as" ? saved == "FF0000\r\n00FF00\r\n"
                                          : saved.startsWith("BM"),
                     saved.left(20).constData());
            return;
        }
        // A refused save shows one error box with the reason. The target keeps its kind, and a
        // link at the path is not replaced.
        QCOMPARE(f.seam.texts(),
                 QStringList{QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason)});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        QCOMPARE(kindOf(target), targetKind);
        if (what.startsWith("link:"))
            QCOMPARE(kindOf(path), QString("link"));
    }
};

QTEST_MAIN(TestPreviewFiles)
#include "test_previewfiles.moc"
