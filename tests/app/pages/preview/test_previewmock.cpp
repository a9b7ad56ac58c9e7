// The mock page on the real window: updateExample, the role check list, the border width box,
// the font dialog and the way the shapes and the sample text are painted. Also where every
// control of the Preview page sits, what it reads and how it follows a larger window.
#include "formfixture.h"
#include "previewhelpers.h"

#include "app/controls/bevel.h"
#include "app/controls/fonts.h"
#include "app/controls/imagecontrol.h"
#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/controls/updown.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/mockpage.h"
#include "app/pages/preview/visionbutton.h"
#include "store/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>

namespace {

// Reads the label's WindowText palette colour, the colour these tests treat as the sample text's
// colour after a recompute.
QColor textColourOf(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// Maps each layout row's name to a member of the page or of its gradient sheet. Each lambda reads
// its member only when its name is looked up, and the map is rebuilt on every call. A name missing
// from the map gives nullptr, which layout turns into a failure through QVERIFY(control).
QWidget* controlNamed(PreviewPage* page, const QString& name) {
    GradientSheet* g = page->gradientPage;
    const std::map<QString, std::function<QWidget*()>> controls{
        {"mockPageFrame", [&] { return page->mockPageFrame; }},
        {"previewSheets", [&] { return page->previewSheets; }},
        {"sheetTabs", [&] { return page->sheetTabs; }},
        {"listPanel", [&] { return page->listPanel; }},
        {"listPanelEdge", [&] { return page->listPanelEdge; }},
        {"selectObjectsLabel", [&] { return page->selectObjectsLabel; }},
        {"roleList", [&] { return page->roleList; }},
        {"visionButton", [&] { return page->visionButton; }},
        {"listMenuButton", [&] { return page->listMenuButton; }},
        {"saveListCheck", [&] { return page->saveListCheck; }},
        {"previewList", [&] { return page->previewList; }},
        {"entryDetailsBox", [&] { return page->entryDetailsBox; }},
        {"entryTextLabel", [&] { return page->entryTextLabel; }},
        {"entryKindLabel", [&] { return page->entryKindLabel; }},
        {"entryRgbCaption", [&] { return page->entryRgbCaption; }},
        {"entryRgbField", [&] { return page->entryRgbField; }},
        {"borderCaption", [&] { return page->borderCaption; }},
        {"borderWidthBox", [&] { return page->borderWidthBox; }},
        {"fontButton", [&] { return page->fontButton; }},
        {"backgroundShape", [&] { return page->backgroundShape; }},
        {"rectangleShape", [&] { return page->rectangleShape; }},
        {"sampleText", [&] { return page->sampleText; }},
        {"horizontalCheck", [&] { return g->horizontalCheck; }},
        {"offsetCaption", [&] { return g->offsetCaption; }},
        {"offsetSlider", [&] { return g->offsetSlider; }},
        {"sizeBox", [&] { return g->sizeBox; }},
        {"widthCaption", [&] { return g->widthCaption; }},
        {"widthField", [&] { return g->widthField; }},
        {"widthUpDown", [&] { return g->widthUpDown; }},
        {"heightCaption", [&] { return g->heightCaption; }},
        {"heightField", [&] { return g->heightField; }},
        {"heightUpDown", [&] { return g->heightUpDown; }},
        {"applySizeButton", [&] { return g->applySizeButton; }},
        {"saveGradientButton", [&] { return g->saveGradientButton; }},
        {"gradientScroll", [&] { return g->gradientScroll; }},
        {"gradientView", [&] { return g->gradientView; }},
    };
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : found->second();
}

// Tries label, then any button, then line edit. Other widgets give a marker text that no layout
// row expects, so a row naming the wrong kind of control fails rather than matching an empty
// caption such as visionButton's.
QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return "<no text>";
}

// One edge pair along one axis: anchored on both sides it stretches, on the far side only it
// moves, on the near side only it stays. The layouts here never need the centred case.
void followAxis(int& position, int& length, int grown, bool nearSide, bool farSide) {
    // Worked example: previewList is LTB in a panel that gains 80 pixels of height, so its height
    // goes from 294 to 374, while selectObjectsLabel (LT) keeps y 5. entryDetailsBox has no
    // horizontal anchor, which passes only because the panel (TRB, no L) never widens, so grown is
    // 0. A QVERIFY2 failure returns only from this helper, but QTest still records it.
    if (nearSide && farSide)
        length += grown;
    else if (farSide)
        position += grown;
    else
        QVERIFY2(nearSide || grown == 0, "a control anchored on neither side moved");
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies the rows that X reads with
// QFETCH, and X runs once per row.
class TestPreviewMock : public QObject {
    Q_OBJECT
private slots:
    void startLook();
    void updateExample_data();
    void updateExample();
    void clickInsideRoleBoxToggles();
    void clickOnCaptionOnlyRecomputes();
    void spaceBarTogglesAndRecomputes();
    void borderWidthChoice();
    void fontDialogColourIsIgnored();
    void fontDialogCancelled();
    void realFontDialogStartsFromTheSampleFont_data();
    void realFontDialogStartsFromTheSampleFont();
    void shapesPaintTheirOutlineInside_data();
    void shapesPaintTheirOutlineInside();
    void sampleTextWrapsInItsBounds();
    void layout_data();
    void layout();
};

// The form is built but the Preview page is never opened, so these are the values before any
// recompute, which is why roleLabels is still empty. Only the Background role starts checked.
void TestPreviewMock::startLook() {
    FormFixture f;
    PreviewPage* page = f.form->previewPage();
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::white));
    QCOMPARE(page->backgroundShape->penColour(), QColor(Qt::black));
    QCOMPARE(page->backgroundShape->penWidth(), 1);
    QCOMPARE(page->rectangleShape->brushColour(), QColor(Qt::white));
    QCOMPARE(page->rectangleShape->penColour(), QColor(Qt::black));
    QCOMPARE(page->rectangleShape->penWidth(), 2);
    QVERIFY(page->sampleText->isHidden());
    QCOMPARE(page->sampleText->text(), QString(MockPage::kSampleText));
    // The sample font is set in pixels, not points; realFontDialogStartsFromTheSampleFont relies
    // on this 13-pixel start.
    QCOMPARE(page->sampleText->font().pixelSize(), 13);
    QVERIFY(page->roleList->checked(0));
    QVERIFY(!page->roleList->checked(1) && !page->roleList->checked(2) &&
            !page->roleList->checked(3));
    // Index 1 of the five choices is the starting border width. The updateExample rows pair index
    // 0, 1 and 4 with widths 1, 2 and 5, and the rectangle's starting pen width of 2 matches index
    // 1.
    QCOMPARE(page->borderWidthBox->currentIndex(), 1);
    QCOMPARE(page->borderWidthBox->count(), 5);
    QCOMPARE(page->roleLabels, QStringList{});
    QCOMPARE(page->previewSheets->currentIndex(), 0);
}

// Each colour is six hex digits read by webColour, and roles is four '0' or '1' characters in the
// order noted below. Checked roles take entries in that role order, so in "Rectangle and Border
// Rectangle" the fill gets FF0000 and the border 00FF00, while the unchecked Background stays
// white.
void TestPreviewMock::updateExample_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("roles"); // Background, Rectangle, Text, Border Rectangle
    QTest::addColumn<int>("borderIndex");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("border");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("textShown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");

    const QStringList rgb{"FF0000", "00FF00", "0000FF"};
    QTest::newRow("empty list, Background")
        << QStringList{} << "1000" << 1 << "FFFFFF"
        << "FFFFFF"
        << "FFFFFF" << 2 << false << "000000" << QStringList{"Background"};
    // With one entry, only Background gets a colour. The unchecked Rectangle shows the
    // background's FF0000 and its outline the fill's colour, while Text finds no entry left and
    // stays black.
    QTest::newRow("Background and Text, one entry")
        << QStringList{"FF0000"} << "1010" << 1 << "FF0000"
        << "FF0000"
        << "FF0000" << 2 << true << "000000" << QStringList{"Background", "Text"};
    QTest::newRow("Rectangle and Border Rectangle")
        << rgb << "0101" << 1 << "FFFFFF"
        << "FF0000"
        << "00FF00" << 2 << false << "000000" << QStringList{"Rectangle", "Border Rectangle"};
    // Text and Border Rectangle run out of entries here: the text stays black and the outline
    // falls back to white, not to the fill's 00FF00.
    QTest::newRow("all four, two entries")
        << QStringList{"FF0000", "00FF00"} << "1111" << 1 << "FF0000"
        << "00FF00"
        << "FFFFFF" << 2 << true << "000000"
        << QStringList{"Background", "Rectangle", "Text", "Border Rectangle"};
    QTest::newRow("no role") << rgb << "0000" << 1 << "FFFFFF"
                             << "FFFFFF"
                             << "FFFFFF" << 2 << false << "000000" << QStringList{};
    // Index 4 gives a 5-pixel outline; with Border Rectangle unchecked it takes the fill's FF0000.
    QTest::newRow("width 5, border unchecked")
        << rgb << "0100" << 4 << "FFFFFF"
        << "FF0000"
        << "FF0000" << 5 << false << "000000" << QStringList{"Rectangle"};
    // Index 0 gives width 1, and the only checked role, Text, takes the first entry.
    QTest::newRow("Text in its entry's colour")
        << QStringList{"336699"} << "0010" << 0 << "FFFFFF"
        << "FFFFFF"
        << "FFFFFF" << 1 << true << "336699" << QStringList{"Text"};
}

// The page change to the Preview page recomputes.
void TestPreviewMock::updateExample() {
    QFETCH(QStringList, entries);
    QFETCH(QString, roles);
    QFETCH(int, borderIndex);
    QFETCH(QString, background);
    QFETCH(QString, rectangle);
    QFETCH(QString, border);
    QFETCH(int, borderWidth);
    QFETCH(bool, textShown);
    QFETCH(QString, text);
    QFETCH(QStringList, labels);

    FormFixture f;
    PreviewPage* page = f.form->previewPage();
    // Every input is set before the page is opened, so the recompute run by the page change sees
    // the entries, roles and border width together.
    addEntries(page, entries);
    for (int role = 0; role < 4; ++role)
        page->roleList->setChecked(role, roles.at(role) == '1');
    page->borderWidthBox->setCurrentIndex(borderIndex);
    openPreviewPage(*f.form);

    QCOMPARE(page->backgroundShape->brushColour(), webColour(background));
    QCOMPARE(page->rectangleShape->brushColour(), webColour(rectangle));
    QCOMPARE(page->rectangleShape->penColour(), webColour(border));
    QCOMPARE(page->rectangleShape->penWidth(), borderWidth);
    // isHidden is used rather than isVisible, because isVisible also depends on every ancestor
    // being shown; isHidden reflects only whether the sample text itself was hidden.
    QCOMPARE(!page->sampleText->isHidden(), textShown);
    QCOMPARE(textColourOf(page->sampleText), webColour(text));
    QCOMPARE(page->roleLabels, labels);
    // backgroundShape's own outline never changes.
    QCOMPARE(page->backgroundShape->penColour(), QColor(Qt::black));
    QCOMPARE(page->backgroundShape->penWidth(), 1);
}

// Trace: the entries are red and green, with Background checked from the start. Checking Text
// gives Background red and Text green. Unchecking Background then moves Text to the first entry,
// red, and leaves the background white.
void TestPreviewMock::clickInsideRoleBoxToggles() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    RoleCheckList* roles = page->roleList;
    // Clicking the centre of the check box toggles the role and runs a recompute straight away,
    // without any page change.
    QTest::mouseClick(roles, Qt::LeftButton, {}, roles->checkBoxRect(RoleText).center());
    QVERIFY(roles->checked(RoleText));
    QCOMPARE(roles->itemIndex(), -1); // the handler clears the selection bar
    QVERIFY(!page->sampleText->isHidden());
    QCOMPARE(textColourOf(page->sampleText), webColour(u"00FF00"));
    QCOMPARE(page->roleLabels, (QStringList{"Background", "Text"}));

    QTest::mouseClick(roles, Qt::LeftButton, {}, roles->checkBoxRect(RoleBackground).center());
    QVERIFY(!roles->checked(RoleBackground));
    QCOMPARE(textColourOf(page->sampleText), webColour(u"FF0000"));
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::white));
}

// A click on a row's caption, away from its check box, leaves the role as it was but still
// recomputes. The point lies 10 pixels from the list's right edge, in the middle of the Rectangle
// row.
void TestPreviewMock::clickOnCaptionOnlyRecomputes() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000"});
    RoleCheckList* roles = page->roleList;
    const QPoint caption(roles->width() - 10, roles->itemRect(RoleRectangle).center().y());
    // Guards the premise: if the check box covered this point, the click would toggle the role and
    // the caption case would go untested.
    QVERIFY(!roles->checkBoxRect(RoleRectangle).contains(caption));
    QTest::mouseClick(roles, Qt::LeftButton, {}, caption);
    QVERIFY(!roles->checked(RoleRectangle));
    QCOMPARE(roles->itemIndex(), -1);
    // Appending ran no recompute; the click did.
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::red));
}

// Space acts on the current item, so the item index is set first. With Background still checked
// from the start, the newly checked Rectangle takes the second entry, blue.
void TestPreviewMock::spaceBarTogglesAndRecomputes() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    RoleCheckList* roles = page->roleList;
    roles->setFocus();
    roles->setItemIndex(RoleRectangle);
    QTest::keyClick(roles, Qt::Key_Space);
    QVERIFY(roles->checked(RoleRectangle));
    QCOMPARE(page->rectangleShape->brushColour(), QColor(Qt::blue));
}

// End and Home jump to the last and first choices, widths 5 and 1. Rectangle alone is checked, so
// it takes the first entry, red, and the unchecked border uses the fill's colour.
void TestPreviewMock::borderWidthChoice() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    checkRoles(page, "0100");
    page->borderWidthBox->setFocus();
    QTest::keyClick(page->borderWidthBox, Qt::Key_End); // the user picks "5"
    QCOMPARE(page->borderWidthBox->currentText(), QString("5"));
    QCOMPARE(page->rectangleShape->penWidth(), 5);
    QCOMPARE(page->rectangleShape->penColour(), QColor(Qt::red)); // invisible: the fill's colour
    QTest::keyClick(page->borderWidthBox, Qt::Key_Home);
    QCOMPARE(page->rectangleShape->penWidth(), 1);
}

// The fixture's dialog returns the queued font and records the font it was opened with. Family,
// size, bold and italic all reach the sample text, while its colour stays the Text entry's 336699.
void TestPreviewMock::fontDialogColourIsIgnored() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"336699"});
    checkRoles(page, "0010");
    const QFont before = page->sampleText->font();
    QFont chosen("Courier", 20);
    chosen.setBold(true);
    chosen.setItalic(true);
    // One answer is queued: the dialog opened by the next click returns this font.
    f.seam.fontAnswers = {chosen};
    QTest::mouseClick(page->fontButton, Qt::LeftButton);
    // Exactly one dialog opened, and it started from the sample text's current font.
    QCOMPARE(f.seam.fontDialogInitials.size(), 1);
    QCOMPARE(f.seam.fontDialogInitials.first(), before);
    QCOMPARE(page->sampleText->font().family(), chosen.family());
    QCOMPARE(page->sampleText->font().pointSize(), 20);
    QVERIFY(page->sampleText->font().bold() && page->sampleText->font().italic());
    QCOMPARE(textColourOf(page->sampleText), webColour(u"336699"));
}

// With no queued answer the sample font stays as it was, yet the dialog was still opened once.
void TestPreviewMock::fontDialogCancelled() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    const QFont before = page->sampleText->font();
    QTest::mouseClick(page->fontButton, Qt::LeftButton); // no answer: cancelled
    QCOMPARE(page->sampleText->font(), before);
    QCOMPARE(f.seam.fontDialogInitials.size(), 1);
}

namespace {

using FontChange = std::function<void(QFont&)>;

// Answers the real font dialog once it is open: notes the font it shows, applies `change` to it
// as a user would and presses OK.
void answerFontDialog(const FontChange& change, QFont& shown) {
    // The dialog runs modally inside the coming mouseClick, which does not return until the dialog
    // closes. The answer therefore has to come from this timer, firing every 5 ms inside the
    // dialog's own event loop. The timer has no parent and deletes itself once it finds the
    // dialog. `shown` is written while the caller is still blocked in mouseClick, so the reference
    // is still live.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, change, &shown] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        // Before the dialog is up, or while another modal widget is on top, the tick does nothing
        // and the next tick tries again.
        if (!dialog)
            return;
        poll->deleteLater();
        // Records the dialog's starting font before the change, so the test can check what the
        // dialog opened with.
        shown = dialog->currentFont();
        QFont font = shown;
        change(font);
        // Setting the font and then accepting stands for the user picking it and pressing OK.
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    poll->start();
}

} // namespace

// Registers the std::function type with Qt's meta-type system, which QTest needs to store it in a
// data column and read it back with QFETCH.
Q_DECLARE_METATYPE(FontChange)

// The system's dialog lists installed families only and sizes in points: it opens on the face
// that draws the sample text at its size, and what the user leaves alone keeps the sample
// text's own name and pixel size.
void TestPreviewMock::realFontDialogStartsFromTheSampleFont_data() {
    // Trace: only the size row sets points, so its expected pixel size is -1 and its point size
    // 14. The family and bold rows keep the sample text's 13-pixel size.
    QTest::addColumn<FontChange>("change");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize"); // -1: set in points
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("OK without a change")
        << FontChange([](QFont&) {}) << "Trebuchet MS" << 13 << -1 << false;
    QTest::newRow("bold only") << FontChange([](QFont& font) { font.setStyleName("Bold"); })
                               << "Trebuchet MS" << 13 << -1 << true;
    QTest::newRow("another family")
        << FontChange([](QFont& font) { font.setFamily("DejaVu Serif"); }) << "DejaVu Serif" << 13
        << -1 << false;
    QTest::newRow("another size") << FontChange([](QFont& font) { font.setPointSize(14); })
                                  << "Trebuchet MS" << -1 << 14 << false;
}

// setSeam(nullptr) makes the form open the platform's QFontDialog, which answerFontDialog drives.
// The checks read three things: the font the dialog opened with, the sample font afterwards, and
// the settings saved from the form.
void TestPreviewMock::realFontDialogStartsFromTheSampleFont() {
    QFETCH(FontChange, change);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    FormFixture f;
    f.form->setSeam(nullptr); // the system's dialogs
    PreviewPage* page = openPreviewPage(*f.form);
    const QFont before = page->sampleText->font();
    const chromwick::Settings settingsBefore = settingsOfForm(*f.form);
    QFont shown;
    answerFontDialog(change, shown);
    QTest::mouseClick(page->fontButton, Qt::LeftButton);

    // The dialog shows the installed family that stands for the sample font's name, and that
    // family resolves to the same face the sample text draws with.
    QCOMPARE(shown.family(), installedFamilyFor("Trebuchet MS"));
    QCOMPARE(QFontInfo(shown).family(), QFontInfo(before).family());
    QCOMPARE(shown.pointSize(), 10); // 13 pixels at 96 pixels per inch
    const QFont after = page->sampleText->font();
    // For the unchanged row the whole font must compare equal, not just the attributes checked
    // below.
    if (pixelSize == 13 && !bold && family == "Trebuchet MS")
        QCOMPARE(after, before); // nothing changed
    QCOMPARE(after.family(), family);
    QCOMPARE(after.pixelSize(), pixelSize);
    // pointSize() is -1 for a font set in pixels, so points are compared only in the size row.
    if (pointSize > 0)
        QCOMPARE(after.pointSize(), pointSize);
    QCOMPARE(after.bold(), bold);
    const chromwick::Settings settings = settingsOfForm(*f.form);
    QCOMPARE(settings.fontName, family);
    // The saved name always follows the chosen family. The saved size changes only when the user
    // set a size in points; otherwise it keeps its earlier value.
    QCOMPARE(settings.fontSize, pointSize > 0 ? pointSize : settingsBefore.fontSize);
}

void TestPreviewMock::shapesPaintTheirOutlineInside_data() {
    QTest::addColumn<int>("borderIndex");
    QTest::addColumn<int>("outline");
    QTest::newRow("1 pixel") << 0 << 1;
    QTest::newRow("2 pixels") << 1 << 2;
    QTest::newRow("5 pixels") << 4 << 5;
}

// Rectangle and Border Rectangle are checked, so the fill is red and the outline green. The
// outline is drawn inside the widget: for outline 2 on a 443-pixel width, columns 0, 1, 441 and
// 442 are green, and columns 2 and 440 are red.
void TestPreviewMock::shapesPaintTheirOutlineInside() {
    QFETCH(int, borderIndex);
    QFETCH(int, outline);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    page->borderWidthBox->setCurrentIndex(borderIndex);
    checkRoles(page, "0101");
    const QImage image = page->rectangleShape->grab().toImage();
    const int w = image.width(), h = image.height();
    // A grab at another device pixel ratio would be larger than the widget. Equal sizes keep one
    // image pixel per widget pixel, so the coordinates below land on the intended columns.
    QCOMPARE(QSize(w, h), page->rectangleShape->size());
    for (const QPoint& p :
         {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(outline - 1, h / 2),
          QPoint(w - outline, h / 2), QPoint(w / 2, outline - 1), QPoint(w / 2, h - outline)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::green));
    for (const QPoint& p :
         {QPoint(outline, outline), QPoint(w - outline - 1, h - outline - 1), QPoint(w / 2, h / 2)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::red));
}

// Only Text is checked, so the sample text is blue on white shapes. Every blue-enough pixel of the
// grabbed viewer must fall inside the sample text's geometry. Their vertical span must also exceed
// five line heights, which a single line cannot reach.
void TestPreviewMock::sampleTextWrapsInItsBounds() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"0000FF"});
    checkRoles(page, "0010");
    QVERIFY(!page->sampleText->isHidden());
    // Drawn over the shapes, inside its own rectangle, on many lines.
    const QImage image = page->viewerPage->grab().toImage();
    const QRect bounds = page->sampleText->geometry();
    const QSize grown = page->viewerPage->size() - MockPage::kDesignSize;
    // The design rectangle 72,74 379x278 grows by the viewer's growth beyond its design size on
    // both axes, as its LTRB anchors require.
    QCOMPARE(bounds, QRect(72, 74, 379 + grown.width(), 278 + grown.height()));
    int textPixels = 0, outside = 0;
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Text pixels: blue, smoothed against the white shapes.
            const QColor c = image.pixelColor(x, y);
            // Edge pixels blended with white gain red and green and lose blue. Past these limits
            // they are skipped, so only clearly blue pixels count, and white or black pixels never
            // do.
            if (c.blue() < 0xC0 || c.red() > 0x80 || c.green() > 0x80)
                continue;
            if (bounds.contains(x, y)) {
                ++textPixels;
                if (firstRow < 0)
                    firstRow = y;
                lastRow = y;
            } else {
                ++outside;
            }
        }
    }
    // More than 100 pixels rules out a grab in which the text was barely drawn.
    QVERIFY(textPixels > 100);
    QCOMPARE(outside, 0);
    const int lineHeight = QFontMetrics(page->sampleText->font()).lineSpacing();
    QVERIFY2(lastRow - firstRow > 5 * lineHeight, qPrintable(QString::number(lastRow - firstRow)));
}

// Design rectangles are relative to the control's parent at its design size: the page, the list
// panel or the preview sheet. Anchors are the letters L, T, R and B. A font is family/pixels, with
// an optional third part meaning bold.
void TestPreviewMock::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("designParent");
    QTest::addColumn<QRect>("design"); // width 0: sized to its text; negative: at least that wide
    QTest::addColumn<QString>("anchors");
    QTest::addColumn<QString>("text"); // "-": not checked
    QTest::addColumn<QString>("font"); // family/pixels[/bold]; empty: not checked

    // The panel has the size of listPanel's design rectangle and the sheet that of previewSheets';
    // these are the parents their children are measured in.
    const QSize page(712, 481), panel(164, 481), sheet(511, 425);
    // The defaults leave text and font unchecked for rows that do not give them.
    auto row = [](const char* name, QSize parent, QRect design, const char* anchors,
                  const QString& text = "-", const QString& font = QString()) {
        QTest::newRow(name) << QString(name) << parent << design << QString(anchors) << text
                            << font;
    };
    row("mockPageFrame", page, {8, 10, 525, 458}, "LTRB");
    row("previewSheets", page, {15, 16, 511, 425}, "LTRB");
    row("sheetTabs", page, {9, 444, 523, 21}, "LRB", "-", "MS Sans Serif/11");
    row("listPanel", page, {548, 0, 164, 481}, "TRB", "-", "Tahoma/11");
    row("listPanelEdge", panel, {0, 0, 9, 477}, "LTB");
    row("selectObjectsLabel", panel, {12, 5, 142, 16}, "LT",
        "Select object(s):", "Trebuchet MS/12/bold");
    row("roleList", panel, {12, 25, 106, 56}, "LT");
    row("visionButton", panel, {120, 25, 32, 22}, "LT", "");
    row("listMenuButton", panel, {12, 81, 37, 18}, "LT", "");
    row("saveListCheck", panel, {59, 81, 93, 17}, "LT", "Save temp list");
    row("previewList", panel, {12, 103, 140, 294}, "LTB", "-", "Tahoma/11");
    // Anchored at the bottom only: it follows the panel's height but has no horizontal anchor,
    // which holds because the panel itself never widens.
    row("entryDetailsBox", panel, {12, 403, 140, 18}, "B");
    row("entryTextLabel", panel, {17, 405, 135, 13}, "LB", "");
    row("entryKindLabel", panel, {84, 405, 65, 13}, "LB", "");
    // Width 0: the caption sizes itself to its text, so only its position is checked.
    row("entryRgbCaption", panel, {12, 428, 0, 0}, "LB", "RGB:");
    row("entryRgbField", panel, {52, 425, 100, 21}, "LB", "");
    row("borderCaption", panel, {12, 455, 0, 0}, "LB", "Border (px):");
    row("borderWidthBox", panel, {75, 452, 36, 21}, "LB");
    row("fontButton", panel, {117, 450, 35, 22}, "LB", "Font");
    row("backgroundShape", sheet, {3, 4, 505, 414}, "LTRB");
    row("rectangleShape", sheet, {40, 51, 443, 328}, "LTRB");
    row("sampleText", sheet, {72, 74, 379, 278}, "LTRB", MockPage::kSampleText, "Trebuchet MS/13");
    // A negative width means at least 68 pixels wide, with the height of 17 exact.
    row("horizontalCheck", sheet, {5, 9, -68, 17}, "LT", "Horizontal");
    row("offsetCaption", sheet, {96, 10, 0, 0}, "LT", "Offset:");
    row("offsetSlider", sheet, {131, 8, 89, 25}, "LT");
    row("sizeBox", sheet, {238, 4, 223, 31}, "LT");
    row("widthCaption", sheet, {244, 12, 0, 0}, "LT", "Width:");
    row("widthField", sheet, {281, 8, 33, 21}, "LT", "100");
    row("widthUpDown", sheet, {314, 8, 16, 21}, "LT");
    row("heightCaption", sheet, {336, 11, 0, 0}, "LT", "Height:");
    row("heightField", sheet, {376, 8, 33, 21}, "LT", "100");
    row("heightUpDown", sheet, {409, 8, 16, 21}, "LT");
    row("applySizeButton", sheet, {432, 8, 23, 22}, "LT", "Ok");
    row("saveGradientButton", sheet, {476, 6, 25, 25}, "LT", "");
    row("gradientScroll", sheet, {4, 40, 502, 377}, "LTRB");
}

// Each control at its design rectangle as its anchors carry it, at the window's first size and
// in a larger window.
void TestPreviewMock::layout() {
    QFETCH(QString, name);
    QFETCH(QSize, designParent);
    QFETCH(QRect, design);
    QFETCH(QString, anchors);
    QFETCH(QString, text);
    QFETCH(QString, font);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    QWidget* control = controlNamed(page, name);
    QVERIFY(control);
    if (text != "-")
        QCOMPARE(textOf(control), text);
    if (!font.isEmpty()) {
        const QStringList parts = font.split('/');
        QCOMPARE(control->font().family(), parts.at(0));
        QCOMPARE(control->font().pixelSize(), parts.at(1).toInt());
        QCOMPARE(control->font().bold(), parts.size() > 2);
    }
    // The first pass checks the window's first size, and the second grows it by 120x80. The
    // expected rectangle comes from the parent's actual size minus its design size, so it holds
    // even if the first size already differs from the design.
    for (const QSize grow : {QSize(0, 0), QSize(120, 80)}) {
        f.form->resize(f.form->size() + grow);
        // Lets the resize, and the layout it triggers, finish before the geometry is read.
        QCoreApplication::processEvents();
        const QSize parent = control->parentWidget()->size();
        // Example: rectangleShape (LTRB) in a sheet 120 wider and 80 taller than 511x425 is
        // expected at 40,51 with size 563x408.
        int x = design.x(), y = design.y(), w = design.width(), h = design.height();
        followAxis(x, w, parent.width() - designParent.width(), anchors.contains('L'),
                   anchors.contains('R'));
        followAxis(y, h, parent.height() - designParent.height(), anchors.contains('T'),
                   anchors.contains('B'));
        const QRect actual = control->geometry();
        const QString where = name + " in " + QString::number(parent.width()) + "x" +
                              QString::number(parent.height());
        QVERIFY2(actual.topLeft() == QPoint(x, y), qPrintable(where));
        // A width of 0 leaves the size unchecked, and a negative width sets a minimum width with
        // an exact height.
        if (w > 0)
            QVERIFY2(actual.size() == QSize(w, h), qPrintable(where));
        else if (w < 0)
            QVERIFY2(actual.width() >= -w && actual.height() == h, qPrintable(where));
    }
}

// QTEST_MAIN supplies a main that creates the application object. The moc include is needed
// because this Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestPreviewMock)
#include "test_previewmock.moc"
