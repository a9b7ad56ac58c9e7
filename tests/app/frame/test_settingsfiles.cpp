// The settings file through the real window when the path holds something unusual: links,
// special files, a file beyond the size limit, a backup that cannot be made, lines that are
// very long or hold the integer extremes, and a long kept list.
#include "app/controls/colourlistbox.h"
#include "app/frame/formsettings.h"
#include "app/pages/preview/previewpage.h"
#include "filekinds.h"
#include "formfixture.h"
#include "store/fileaccess.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <csignal>
#include <limits>
#include <sys/resource.h>

using chromwick::Settings;

namespace {

const QStringList kGoodLines = {"1", "0", "1", "0", "2",      "1", "Courier New", "12",
                                "3", "1", "1", "1", "FF0000", "",  "12345"};

QStringList withLine(int line, const QString& text) {
    QStringList lines = kGoodLines;
    lines[line - 1] = text;
    return lines;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString settingsPathIn(const QTemporaryDir& dir) {
    return dir.filePath("chromwick2.preview");
}

QString cannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

// Shows the window, as a start does, and waits until it is on screen.
bool start(FormFixture& f) {
    f.form->show();
    return QTest::qWaitForWindowExposed(f.form.get());
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    // Nothing but a regular file is read, and nothing but a regular file is replaced: the start
    // shows the box, the close leaves the path and what it links to as they were.
    void nonRegularFilesAreNeitherReadNorReplaced_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        addRefusalRows({"fifo", "link:fifo", "socket", "link:device"});
    }
    void nonRegularFilesAreNeitherReadNorReplaced() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        if (needsRoot(what) && ::geteuid() != 0)
            QSKIP("device nodes need root");
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        QVERIFY(makeThing(path, what));
        const QString target = what.startsWith("link:") ? path + "-target" : path;
        const QString targetKind = kindOf(target);
        QVERIFY(start(f));
        QCOMPARE(f.seam.texts(), QStringList{cannotOpen(path, reason)});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);

        f.form->close();
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.seam.boxes.size(), 1); // the close says nothing
        QCOMPARE(kindOf(path), what.startsWith("link:") ? QString("link") : targetKind);
        QCOMPARE(kindOf(target), targetKind);
        QVERIFY(!QFileInfo::exists(path + ".bak"));
    }

    // A link to a regular file is the user's own arrangement: read through it, and the file it
    // names is replaced at close while the link stays.
    void aLinkToARegularFileIsFollowed() {
        FormFixture f(false);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("dotfiles-chromwick2.preview");
        QVERIFY(writeBytes(target, chromwick::writeLineText(kGoodLines)));
        const QString path = settingsPathIn(f.programFolder);
        QVERIFY(QFile::link(target, path));
        QVERIFY(start(f));
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(f.form->previewPage()->entries(), QStringList({"FF0000", "", "12345"}));

        f.form->appendToPreview("ABCDEF");
        const Settings settings = settingsOfForm(*f.form);
        f.form->close();
        QCOMPARE(kindOf(path), QString("link"));
        QCOMPARE(contentOf(target),
                 chromwick::writeLineText(chromwick::writeSettingsLines(settings)));
    }

    // A file beyond the limit is not read (the box names it and the limit) and not replaced.
    void aFileBeyondTheLimitIsRefusedAndKept() {
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        QVERIFY(makeSparseFile(path, chromwick::kMaxReadBytes + 1));
        QVERIFY(start(f));
        QCOMPARE(f.seam.texts(),
                 QStringList{cannotOpen(path, "The file is larger than the limit of 256 MiB.")});
        f.form->close();
        QCOMPARE(QFileInfo(path).size(), chromwick::kMaxReadBytes + 1);
        QVERIFY(!QFileInfo::exists(path + ".bak"));
    }

    // The backup of a file that could not be read must exist before the file is replaced; when
    // it cannot be made, the file stays as it was (and an older backup too).
    void aBackupThatCannotBeMadeKeepsTheFile_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder named like the backup") << "folder";
        QTest::newRow("the backup a link to a FIFO") << "link:fifo";
        QTest::newRow("a full disk") << "full disk";
        QTest::newRow("a write-only settings file") << "write-only";
    }
    void aBackupThatCannotBeMadeKeepsTheFile() {
        QFETCH(QString, obstacle);
        if (obstacle == "write-only" && ::geteuid() == 0)
            QSKIP("root reads any file");
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        const QString backup = path + ".bak";
        // Unreadable at line 5, with a long list after it: the new file is much shorter.
        QStringList lines = withLine(5, "wide");
        for (int i = 0; i < 100; ++i)
            lines << "ABCDEF";
        const QByteArray unreadable = chromwick::writeLineText(lines);
        QVERIFY(writeBytes(path, unreadable));
        if (obstacle == "write-only")
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        else if (obstacle != "full disk")
            QVERIFY(makeThing(backup, obstacle));
        QVERIFY(start(f));
        QCOMPARE(f.seam.boxes.size(), 1);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        if (obstacle == "full disk") {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved;
            limit.rlim_cur = 200; // room for the new settings, not for the backup
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            QVERIFY(unreadable.size() > 200);
        }
        f.form->close();
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.seam.boxes.size(), 1);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(contentOf(path), unreadable);
        QCOMPARE(kindOf(backup), obstacle.startsWith("link:") ? QString("link")
                                 : obstacle == "folder"       ? QString("folder")
                                                              : QString("missing"));
    }

    // The backup is made through the same rules: a backup path that links to a regular file
    // replaces that file.
    void theBackupFollowsALinkToARegularFile() {
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        const QByteArray unreadable = chromwick::writeLineText(withLine(5, "wide"));
        QVERIFY(writeBytes(path, unreadable));
        QTemporaryDir elsewhere;
        const QString kept = elsewhere.filePath("kept.bak");
        QVERIFY(writeBytes(kept, "older backup\r\n"));
        QVERIFY(QFile::link(kept, path + ".bak"));
        QVERIFY(start(f));
        f.form->close();
        QCOMPARE(contentOf(kept), unreadable);
        QCOMPARE(chromwick::readLineText(contentOf(path)).value(4), QString("1"));
    }

    // However long the line, the box shows its first 100 characters and "…".
    void aHugeNumberLineGivesAShortBox() {
        FormFixture f(false);
        QVERIFY(writeBytes(settingsPathIn(f.programFolder),
                           chromwick::writeLineText(withLine(5, QString(10'000'000, u'9')))));
        QVERIFY(start(f));
        QCOMPARE(f.seam.texts(), QStringList{"'" + QString(100, u'9') + QChar(0x2026) +
                                             "' is not a valid integer value"});
    }

    // Every line that holds a number takes the lowest and the highest integer safely.
    void integerExtremes_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("value");
        for (const int line : {5, 8, 9, 12})
            for (const int value :
                 {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
                QTest::addRow("line %d %d", line, value) << line << value;
    }
    void integerExtremes() {
        QFETCH(int, line);
        QFETCH(int, value);
        FormFixture f(false);
        const QFont before = f.form->previewPage()->sampleText->font();
        QVERIFY(writeBytes(settingsPathIn(f.programFolder),
                           chromwick::writeLineText(withLine(line, QString::number(value)))));
        QVERIFY(start(f));
        QCOMPARE(f.seam.boxes.size(), 0);
        const Settings read = settingsOfForm(*f.form);
        QCOMPARE(read.borderIndex, line == 5 ? -1 : 2);
        QCOMPARE(read.activePage, line == 12 ? -1 : 1);
        const chromwick::FontStyle boldItalic{true, true, false, false};
        QCOMPARE(read.fontStyle, line == 9 ? chromwick::FontStyle() : boldItalic);
        // The highest size is taken as points; the lowest, a character height without a
        // positive counterpart, leaves the size as it was.
        const QFont font = f.form->previewPage()->sampleText->font();
        if (line == 8 && value < 0) {
            QCOMPARE(font.pointSize(), before.pointSize());
            QCOMPARE(font.pixelSize(), before.pixelSize());
        } else {
            QCOMPARE(font.pointSize(), line == 8 ? value : 12);
        }
        QVERIFY(!f.form->previewPage()->grab().isNull()); // the preview text draws
        f.form->close();
        QCOMPARE(f.seam.boxes.size(), 0);
    }

    // The kept list arrives in one step: one update of the list's scroll range, not one for
    // each entry.
    void aLongListArrivesInOneStep() {
        FormFixture f(false);
        QStringList lines = kGoodLines.mid(0, 12);
        QStringList entries;
        for (int i = 0; i < 5000; ++i)
            entries << QString::asprintf("%06X", i * 3);
        QVERIFY(
            writeBytes(settingsPathIn(f.programFolder), chromwick::writeLineText(lines + entries)));
        QSignalSpy ranges(f.form->previewPage()->previewList->verticalScrollBar(),
                          &QScrollBar::rangeChanged);
        f.form->onShow();
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(f.form->previewPage()->entries(), entries);
        QCOMPARE(f.form->previewPage()->previewList->count(), 5000);
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "test_settingsfiles.moc"
