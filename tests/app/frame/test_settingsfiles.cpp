// The settings file through the real window when the path holds something unusual: links,
// special files, a file beyond the size limit, a backup that cannot be made, lines that are
// very long or hold the integer extremes, NULs and other encodings, and a kept list too long
// for a file the program reads back.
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

// What the start's box says after the reason when a copy of the file was kept.
QString keptAsBackup(const QString& path) {
    return QStringLiteral("\n\nA copy of it was kept as \"%1.bak\"; the settings are saved anew at "
                          "close.")
        .arg(path);
}

QByteArray fixture(const QString& name) {
    return contentOf(QFINDTESTDATA("../../store/data/" + name));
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

    // A file beyond the limit is not read (the box names it and the limit), but it does not
    // lock the user out: it is kept as the backup, whatever its size, and the close writes a
    // file the next start reads. The limit is lowered here; the real one is the same code.
    void aFileBeyondTheLimitIsKeptAndReplaced() {
        FormFixture f(false);
        f.form->settingsFileLimit = 100;
        const QString path = settingsPathIn(f.programFolder);
        QStringList lines = kGoodLines;
        for (int i = 0; i < 10; ++i)
            lines << "ABCDEF";
        const QByteArray original = chromwick::writeLineText(lines);
        QVERIFY(original.size() > 100);
        QVERIFY(writeBytes(path, original));
        QVERIFY(start(f));
        QCOMPARE(f.seam.texts(),
                 QStringList{cannotOpen(path, "The file is larger than the limit of 100 bytes.") +
                             keptAsBackup(path)});
        QCOMPARE(contentOf(path + ".bak"), original);
        f.form->close();
        QCOMPARE(f.seam.boxes.size(), 1);
        QVERIFY(contentOf(path).size() <= 100);
        QCOMPARE(contentOf(path + ".bak"), original);

        FormFixture next(false);
        next.form->settingsFileLimit = 100;
        next.form->programFolder = f.programFolder.path();
        QVERIFY(start(next));
        QCOMPARE(next.seam.boxes.size(), 0);
    }

    // The rule the file above broke: the close never writes a file the start would refuse.
    // A list too long for it keeps its first entries, and the close says so, once: the next
    // start reads the file, and its close has nothing to say. 36 million entries in a file of
    // LF line ends fit the real limit and would not fit it with CR LF; here 20 entries and a
    // limit of 200 bytes stand for them.
    void aListTooLongForTheFileKeepsItsFirstEntries() {
        FormFixture f(false);
        f.form->settingsFileLimit = 200;
        const QString path = settingsPathIn(f.programFolder);
        QStringList entries;
        for (int i = 0; i < 20; ++i)
            entries << QString::asprintf("%06X", i);
        const QByteArray header = chromwick::writeLineText(kGoodLines.mid(0, 12));
        const QByteArray lf = (kGoodLines.mid(0, 12) + entries).join('\n').toLatin1() + '\n';
        QVERIFY(lf.size() <= 200);
        QVERIFY(writeBytes(path, lf));
        QVERIFY(start(f));
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(f.form->previewPage()->entries(), entries);
        f.form->close();
        const int kept = int((200 - header.size()) / 8);
        QCOMPARE(f.seam.texts(),
                 QStringList{QStringLiteral("The preview list has 20 entries, too many for the "
                                            "settings file: a file larger than 200 bytes could "
                                            "not be read back. Only the first %1 were kept for "
                                            "the next start.")
                                 .arg(kept)});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Information);
        QVERIFY(contentOf(path).size() <= 200);
        QVERIFY(!QFileInfo::exists(path + ".bak")); // the file was read: nothing to keep

        FormFixture next(false);
        next.form->settingsFileLimit = 200;
        next.form->programFolder = f.programFolder.path();
        QVERIFY(start(next));
        QCOMPARE(next.seam.boxes.size(), 0);
        QCOMPARE(next.form->previewPage()->entries(), entries.mid(0, kept));
        next.form->close();
        QCOMPARE(next.seam.boxes.size(), 0);
    }

    // A NUL is the usual damage after a crash: the file is not read as far as the NUL and then
    // overwritten without the rest. The box names the file and the line, the file is kept as
    // the backup before anything replaces it, and the backup still holds every entry.
    void aNulKeepsTheWholeFileAsItsBackup() {
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        const QByteArray damaged = fixture("nul.preview");
        QVERIFY(writeBytes(path, damaged));
        QVERIFY(start(f));
        QCOMPARE(f.seam.texts(),
                 QStringList{QStringLiteral("Cannot read file \"%1\". Line 14: This line holds a "
                                            "NUL byte (0): the file is damaged, or it is no "
                                            "text.")
                                 .arg(path) +
                             keptAsBackup(path)});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        QCOMPARE(contentOf(path + ".bak"), damaged);
        QCOMPARE(f.form->previewPage()->entries(), QStringList());
        f.form->close();
        QCOMPARE(contentOf(path + ".bak"), damaged);
        QVERIFY(contentOf(path + ".bak").contains("434343"));
        QCOMPARE(chromwick::readLineText(contentOf(path)).size(), 12);
    }

    // A settings file saved by an editor that adds a byte-order mark, or writes UTF-16, reads
    // as its 8-bit twin.
    void aFileFromAnotherEditorReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = kGoodLines.join("\r\n") + "\r\n";
        QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + text.toUtf8();
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xFF\xFE") +
                   QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    void aFileFromAnotherEditorReads() {
        QFETCH(QByteArray, bytes);
        FormFixture f(false);
        QVERIFY(writeBytes(settingsPathIn(f.programFolder), bytes));
        QVERIFY(start(f));
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(f.form->previewPage()->entries(), QStringList({"FF0000", "", "12345"}));
        QCOMPARE(settingsOfForm(*f.form).fontName, QString("Courier New"));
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

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        if (obstacle == "full disk") {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved;
            limit.rlim_cur = 200; // room for the new settings, not for the backup
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            QVERIFY(unreadable.size() > 200);
        }
        QVERIFY(start(f));
        // The box says the file stays as it is.
        QCOMPARE(f.seam.boxes.size(), 1);
        QVERIFY2(f.seam.texts().first().contains(
                     "\n\nNo copy of it could be kept, so it is not replaced at close: Cannot "),
                 qPrintable(f.seam.texts().first()));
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
        const QString path = settingsPathIn(f.programFolder);
        QVERIFY(writeBytes(path, chromwick::writeLineText(withLine(5, QString(10'000'000, u'9')))));
        QVERIFY(start(f));
        QCOMPARE(f.seam.texts(),
                 QStringList{QStringLiteral("Cannot read file \"%1\". Line 5: '").arg(path) +
                             QString(100, u'9') + QChar(0x2026) +
                             "' is not a valid integer value; the border width (a whole number, 0 "
                             "to 4) was expected here." +
                             keptAsBackup(path)});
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
