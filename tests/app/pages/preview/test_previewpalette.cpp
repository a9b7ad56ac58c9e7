// Open and Save as of the preview list with GIMP palettes and CSS beside the colour list: the
// dialogs' filters, the format by the chosen filter or the typed extension, golden files, and a
// malformed file shown in the standard error box with the list left as it was.
#include "formfixture.h"
#include "previewhelpers.h"

#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "store/palettefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the file's bytes, or the text "<unreadable>" when the open fails, so a failed read shows
// up as that marker in the failing comparison's output.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Looks the fixture up in the store's data folder, three levels above this test's folder, through
// QFINDTESTDATA.
QByteArray fixture(const QString& name) {
    return fileBytes(QFINDTESTDATA("../../../store/data/" + name));
}

// QVERIFY records a failure and returns from this helper only, so the test that called it carries
// on and then meets a missing or empty file.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Qt's dialog filter form: each entry is a name followed by its patterns in brackets, and entries
// are split by ";;". Open is checked against exactly this string, and Save as against it with the
// extra CSS forms appended.
const QString kFilters = "colours list(*.colours);;GIMP palette(*.gpl);;CSS colours(*.css)";
// Save as offers CSS in each other form after them; hex stays the CSS default.
const QString kSaveFilters =
    kFilters +
    ";;CSS colours in rgb()(*.css);;CSS colours in hsl()(*.css);;CSS colours in hwb()(*.css);;"
    "CSS colours in lab()(*.css);;CSS colours in lch()(*.css);;CSS colours in oklab()(*.css);;"
    "CSS colours in oklch()(*.css);;CSS colours in color(display-p3)(*.css)";
// Codes are stored without '#'. The golden three.colours, three.gpl and three.css files hold these
// three colours.
const QStringList kThree{"FF0000", "00FF00", "336699"};

} // namespace

class TestPreviewPalette : public QObject {
    Q_OBJECT
private slots:
    void saveAsFollowsFilterOrExtension_data();
    void saveAsFollowsFilterOrExtension();
    void openFollowsFilterOrExtension_data();
    void openFollowsFilterOrExtension();
    void malformedFileLeavesTheList_data();
    void malformedFileLeavesTheList();
    void saveAsWritesTheChosenCssForm();
    void openListsTheColoursKeptAsCodes();
};

// The rows show that a typed extension naming a known format (.colours, .gpl, .css) wins over the
// filter, that the filter decides for any other extension, and that with neither the colours list
// format is used. "css filter, other extension" writes CSS into a file that keeps its .txt name.
void TestPreviewPalette::saveAsFollowsFilterOrExtension_data() {
    QTest::addColumn<QString>("name");   // as the dialog gives it back, in the temporary folder
    QTest::addColumn<QString>("filter"); // the one left selected; empty: the default
    QTest::addColumn<QString>("golden");
    QTest::newRow("default filter") << "three.colours" << QString() << "three.colours";
    QTest::newRow("gimp filter") << "three.gpl" << QString("GIMP palette(*.gpl)") << "three.gpl";
    QTest::newRow("typed .gpl, default filter") << "three.gpl" << QString() << "three.gpl";
    QTest::newRow("typed .css, default filter") << "three.css" << QString() << "three.css";
    QTest::newRow("css filter, other extension")
        << "three.txt" << QString("CSS colours(*.css)") << "three.css";
    QTest::newRow("gimp filter, typed .colours")
        << "three.colours" << QString("GIMP palette(*.gpl)") << "three.colours";
}

// The seam answers the save dialog with the queued path and, only when a filter is given, with
// that filter as the selected one.
void TestPreviewPalette::saveAsFollowsFilterOrExtension() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, golden);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kThree);
    f.seam.saveAnswers = {path};
    if (!filter.isEmpty())
        f.seam.saveFilterAnswers = {filter};
    page->saveListAsAction->trigger();
    // An empty list of recorded texts means saving raised no message.
    QCOMPARE(f.seam.texts(), QStringList{});
    // The dialog is given the full filter string and the "colours" suffix, whatever answer the row
    // then picks.
    QCOMPARE(f.seam.dialogFilters, QStringList{kSaveFilters});
    QCOMPARE(f.seam.dialogSuffixes, QStringList{"colours"});
    QCOMPARE(fileBytes(path), fixture(golden));
    // Saving leaves the list's entries as they were.
    QCOMPARE(page->entries(), kThree);
}

// "site.CSS" shows that the extension is matched regardless of case. "palette" has no extension,
// so only the filter can choose GIMP. "list.txt" with no filter falls back to the colours list.
void TestPreviewPalette::openFollowsFilterOrExtension_data() {
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("name"); // the copy's name in the temporary folder
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("gpl by extension")
        << "exported.gpl"
        << "exported.gpl" << QString()
        << QStringList{"FF0000", "008080", "111111", "CCCCCC", "FFFFFF"};
    QTest::newRow("css by extension")
        << "stylesheet.css"
        << "site.CSS" << QString() << QStringList{"FF6600", "0066CC", "333333", "FFFFFF", "ABCDEF"};
    QTest::newRow("gpl by filter") << "three.gpl"
                                   << "palette" << QString("GIMP palette(*.gpl)") << kThree;
    QTest::newRow("colours by default") << "three.colours"
                                        << "list.txt" << QString() << kThree;
    // A GIMP palette named .colours is a colour list: its lines are the entries.
    QTest::newRow("extension wins over filter")
        << "three.gpl"
        << "odd.colours" << QString("GIMP palette(*.gpl)")
        << QStringList{"GIMP Palette",     "Name: three",      "Columns: 1",
                       "255 0 0\t#FF0000", "0 255 0\t#00FF00", "51 102 153\t#336699"};
}

// The list starts with one entry, "000000", which no row expects, so the comparison proves the
// list was replaced rather than appended to.
void TestPreviewPalette::openFollowsFilterOrExtension() {
    QFETCH(QString, fixtureName);
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeBytes(path, fixture(fixtureName));
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"000000"});
    checkRoles(page, "1000");
    f.seam.openAnswers = {path};
    if (!filter.isEmpty())
        f.seam.openFilterAnswers = {filter};
    // The seam hands back the fixture copy's path and, when given, the filter left selected.
    page->openListAction->trigger();
    QCOMPARE(f.seam.texts(), QStringList{});
    // Open gets the three base filters only, without Save as's extra CSS forms.
    QCOMPARE(f.seam.dialogFilters, QStringList{kFilters});
    QCOMPARE(page->entries(), entries);
    // Recomputed: the background takes the first entry.
    QCOMPARE(page->backgroundShape->brushColour(), webColour(entries.first()));
}

// Only the start of the box text is checked: the quoted path, then this line. Any text after it is
// not compared.
void TestPreviewPalette::malformedFileLeavesTheList_data() {
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("line");
    QTest::newRow("gpl") << "bad-channel.gpl"
                         << "Line 5: \"12 abc 7\tBroken\" is not a colour";
    QTest::newRow("gpl without header") << "no-header.gpl"
                                        << "Line 1: This is not a GIMP palette";
    QTest::newRow("css") << "five-digits.css"
                         << "Line 1: \"#12345\" is not a colour";
}

// The list starts with two entries so the test can show they survive a failed read unchanged.
void TestPreviewPalette::malformedFileLeavesTheList() {
    QFETCH(QString, fixtureName);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(fixtureName);
    writeBytes(path, fixture(fixtureName));
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    checkRoles(page, "1000");
    page->backgroundShape->setBrushColour(Qt::blue); // shows whether the preview was recomputed
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    // Exactly one box appears, and it is an error box.
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
    const QString text = f.seam.boxes.first().text;
    // The path appears in the platform's native separators, so the expected prefix converts it the
    // same way.
    QVERIFY2(
        text.startsWith("Cannot read file \"" + QDir::toNativeSeparators(path) + "\". " + line),
        qPrintable(text));
    // Both the entries and the blue background set above are unchanged, so a failed read neither
    // replaces the list nor recomputes the preview.
    QCOMPARE(page->entries(), (QStringList{"FF0000", "00FF00"}));
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::blue));
}

// Choosing a CSS form through the filter sets the colour notation inside a .css file. The oklch()
// filter is the one exercised here.
void TestPreviewPalette::saveAsWritesTheChosenCssForm() {
    QTemporaryDir dir;
    const QString path = dir.filePath("three.css");
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kThree);
    f.seam.saveAnswers = {path};
    f.seam.saveFilterAnswers = {"CSS colours in oklch()(*.css)"};
    page->saveListAsAction->trigger();
    QCOMPARE(f.seam.texts(), QStringList{});
    const QByteArray css = fileBytes(path);
    // Only the line for the first entry, FF0000, is checked, with exactly the rounding shown. The
    // whole file is printed when the check fails.
    QVERIFY2(css.contains("  --colour-1: oklch(0.62796 0.25768 29.23);\n"), css.constData());
    // It opens again as the same list.
    page->onClearList();
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    QCOMPARE(page->entries(), kThree);
}

// The colours whose code leaves out an alpha or the gamut are named in one box after Open.
void TestPreviewPalette::openListsTheColoursKeptAsCodes() {
    // The fixture holds nineteen colours in many CSS forms. Entry 16 (index 15) must read FF0B0C.
    QTemporaryDir dir;
    const QString path = dir.filePath("every-form.css");
    writeBytes(path, fixture("every-form.css"));
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    QCOMPARE(page->entries().size(), 19);
    QCOMPARE(page->entries().at(15), QString("FF0B0C"));
    // Every colour stored as a plain code is reported together in one information box, not in one
    // box each.
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Information);
    const QString text = f.seam.boxes.first().text;
    QVERIFY2(text.startsWith("8 of the colours of \"every-form.css\" are kept as their sRGB "
                             "codes"),
             qPrintable(text));
    // Each reported colour is listed with its line, its source text and the reason it was kept as
    // a code.
    QVERIFY2(text.contains("line 18: color(display-p3 1 0 0): outside sRGB"), qPrintable(text));
}

QTEST_MAIN(TestPreviewPalette)
#include "test_previewpalette.moc"
