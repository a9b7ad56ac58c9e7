// The settings file through the real window: what a start reads, what a close writes,
// where the file lives, and that nothing the user kept is lost.
#include "app/formsettings.h"
#include "app/previewpage.h"
#include "app/rolechecklist.h"
#include "app/safecolourspage.h"
#include "formfixture.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTabBar>

using chromwick::FontStyle;
using chromwick::Settings;

// Lets Settings serve as a QTest data column, which addColumn<Settings> in reading_data and QFETCH
// in reading both need.
Q_DECLARE_METATYPE(Settings)

namespace {

const QStringList kGoodLines = {"1", "0", "1", "0", "2",      "1", "Courier New", "12",
                                "3", "1", "1", "1", "FF0000", "",  "12345"};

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

// A file that cannot be opened gives an empty array, so a compare against non-empty expected
// content then fails.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open fails the running test, but QVERIFY returns only from this helper, so the caller
// carries on to its own checks.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString settingsPathIn(const QTemporaryDir& dir) {
    // This is the name the form gives its file when the program folder is writable, as
    // writableProgramFolderKeepsTheFileBesideIt checks.
    return dir.filePath("chromwick2.preview");
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void reading_data() {
        QTest::addColumn<int>("line"); // 1-based line to replace; 0: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<Settings>("expected");
        // Each row copies this and changes only the field that its replaced line feeds, so a wrong
        // read of any other line still shows as a mismatch.
        const Settings good = goodSettings();
        QTest::newRow("a good file") << 0 << "" << good;
        QTest::newRow("roles") << 1 << "0" << [&] {
            Settings s = good;
            s.roles[0] = false;
            return s;
        }();
        QTest::newRow("role line other than 1 unchecks") << 3 << "1 " << [&] {
            Settings s = good;
            s.roles[2] = false;
            return s;
        }();
        // Both 5 and -1 read as no selection (-1) rather than raising an error box, which reading
        // also checks.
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
        // "$4" is read as a hexadecimal integer, giving 4.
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
        // No style value here raises a box: 8 gives all four flags, while 15, -1 and an empty line
        // give the regular style with no flag set.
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
    void reading() {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(Settings, expected);
        FormFixture f(false);
        QStringList lines = kGoodLines;
        if (line > 0)
            lines[line - 1] = text;
        // The file is written before show, because showing the form is what reads it.
        writeBytes(settingsPathIn(f.programFolder), chromwick::writeLineText(lines));
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // No message box may appear for any row, including the rows whose line cannot be used as
        // given.
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(settingsOfForm(*f.form), expected);
        // Tag becomes 1 after a read that went through, while the failed read below leaves it at 0
        // so that the next show reads again.
        QCOMPARE(f.form->Tag, 1);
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

        // The read stops at the bad line and shows one error box that quotes it.
        QCOMPARE(f.seam.texts(), QStringList{"'wide' is not a valid integer value"});
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        const Settings read = settingsOfForm(*f.form);
        QCOMPARE(read.roles, (std::array<bool, 4>{true, false, true, false}));
        QCOMPARE(f.form->TabSheet2->entries(), QStringList());
        QCOMPARE(f.form->activePageIndex(), 2);
        QCOMPARE(f.form->Tag, 0); // the next show tries again

        f.form->close();
        QCOMPARE(fileBytes(path + ".bak"), original);
        QCOMPARE(chromwick::readLineText(fileBytes(path)).value(4), QString("1"));
    }

    void twelveLinesGiveAnEmptyList() {
        FormFixture f(false);
        writeBytes(settingsPathIn(f.programFolder),
                   chromwick::writeLineText(kGoodLines.mid(0, 12)));
        f.form->show();
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(f.form->TabSheet2->entries(), QStringList());
        QCOMPARE(f.form->activePageIndex(), 1);
    }

    void aNulByteEndsTheFile() {
        FormFixture f(false);
        QByteArray bytes = chromwick::writeLineText(kGoodLines);
        // The NUL goes two bytes into "12345", so reading stops after "12" and the last entry is
        // "12".
        bytes.insert(bytes.indexOf("12345") + 2, '\0');
        writeBytes(settingsPathIn(f.programFolder), bytes);
        f.form->show();
        QCOMPARE(f.form->TabSheet2->entries(), QStringList({"FF0000", "", "12"}));
    }

    void closingOnTheGradientSheetWritesItsForcedRoles() {
        FormFixture f;
        TForm1& form = *f.form;
        // Page 1 with TabSet1 on index 1 is the state in which this test expects the close to
        // write the roles as "1", "1", "1", "0".
        form.setActivePageByCode(1);
        form.TabSheet2->TabSet1->setCurrentIndex(1);
        form.TabSheet2->chbSaveColours->setChecked(false);
        form.close();
        const QStringList lines =
            chromwick::readLineText(fileBytes(settingsPathIn(f.programFolder)));
        QCOMPARE(lines.mid(0, 4), QStringList({"1", "1", "1", "0"}));
        QCOMPARE(lines.size(), 12); // "Save temp list" unticked: no list
        QCOMPARE(lines[11], QString("1"));
    }

    void closeWritesTheExactFile() {
        FormFixture f;
        TForm1& form = *f.form;
        form.TabSheet2->chbSaveColours->setChecked(true);
        form.appendToPreview("336699");
        form.appendToPreview("FFCC00");
        // The settings are taken before close, so the expected bytes come from what the form held
        // when it wrote.
        const Settings settings = settingsOfForm(form);
        form.close();
        QCOMPARE(fileBytes(settingsPathIn(f.programFolder)),
                 chromwick::writeLineText(chromwick::writeSettingsLines(settings)));
        // Lines end in CR LF, the last line included, and the appended colours come last in the
        // order they were added.
        QVERIFY(fileBytes(settingsPathIn(f.programFolder)).endsWith("336699\r\nFFCC00\r\n"));
    }

    void whatACloseWritesTheNextStartRestores() {
        // The folder lives outside both fixtures, so the file the first form writes is still there
        // for the second.
        QTemporaryDir folder;
        Settings before;
        {
            // The block ends the first fixture, and the first form with it, before the second
            // start.
            FormFixture f(true);
            f.form->programFolder = folder.path();
            f.form->FormShow(); // take up the folder for the path
            TForm1& form = *f.form;
            // One change is made to each kind of setting, so the round trip covers the roles, the
            // border, both ticks, the font, the list and the page.
            form.TabSheet2->CheckListBox1->setChecked(1, true);
            form.TabSheet2->BoxBorder->setCurrentIndex(4);
            form.TabSheet1->CheckBox1->setChecked(false);
            form.TabSheet1->chbAddToPreview->setChecked(false);
            QFont font = form.TabSheet2->Label1->font();
            font.setFamily("DejaVu Serif");
            font.setPointSize(14);
            font.setItalic(true);
            font.setUnderline(true);
            form.TabSheet2->Label1->setFont(font);
            form.TabSheet2->chbSaveColours->setChecked(true);
            form.appendToPreview("ABCDEF");
            form.setActivePageByCode(0);
            // This is captured before close, so the compare below checks the reread form against
            // what was written.
            before = settingsOfForm(form);
            form.close();
        }
        FormFixture again(false);
        again.form->programFolder = folder.path();
        again.form->show();
        QCOMPARE(again.seam.boxes.size(), 0);
        QCOMPARE(settingsOfForm(*again.form), before);
        // The italic and underline set above land in the second and third style flags, with the
        // first and fourth clear.
        QCOMPARE(before.fontStyle, (FontStyle{false, true, true, false}));
    }

    void writeErrorsAreSilent() {
        FormFixture f;
        QVERIFY(QDir(f.programFolder.path()).mkdir("chromwick2.preview")); // cannot be replaced
        // The close still hides the window and shows no box, and the folder is left as it was.
        f.form->close();
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.seam.boxes.size(), 0);
        QVERIFY(QFileInfo(settingsPathIn(f.programFolder)).isDir());
    }

    // An installed copy cannot write beside itself: the user's configuration folder serves.
    void readOnlyProgramFolderUsesTheConfigFolder() {
        FormFixture f(false);
        f.form->programFolder = "/proc"; // no file can be created there, not even by root
        f.form->show();
        // When the program folder cannot take the file, the path falls back to the app config
        // location and the file dialog starts in Documents.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(f.form->settingsFilePath, QDir(config).filePath("chromwick2.preview"));
        QCOMPARE(f.form->fileDialogFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // The file is removed first, so finding it after close shows that the close wrote it; it
        // is removed again so that nothing is left in the user's configuration folder.
        QFile::remove(f.form->settingsFilePath);
        f.form->close();
        QVERIFY(QFileInfo::exists(f.form->settingsFilePath));
        QFile::remove(f.form->settingsFilePath);
    }

    void writableProgramFolderKeepsTheFileBesideIt() {
        FormFixture f;
        // A writable program folder keeps the file beside it and also starts the file dialog
        // there.
        QCOMPARE(f.form->settingsFilePath, settingsPathIn(f.programFolder));
        QCOMPARE(f.form->fileDialogFolder(), f.programFolder.path());
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
