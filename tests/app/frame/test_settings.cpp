// The settings file through the real window: what a start reads, what a close writes,
// where the file lives, and that nothing the user kept is lost.
#include "app/controls/rolechecklist.h"
#include "app/frame/formsettings.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "formfixture.h"
#include "store/lineerror.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTabBar>
#include <csignal>
#include <sys/resource.h>

using chromwick::FontStyle;
using chromwick::Settings;

// Registering both types with the meta-type system lets QTest::addColumn and QFETCH carry whole
// Settings and FontStyle values as data columns.
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(FontStyle)

namespace {

const QStringList kGoodLines = {"1", "0", "1", "0", "2",      "1", "Courier New", "12",
                                "3", "1", "1", "1", "FF0000", "",  "12345"};

// The expected result of reading kGoodLines unchanged. reading_data copies it and alters a single
// field to state what one changed line does.
Settings goodSettings() {
    Settings s;
    s.roles = {true, false, true, false};
    s.borderIndex = 2;
    s.copyOnDoubleClick = true;
    s.fontName = "Courier New";
    s.fontSize = 12;
    s.fontStyle = {true, true, false, false};
    s.addToPreview = true;
    s.saveColours = true;
    s.activePage = 1;
    s.colours = {"FF0000", "", "12345"};
    return s;
}

// The good lines with the start on Other Colours, where the Preview page is not shown.
QStringList linesStartingOnOtherColours() {
    QStringList lines = kGoodLines;
    lines[11] = "2";
    return lines;
}

// The start's box for a file that cannot be read and was kept as its backup.
QString unreadableBox(const QString& path, const QString& lineAndReason) {
    // %1 appears twice, so arg(path, lineAndReason) puts the path both in the file name and in its
    // ".bak" name, and the reason goes in %2.
    return QStringLiteral("Cannot read file \"%1\". %2\n\nA copy of it was kept as \"%1.bak\"; "
                          "the settings are saved anew at close.")
        .arg(path, lineAndReason);
}

// Formats one reason as the reader reports it, so a test can compare the whole box text exactly.
QString notInteger(int line, const QString& text, const QString& expected) {
    return QStringLiteral("Line %1: '%2' is not a valid integer value; %3 was expected here.")
        .arg(QString::number(line), text, expected);
}

QString missing(int line, const QString& expected) {
    return QStringLiteral("Line %1: The file ends before this line; %2 was expected here.")
        .arg(QString::number(line), expected);
}

// An unreadable or absent file gives an empty array. A comparison against real bytes then fails
// instead of aborting.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly on a QFile truncates, so each call replaces the whole earlier content of the path.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The settings file path a window is expected to use when its program folder is writable.
QString settingsPathIn(const QTemporaryDir& dir) {
    return dir.filePath("chromwick2.preview");
}

} // namespace

// Each slot drives the real window of a FormFixture through show and close. It then checks the
// bytes on disk, the settings the window reports, and the boxes recorded by the fixture's seam.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Each row replaces one 1-based line of kGoodLines with the given text and states the Settings
    // expected after the first show. The rows show which malformed values the reader tolerates
    // instead of refusing the file.
    void reading_data() {
        QTest::addColumn<int>("line"); // 1-based line to replace; 0: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<Settings>("expected");
        const Settings good = goodSettings();
        QTest::newRow("a good file") << 0 << "" << good;
        // Each lambda is called at once, so the row gets a modified copy of good while good itself
        // stays unchanged for the other rows.
        QTest::newRow("roles") << 1 << "0" << [&] {
            Settings s = good;
            s.roles[0] = false;
            return s;
        }();
        // On a role line only an exact "1" ticks the role. "1 " with a trailing blank reads as
        // unticked.
        QTest::newRow("role line other than 1 unchecks") << 3 << "1 " << [&] {
            Settings s = good;
            s.roles[2] = false;
            return s;
        }();
        // The border index must be 0 to 4. Any value outside that range, above or below, leaves no
        // border width selected (-1).
        QTest::newRow("border index 5 selects none") << 5 << "5" << [&] {
            Settings s = good;
            s.borderIndex = -1;
            return s;
        }();
        QTest::newRow("border index -1 selects none") << 5 << "-1" << [&] {
            Settings s = good;
            s.borderIndex = -1;
            return s;
        }();
        QTest::newRow("border index in hex") << 5 << "$4" << [&] {
            Settings s = good;
            s.borderIndex = 4;
            return s;
        }();
        QTest::newRow("line 6 \"0\" unticks double-click copy") << 6 << "0" << [&] {
            Settings s = good;
            s.copyOnDoubleClick = false;
            return s;
        }();
        QTest::newRow("line 6 blank keeps it ticked") << 6 << " " << good;
        QTest::newRow("line 6 \"1 \" keeps it ticked") << 6 << "1 " << good;
        QTest::newRow("line 6 a word keeps it ticked") << 6 << "no" << good;
        QTest::newRow("line 8 in hex") << 8 << "$E" << [&] {
            Settings s = good;
            s.fontSize = 14;
            return s;
        }();
        QTest::newRow("line 11 \"0\" unticks save temp list") << 11 << "0" << [&] {
            Settings s = good;
            s.saveColours = false;
            s.colours.clear(); // read all the same, but a close would not keep them
            return s;
        }();
        QTest::newRow("line 12 \"0\" opens the safe colours") << 12 << "0" << [&] {
            Settings s = good;
            s.activePage = 0;
            return s;
        }();
        QTest::newRow("line 12 -1: no page") << 12 << "-1" << [&] {
            Settings s = good;
            s.activePage = -1;
            return s;
        }();
        QTest::newRow("line 10 \"1 \" unticks add to preview") << 10 << "1 " << [&] {
            Settings s = good;
            s.addToPreview = false;
            return s;
        }();
        QTest::newRow("line 12 empty keeps the start page") << 12 << "" << [&] {
            Settings s = good;
            s.activePage = 2;
            return s;
        }();
        QTest::newRow("line 12 out of range: no page") << 12 << "5" << [&] {
            Settings s = good;
            s.activePage = -1;
            return s;
        }();
        // Style codes run 0 to 14. Code 8 sets all four flags, while 15, -1 and an empty line all
        // give regular instead of a refusal.
        QTest::newRow("style 8 is all four") << 9 << "8" << [&] {
            Settings s = good;
            s.fontStyle = {true, true, true, true};
            return s;
        }();
        QTest::newRow("style 15 is regular") << 9 << "15" << [&] {
            Settings s = good;
            s.fontStyle = {};
            return s;
        }();
        QTest::newRow("style -1 is regular") << 9 << "-1" << [&] {
            Settings s = good;
            s.fontStyle = {};
            return s;
        }();
        QTest::newRow("style empty is regular") << 9 << "" << [&] {
            Settings s = good;
            s.fontStyle = {};
            return s;
        }();
    }
    // The file is written before the first show, so that show is what reads it. A clean read shows
    // no box, sets firstShowFlag to 1 and keeps the plain title.
    void reading() {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(Settings, expected);
        FormFixture f(false);
        QStringList lines = kGoodLines;
        if (line > 0)
            lines[line - 1] = text;
        writeBytes(settingsPathIn(f.programFolder), chromwick::writeLineText(lines));
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(settingsOfForm(*f.form), expected);
        QCOMPARE(f.form->firstShowFlag, 1);
        QCOMPARE(f.form->windowTitle(), QString("Chromwick"));
    }

    void aFileFailingAtLine5KeepsLines1To4AndItsBackup() {
        FormFixture f(false);
        QStringList lines = kGoodLines;
        lines[4] = "wide";
        const QByteArray original = chromwick::writeLineText(lines);
        const QString path = settingsPathIn(f.programFolder);
        writeBytes(path, original);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));

        // The box names the file, the line and what was expected, and the copy just kept.
        QCOMPARE(f.seam.texts(),
                 QStringList{unreadableBox(path, notInteger(5, "wide",
                                                            "the border width (a whole number, "
                                                            "0 to 4)"))});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        // The backup holds the refused file's exact bytes, not a rewritten form of it.
        QCOMPARE(fileBytes(path + ".bak"), original);
        const Settings read = settingsOfForm(*f.form);
        QCOMPARE(read.roles, (std::array<bool, 4>{true, false, true, false}));
        QCOMPARE(f.form->previewPage()->entries(), QStringList());
        QCOMPARE(f.form->activePageIndex(), 2);
        QCOMPARE(f.form->firstShowFlag, 0); // the next show tries again

        f.form->close();
        QCOMPARE(fileBytes(path + ".bak"), original);
        QCOMPARE(chromwick::readLineText(fileBytes(path)).value(4), QString("1"));
    }

    // Reading stops at the first missing line or bad number: the box names it, what came
    // before stays applied, nothing after it (no list entries), and the next show tries again.
    void readingStopsAtTheFirstBadLine_data() {
        // Each row gives the complete line list and the reason expected in the box. Short lists
        // test a missing line, and replaced lines test a bad number.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("lineAndReason");
        const auto replaced = [](int line, const QString& text) {
            QStringList lines = kGoodLines;
            lines[line - 1] = text;
            return lines;
        };
        const QString border("the border width (a whole number, 0 to 4)");
        QTest::newRow("empty file") << QStringList() << missing(1, "the mark of role 1 (1 or 0)");
        QTest::newRow("four lines") << kGoodLines.mid(0, 4) << missing(5, border);
        QTest::newRow("eleven lines")
            << kGoodLines.mid(0, 11) << missing(12, "the page shown (a whole number, 0 to 2)");
        QTest::newRow("line 5 with a trailing blank")
            << replaced(5, "3 ") << notInteger(5, "3 ", border);
        QTest::newRow("line 5 empty") << replaced(5, "") << notInteger(5, "", border);
        QTest::newRow("line 8 with a unit")
            << replaced(8, "12pt")
            << notInteger(8, "12pt", "the font size (a whole number of points)");
        QTest::newRow("line 9 a word")
            << replaced(9, "bold")
            << notInteger(9, "bold", "the font style (a whole number, 0 to 14)");
        QTest::newRow("line 12 a word")
            << replaced(12, "two")
            << notInteger(12, "two", "the page shown (a whole number, 0 to 2)");
    }
    // The expected state is found by running the same line reader on a copy of the window's start
    // settings. The reader throws LineError at the bad line, and whatever it applied before that
    // is the state the window must show.
    void readingStopsAtTheFirstBadLine() {
        QFETCH(QStringList, lines);
        QFETCH(QString, lineAndReason);
        FormFixture f(false);
        // What the window holds when nothing is read, and what the lines before the bad one set.
        Settings expected = settingsOfForm(*f.form);
        // The read is done against this target. Its value, taken after the throw, holds the start
        // settings with only the lines before the failure applied.
        chromwick::SettingsValueTarget reference(expected);
        QVERIFY_THROWS_EXCEPTION(chromwick::LineError,
                                 chromwick::applySettingsLines(lines, reference));
        expected = reference.value;
        const QString message = unreadableBox(settingsPathIn(f.programFolder), lineAndReason);
        writeBytes(settingsPathIn(f.programFolder), chromwick::writeLineText(lines));
        // The file is written only after the expected state was taken, so the fixture's starting
        // state cannot be affected by it.
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.seam.texts(), QStringList{message});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        QCOMPARE(settingsOfForm(*f.form), expected);
        QCOMPARE(f.form->previewPage()->entries(), QStringList());
        QCOMPARE(f.form->firstShowFlag, 0);

        // firstShowFlag stays 0 after a failure. A second show therefore reads again and reports
        // the same box a second time.
        f.form->hide();
        f.form->show();
        QCOMPARE(f.seam.texts(), QStringList({message, message}));
        QCOMPARE(f.form->firstShowFlag, 0);
    }

    // Read at the first show only; the reader sets the page by code (no page change) and one
    // recompute of the Preview page follows. Without a file nothing is read or recomputed.
    void readOnceAtTheFirstShowWithOneRecompute_data() {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("with a file") << true;
        QTest::newRow("without a file") << false;
    }
    // Counting exampleUpdated shows that one read causes exactly one recompute, and that a start
    // without a file causes none.
    void readOnceAtTheFirstShowWithOneRecompute() {
        QFETCH(bool, withFile);
        FormFixture f(false);
        if (withFile)
            writeBytes(settingsPathIn(f.programFolder), chromwick::writeLineText(kGoodLines));
        QSignalSpy updates(f.form.get(), &MainWindow::exampleUpdated);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(updates.count(), withFile ? 1 : 0);
        QCOMPARE(f.form->activePageIndex(), withFile ? 1 : 2);
        const QStringList entries = withFile ? QStringList{"FF0000", "", "12345"} : QStringList{};
        QCOMPARE(f.form->previewPage()->entries(), entries);

        f.form->hide(); // as a screen capture does
        // A second show must neither read again nor recompute. The list and the signal count stay
        // as after the first show.
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.form->previewPage()->entries(), entries);
        QCOMPARE(updates.count(), withFile ? 1 : 0);
        QCOMPARE(f.seam.boxes.size(), 0);
    }

    // A start on another page leaves the Preview page unbuilt. Built later, by its first show
    // or by a command that needs it, it holds what the file said and looks exactly as a page
    // built before the show does.
    void thePreviewPageBuiltLateHoldsTheFile_data() {
        QTest::addColumn<bool>("byShow");
        QTest::newRow("by a click on its tab") << true;
        QTest::newRow("by a command that needs it") << false;
    }
    // Both fixtures read the same file, which starts on page 2. Only early builds its Preview page
    // before the show, so it serves as the look the late-built page must match pixel for pixel.
    void thePreviewPageBuiltLateHoldsTheFile() {
        QFETCH(bool, byShow);
        const QStringList lines = linesStartingOnOtherColours();
        FormFixture late(false);
        FormFixture early(false);
        for (FormFixture* f : {&late, &early})
            writeBytes(settingsPathIn(f->programFolder), chromwick::writeLineText(lines));
        // Calling previewPage() builds the page before the file is read, without making it the
        // current page.
        early.form->previewPage();
        for (FormFixture* f : {&late, &early}) {
            f->form->show();
            QVERIFY(QTest::qWaitForWindowExposed(f->form.get()));
        }
        QVERIFY(!late.form->previewTab->isBuilt());

        if (byShow) {
            // Clicking tab 1 on both windows keeps their pages equal for the grab comparison. It
            // also makes the late page current, so activePage becomes 1.
            for (FormFixture* f : {&late, &early})
                f->form->pageTabs->setCurrentIndex(1);
            QVERIFY(late.form->previewTab->previewList->isVisible());
        } else {
            // Built by a call, the page is not made current, so the expected active page stays 2.
            late.form->previewPage();
        }
        QVERIFY(late.form->previewTab->isBuilt());
        Settings expected = goodSettings();
        expected.activePage = byShow ? 1 : 2;
        QCOMPARE(settingsOfForm(*late.form), expected);
        QCOMPARE(late.form->previewTab->grab().toImage(), early.form->previewTab->grab().toImage());
        QCOMPARE(late.seam.boxes.size(), 0);
    }

    // A close that never showed the Preview page writes back what the start read.
    void aCloseWithoutAVisitToThePreviewWritesTheFileBack() {
        // An unbuilt Preview page must still write back the values read for it. Comparing whole
        // bytes proves every line, the list included, survives unchanged.
        const QByteArray original = chromwick::writeLineText(linesStartingOnOtherColours());
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        writeBytes(path, original);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QVERIFY(!f.form->previewTab->isBuilt());
        f.form->close();
        QCOMPARE(fileBytes(path), original);
    }

    // Only a file counts: a folder of that name is not read (and not reported).
    void aFolderAtThePathIsNoSettingsFile() {
        FormFixture f(false);
        // A folder is created where the settings file would be.
        QVERIFY(QDir(f.programFolder.path()).mkdir("chromwick2.preview"));
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.seam.boxes.size(), 0);
        // A folder counts as no file, not as a failure, so the first show is still marked as done.
        QCOMPARE(f.form->firstShowFlag, 1);
    }

    void theBackupReplacesAnOlderOne() {
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        writeBytes(path + ".bak", "older backup\r\n");
        const QByteArray unreadable = chromwick::writeLineText(kGoodLines.mid(0, 7));
        writeBytes(path, unreadable);
        f.form->show();
        QCOMPARE(f.seam.boxes.size(), 1);
        f.form->close();
        QCOMPARE(fileBytes(path + ".bak"), unreadable);
        QCOMPARE(chromwick::readLineText(fileBytes(path)).size(), 12); // the list was not read
    }

    void twelveLinesGiveAnEmptyList() {
        FormFixture f(false);
        writeBytes(settingsPathIn(f.programFolder),
                   chromwick::writeLineText(kGoodLines.mid(0, 12)));
        f.form->show();
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(f.form->previewPage()->entries(), QStringList());
        QCOMPARE(f.form->activePageIndex(), 1);
    }

    // A NUL is damage: the file is not read as far as it and taken for the whole; nothing of
    // it is applied, and the box names the line.
    void aNulByteRefusesTheFile() {
        // Unlike a bad number, where earlier lines stay applied, a NUL refuses the whole file. The
        // settings after the show equal those from before it.
        FormFixture f(false);
        const Settings before = settingsOfForm(*f.form);
        QByteArray bytes = chromwick::writeLineText(kGoodLines);
        bytes.insert(bytes.indexOf("12345") + 2, '\0');
        const QString path = settingsPathIn(f.programFolder);
        writeBytes(path, bytes);
        f.form->show();
        QCOMPARE(f.seam.texts(),
                 QStringList{unreadableBox(path, "Line 15: This line holds a NUL byte (0): the "
                                                 "file is damaged, or it is no text.")});
        QCOMPARE(settingsOfForm(*f.form), before);
    }

    void closingOnTheGradientSheetWritesItsForcedRoles() {
        FormFixture f;
        MainWindow& form = *f.form;
        form.setActivePageByCode(1);
        form.previewPage()->sheetTabs->setCurrentIndex(1);
        form.previewPage()->saveListCheck->setChecked(false);
        form.close();
        const QStringList lines =
            chromwick::readLineText(fileBytes(settingsPathIn(f.programFolder)));
        QCOMPARE(lines.mid(0, 4), QStringList({"1", "1", "1", "0"}));
        QCOMPARE(lines.size(), 12); // "Save temp list" unticked: no list
        QCOMPARE(lines[11], QString("1"));
    }

    // The start state with two entries, byte for byte: the sample text's 13 pixels are 10 points.
    void closeWritesTheExactFile() {
        FormFixture f;
        MainWindow& form = *f.form;
        form.previewPage()->saveListCheck->setChecked(true);
        form.appendToPreview("336699");
        form.appendToPreview("FFCC00");
        form.close();
        QCOMPARE(fileBytes(settingsPathIn(f.programFolder)),
                 QByteArray("1\r\n0\r\n0\r\n0\r\n" // roles
                            "1\r\n"                // border 2 pixels
                            "1\r\n"                // double-click copies
                            "Trebuchet MS\r\n10\r\n0\r\n"
                            "1\r\n1\r\n" // add to preview, save temp list
                            "2\r\n"      // Other Colours
                            "336699\r\nFFCC00\r\n"));
    }

    // Lines 7 and 8: the sample text's name, and its size in whole points (a size set in pixels
    // counts at 96 pixels per inch, rounded to the nearest point).
    void writerFontLines_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels"); // 0: set in points
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("line7");
        QTest::addColumn<QString>("line8");
        QTest::newRow("13 pixels: 9.75 points") << "Trebuchet MS" << 13 << 0 << "Trebuchet MS"
                                                << "10";
        QTest::newRow("17 pixels: 12.75 points") << "Trebuchet MS" << 17 << 0 << "Trebuchet MS"
                                                 << "13";
        QTest::newRow("20 pixels: 15 points") << "DejaVu Serif" << 20 << 0 << "DejaVu Serif"
                                              << "15";
        QTest::newRow("12 points") << "Courier New" << 0 << 12 << "Courier New"
                                   << "12";
    }
    void writerFontLines() {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, points);
        QFETCH(QString, line7);
        QFETCH(QString, line8);
        FormFixture f;
        QFont font = f.form->previewPage()->sampleText->font();
        font.setFamily(family);
        // Pixels 0 in a row means the size is set in points instead.
        if (pixels > 0)
            font.setPixelSize(pixels);
        else
            font.setPointSize(points);
        f.form->previewPage()->sampleText->setFont(font);
        f.form->close();
        const QStringList lines =
            chromwick::readLineText(fileBytes(settingsPathIn(f.programFolder)));
        QCOMPARE(lines.value(6), line7);
        QCOMPARE(lines.value(7), line8);
    }

    // A round trip: one window changes each setting and closes, then a second window with the same
    // program folder starts and must report the same Settings without a box.
    void whatACloseWritesTheNextStartRestores() {
        QTemporaryDir folder;
        Settings before;
        {
            FormFixture f(true);
            f.form->programFolder = folder.path();
            // Setting programFolder after construction needs onShow so the settings path is taken
            // from the new folder before the close writes it.
            f.form->onShow(); // take up the folder for the path
            MainWindow& form = *f.form;
            form.previewPage()->roleList->setChecked(1, true);
            form.previewPage()->borderWidthBox->setCurrentIndex(4);
            form.safeColoursTab->copyOnDoubleClickCheck->setChecked(false);
            form.safeColoursTab->addToPreviewCheck->setChecked(false);
            QFont font = form.previewPage()->sampleText->font();
            font.setFamily("DejaVu Serif");
            font.setPointSize(14);
            font.setItalic(true);
            font.setUnderline(true);
            form.previewPage()->sampleText->setFont(font);
            form.previewPage()->saveListCheck->setChecked(true);
            form.appendToPreview("ABCDEF");
            // The page is set last, after the list entry is added, so the page recorded in before
            // is the one the close writes.
            form.setActivePageByCode(0);
            before = settingsOfForm(form);
            form.close();
        }
        FormFixture again(false);
        again.form->programFolder = folder.path();
        again.form->show();
        QCOMPARE(again.seam.boxes.size(), 0);
        QCOMPARE(settingsOfForm(*again.form), before);
        // FontStyle runs bold, italic, underline, strike-out. Italic with underline is therefore
        // {false, true, true, false}.
        QCOMPARE(before.fontStyle, (FontStyle{false, true, true, false}));
    }

    // Line 5 and line 9 as the writer gives them: underline with strike-out has no code of its
    // own and is written as regular.
    void writerLines_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("page");
        QTest::addColumn<FontStyle>("style");
        QTest::addColumn<QString>("line5");
        QTest::addColumn<QString>("line9");
        QTest::addColumn<QString>("line12");
        QTest::newRow("regular") << 1 << 2 << FontStyle{} << "1"
                                 << "0"
                                 << "2";
        QTest::newRow("bold italic") << 0 << 0 << FontStyle{true, true, false, false} << "0"
                                     << "3"
                                     << "0";
        QTest::newRow("all four") << 4 << 1 << FontStyle{true, true, true, true} << "4"
                                  << "8"
                                  << "1";
        QTest::newRow("strike-out") << 2 << 2 << FontStyle{false, false, false, true} << "2"
                                    << "9"
                                    << "2";
        QTest::newRow("bold underline strike-out")
            << 2 << 2 << FontStyle{true, false, true, true} << "2"
            << "13"
            << "2";
        QTest::newRow("italic underline strike-out")
            << 2 << 2 << FontStyle{false, true, true, true} << "2"
            << "14"
            << "2";
        QTest::newRow("underline strike-out: regular")
            << 2 << 2 << FontStyle{false, false, true, true} << "2"
            << "0"
            << "2";
        QTest::newRow("no border, no page") << -1 << -1 << FontStyle{} << "-1"
                                            << "0"
                                            << "-1";
    }
    void writerLines() {
        QFETCH(int, border);
        QFETCH(int, page);
        QFETCH(FontStyle, style);
        QFETCH(QString, line5);
        QFETCH(QString, line9);
        QFETCH(QString, line12);
        FormFixture f;
        MainWindow& form = *f.form;
        // The index is set straight on the combo box, so -1 clears its selection.
        form.previewPage()->borderWidthBox->setCurrentIndex(border);
        form.setActivePageByCode(page);
        QFont font = form.previewPage()->sampleText->font();
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setUnderline(style.underline);
        font.setStrikeOut(style.strikeOut);
        form.previewPage()->sampleText->setFont(font);
        form.close();
        const QStringList lines =
            chromwick::readLineText(fileBytes(settingsPathIn(f.programFolder)));
        QCOMPARE(lines.value(4), line5);
        QCOMPARE(lines.value(8), line9);
        QCOMPARE(lines.value(11), line12);
    }

    // The free-space query of the current folder's file system is the only thing that skips
    // the write; here the current folder has been removed, so the query fails.
    void aFailedFreeSpaceQueryWritesNothing() {
        // The test enters a fresh folder and then removes it, so the current folder no longer
        // exists and the free-space query for it fails.
        FormFixture f;
        QTemporaryDir scratch;
        const QString gone = scratch.filePath("gone");
        QVERIFY(QDir().mkdir(gone));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(gone));
        QVERIFY(QDir().rmdir(gone));
        // The query result is taken before the close but checked only after the current folder is
        // restored. That way a failed check never leaves the process in a removed folder.
        const bool queryFails = !QStorageInfo(QDir::currentPath()).isValid();
        f.form->close();
        QDir::setCurrent(before);
        QVERIFY(queryFails);
        // The window still closes even though nothing is written, and no box is shown.
        QVERIFY(!f.form->isVisible());
        QVERIFY(!QFileInfo::exists(settingsPathIn(f.programFolder)));
        QCOMPARE(f.seam.boxes.size(), 0);
    }

    // A disk that fills up during the write leaves the previous file whole, says nothing, and
    // leaves no scratch file behind.
    void aFullDiskKeepsThePreviousFile() {
        // A fixture whose file was read, then an added entry, so the close must write new content
        // that differs from the file on disk.
        FormFixture f(false);
        const QString path = settingsPathIn(f.programFolder);
        const QByteArray previous = chromwick::writeLineText(kGoodLines);
        writeBytes(path, previous);
        f.form->show();
        f.form->appendToPreview("ABCDEF"); // the new file would be longer
        // Ignoring SIGXFSZ makes writes beyond RLIMIT_FSIZE fail with an error instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit saved = limit;
        // Sixteen bytes is less than the previous file, so any write of the settings runs out of
        // room partway through.
        limit.rlim_cur = 16; // files cannot grow beyond 16 bytes, as on a full disk
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        f.form->close();
        // The limit is restored before the checks, so a failed check cannot leave the rest of the
        // run unable to write files.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(fileBytes(path), previous);
        // Only the settings file remains, so neither a scratch file nor a backup is left behind by
        // the failed write.
        QCOMPARE(QDir(f.programFolder.path()).entryList(QDir::Files),
                 QStringList{"chromwick2.preview"});
    }

    void writeErrorsAreSilent() {
        FormFixture f;
        // A folder at the path cannot be replaced by a file, so the write must fail.
        QVERIFY(QDir(f.programFolder.path()).mkdir("chromwick2.preview")); // cannot be replaced
        f.form->close();
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.seam.boxes.size(), 0);
        // The folder is still there, so the failed write removed nothing.
        QVERIFY(QFileInfo(settingsPathIn(f.programFolder)).isDir());
    }

    // An installed copy cannot write beside itself: the user's configuration folder serves.
    void readOnlyProgramFolderUsesTheConfigFolder() {
        FormFixture f(false);
        // A program folder where no file can be created makes the window fall back to the
        // configuration folder.
        f.form->programFolder = "/proc"; // no file can be created there, not even by root
        f.form->show();
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // The file keeps its name and moves to the user's configuration folder, and file dialogs
        // then open in Documents.
        QCOMPARE(f.form->settingsFilePath, QDir(config).filePath("chromwick2.preview"));
        QCOMPARE(f.form->fileDialogFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // Removing any earlier file first means the exists check can only pass if this close wrote
        // the file. The second remove keeps the user's real configuration folder clean.
        QFile::remove(f.form->settingsFilePath);
        f.form->close();
        QVERIFY(QFileInfo::exists(f.form->settingsFilePath));
        QFile::remove(f.form->settingsFilePath);
    }

    // When the program folder can be written, the file sits beside the program and file dialogs
    // open there.
    void writableProgramFolderKeepsTheFileBesideIt() {
        FormFixture f;
        QCOMPARE(f.form->settingsFilePath, settingsPathIn(f.programFolder));
        QCOMPARE(f.form->fileDialogFolder(), f.programFolder.path());
    }
};

// QTEST_MAIN supplies main(), creates the application object and runs every private slot, each
// _data slot feeding its test of the same name.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
