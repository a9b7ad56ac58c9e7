// The gradient sheet on the real window: the tab switch, the colours it takes, the image and
// bitmap sizes, the size controls and the saved BMP file. Also the scanline fill on its own.
#include "formfixture.h"
#include "previewhelpers.h"
#include "store/palettefile.h"

#include "app/controls/imagecontrol.h"
#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/controls/updown.h"
#include "app/pages/preview/examplelook.h"
#include "app/pages/preview/gradientimage.h"
#include "app/pages/preview/gradientsheet.h"
#include "colour/gradient.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

using chromwick::colourFromWebCode;
using chromwick::gradientBandColour;

namespace {

// Gives the expected colour of band n out of bands. The three web codes are read with
// colourFromWebCode, passed with the offset to gradientBandColour and converted with toQColor, so
// the checks compare pixels without restating the band arithmetic.
QColor bandColour(int n, int bands, const QString& start, const QString& middle, const QString& end,
                  int offset) {
    return toQColor(gradientBandColour(n, bands, colourFromWebCode(start),
                                       colourFromWebCode(middle), colourFromWebCode(end), offset));
}

// Edits a field as a user would. It focuses the field and selects all, so the typed text replaces
// the old value instead of adding to it. Then it types the text and presses Tab, so focus leaves
// the field and the edit ends.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Returns the bitmap held by the gradient image control. It stays null until a gradient is first
// generated, and its size can differ from the control's own size.
QImage pictureOf(PreviewPage* page) {
    return page->gradientPage->gradientView->picture();
}

} // namespace

// Each slot builds its own FormFixture and opens the Preview page itself, so no slot depends on
// what an earlier slot left behind.
class TestPreviewGradient : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void tabSwitchForcesRoles();
    void returningRestoresCaptionsNotMarks();
    void clickOnShownTabRunsTheSwitchAgain();
    void otherButtonsLeaveTheTabSetAlone();
    void viewGradientColours_data();
    void viewGradientColours();
    void directionAndOffsetRegenerate();
    void listChangesRegenerateOnTheGradientTab();
    void bitmapFollowsSizeFieldsImageOnlyOk();
    void okWithZeroSize();
    void upDownSteps();
    void typedSizesAreKeptInRange();
    void savesWholeBitmapAsBmp_data();
    void savesWholeBitmapAsBmp();
    void saveErrorShowsTheStandardBox();
    void fillClipsToTheSmallerOfImageAndBitmap();
    void verticalFillRepeatsOneRow();
    void largeGradient();
};

// Checks the defaults before the gradient tab is shown: the mock page is current and the direction
// is horizontal. The offset runs from 1 to 5 and starts at 1. Both size fields and the width
// up-down read 100, and the image control is 100 × 100 inside the scroll area.
void TestPreviewGradient::startState() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    GradientSheet* sheet = page->gradientPage;
    QCOMPARE(page->sheetTabs->count(), 2);
    QCOMPARE(page->sheetTabs->tabText(0), QString("Page preview"));
    QCOMPARE(page->sheetTabs->tabText(1), QString("Linear Gradient"));
    QCOMPARE(page->sheetTabs->currentIndex(), 0);
    QVERIFY(sheet->horizontalCheck->isChecked());
    QCOMPARE(sheet->offsetSlider->minimum(), 1);
    QCOMPARE(sheet->offsetSlider->maximum(), 5);
    QCOMPARE(sheet->offsetSlider->value(), 1);
    QCOMPARE(sheet->widthField->text(), QString("100"));
    QCOMPARE(sheet->heightField->text(), QString("100"));
    QCOMPARE(sheet->widthUpDown->position(), 100);
    QCOMPARE(sheet->gradientView->size(), QSize(100, 100));
    // There is no picture yet: opening the page generates nothing, and the first switch to the
    // gradient tab does.
    QVERIFY(sheet->gradientView->picture().isNull());
    QCOMPARE(sheet->gradientScroll->widget(), sheet->gradientView);
}

void TestPreviewGradient::tabSwitchForcesRoles() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    // Four entries are added and the fourth role is checked, so the forced marks can be seen
    // replacing the user's choice.
    addEntries(page, {"FF0000", "00FF00", "0000FF", "FFFFFF"});
    page->roleList->setChecked(RoleBorder, true);
    clickTab(page, 1);
    QCOMPARE(page->sheetTabs->currentIndex(), 1);
    QCOMPARE(page->previewSheets->currentIndex(), 1);
    RoleCheckList* roles = page->roleList;
    QCOMPARE(roles->caption(0), QString("start colour"));
    QCOMPARE(roles->caption(1), QString("middle colour"));
    QCOMPARE(roles->caption(2), QString("end colour"));
    QCOMPARE(roles->caption(3), QString());
    // Roles 0 to 2 are forced on and role 3 off, whatever was checked before. The whole check list
    // is disabled, so the marks cannot be changed while the gradient is shown.
    QVERIFY(roles->checked(0) && roles->checked(1) && roles->checked(2) && !roles->checked(3));
    QVERIFY(!roles->isEnabled());
    QVERIFY(!page->selectObjectsLabel->isEnabled());
    QCOMPARE(page->roleLabels, (QStringList{"start colour", "middle colour", "end colour"}));
    QVERIFY(!pictureOf(page).isNull());
    // Horizontal bands change down the image. Row 0 shows the start colour (entry 0, red) and row
    // 99 shows the middle colour (entry 1, green), because at offset 1 the last band is the middle
    // colour.
    QCOMPARE(pictureOf(page).pixelColor(50, 0), QColor(Qt::red));
    QCOMPARE(pictureOf(page).pixelColor(50, 99), QColor(Qt::green));
    // The hidden mock page is still recomputed with the forced marks.
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::red));
    QCOMPARE(page->rectangleShape->brushColour(), QColor(Qt::green));
}

void TestPreviewGradient::returningRestoresCaptionsNotMarks() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    // Only role 3 is checked before the switch. After the round trip roles 0 to 2 stay checked and
    // role 3 stays off, so the forced marks survive while the captions go back to kRoleCaptions.
    checkRoles(page, "0001");
    clickTab(page, 1);
    clickTab(page, 0);
    RoleCheckList* roles = page->roleList;
    QCOMPARE(page->previewSheets->currentIndex(), 0);
    for (int role = 0; role < 4; ++role)
        QCOMPARE(roles->caption(role), PreviewPage::kRoleCaptions[role]);
    QVERIFY(roles->checked(0) && roles->checked(1) && roles->checked(2) && !roles->checked(3));
    QVERIFY(roles->isEnabled() && page->selectObjectsLabel->isEnabled());
    // roleLabels follow the marks with the mock page's captions, one for each of the three checked
    // roles.
    QCOMPARE(page->roleLabels, (QStringList{"Background", "Rectangle", "Text"}));
    QVERIFY(!page->sampleText->isHidden());
}

void TestPreviewGradient::clickOnShownTabRunsTheSwitchAgain() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    // Both changes are made by code after the switch: the middle role is unchecked and the picture
    // is cleared. A checked role and a non-null picture afterwards show that the second click
    // reran the whole switch.
    page->roleList->setChecked(1, false);
    page->gradientPage->gradientView->setPicture(QImage());
    clickTab(page, 1);
    QVERIFY(page->roleList->checked(1));
    QVERIFY(!pictureOf(page).isNull());
    // A click on the bar beside the tabs runs the switch for the tab that is shown.
    const QPoint besideTheTabs(page->sheetTabs->tabRect(1).right() + 20,
                               page->sheetTabs->tabRect(1).center().y());
    // tabAt returning -1 confirms that the point is on the tab bar but outside any tab.
    QCOMPARE(page->sheetTabs->tabAt(besideTheTabs), -1);
    page->roleList->setChecked(2, false);
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {}, besideTheTabs);
    QCOMPARE(page->sheetTabs->currentIndex(), 1);
    QVERIFY(page->roleList->checked(2));
    // On the mock page, too.
    clickTab(page, 0);
    // The same rule holds on tab 0: a caption overwritten by code is restored to Background, both
    // by clicking the shown tab and by clicking beside the tabs.
    page->roleList->setCaption(0, "x");
    clickTab(page, 0);
    QCOMPARE(page->roleList->caption(0), QString("Background"));
    page->roleList->setCaption(0, "x");
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {}, besideTheTabs);
    QCOMPARE(page->roleList->caption(0), QString("Background"));
}

// Only the left button clicks the tab set.
void TestPreviewGradient::otherButtonsLeaveTheTabSetAlone() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    // Right and middle clicks on tab 1 must not switch: the sheet, the stack and the captions all
    // stay on the mock page.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(page->sheetTabs, button, {}, page->sheetTabs->tabRect(1).center());
        QCOMPARE(page->sheetTabs->currentIndex(), 0);
        QCOMPARE(page->previewSheets->currentIndex(), 0);
        QCOMPARE(page->roleList->caption(0), QString("Background"));
    }
    page->roleList->setCaption(0, "x");
    // A right double click on the shown tab does not rerun the switch either, so the caption
    // changed by code stays "x".
    QTest::mouseDClick(page->sheetTabs, Qt::RightButton, {}, page->sheetTabs->tabRect(0).center());
    QCOMPARE(page->roleList->caption(0), QString("x"));
    // Nor does the wheel turn it: the gradient tab would force the role marks.
    const QPoint at = page->sheetTabs->tabRect(0).center();
    // A delta of 120 is one standard wheel notch, in eighths of a degree. Both directions are
    // tried, and the tab must stay at 0 after each one.
    for (int delta : {-120, 120, -120}) {
        QWheelEvent wheel(at, page->sheetTabs->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page->sheetTabs, &wheel);
        QCOMPARE(page->sheetTabs->currentIndex(), 0);
    }
    QCOMPARE(page->roleList->caption(0), QString("x"));
}

// Each row gives the entries, the offset and the three web codes the picture must be drawn from.
// The empty and one-entry rows keep C0C0C0, 000000 and 808080, and the two-entry row replaces only
// start and middle.
void TestPreviewGradient::viewGradientColours_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("end");

    QTest::newRow("empty list: silver to black") << QStringList{} << 1 << "C0C0C0"
                                                 << "000000"
                                                 << "808080";
    QTest::newRow("empty list, offset 2: towards grey") << QStringList{} << 2 << "C0C0C0"
                                                        << "000000"
                                                        << "808080";
    QTest::newRow("one entry keeps the defaults") << QStringList{"FF0000"} << 1 << "C0C0C0"
                                                  << "000000"
                                                  << "808080";
    QTest::newRow("two entries, offset 3: grey end")
        << QStringList{"FF0000", "0000FF"} << 3 << "FF0000"
        << "0000FF"
        << "808080";
    QTest::newRow("three entries, offset 1")
        << QStringList{"FF0000", "0000FF", "00FF00"} << 1 << "FF0000"
        << "0000FF"
        << "808080";
    // With three entries at offset 4, all three codes come from the list, so row 99 shows 00FF00.
    QTest::newRow("three entries, offset 4")
        << QStringList{"FF0000", "0000FF", "00FF00"} << 4 << "FF0000"
        << "0000FF"
        << "00FF00";
}

void TestPreviewGradient::viewGradientColours() {
    QFETCH(QStringList, entries);
    QFETCH(int, offset);
    QFETCH(QString, start);
    QFETCH(QString, middle);
    QFETCH(QString, end);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, entries);
    clickTab(page, 1);
    // Setting the slider regenerates the picture, so the checks below see the chosen offset.
    page->gradientPage->offsetSlider->setValue(offset);
    const QImage image = pictureOf(page);
    QCOMPARE(image.size(), QSize(100, 100));
    // Every row is checked at both edge columns. In horizontal mode a row has one colour across
    // the width, and row n takes band n of 100.
    for (int row = 0; row < 100; ++row) {
        const QColor expected = bandColour(row, 100, start, middle, end, offset);
        QCOMPARE(image.pixelColor(0, row), expected);
        QCOMPARE(image.pixelColor(99, row), expected);
    }
    QCOMPARE(image.pixelColor(0, 0), webColour(start));
    // In every data row the first image row is the start colour. The last row is the middle colour
    // at offset 1 and the end colour otherwise; for example, three entries at offset 4 end in
    // 00FF00.
    QCOMPARE(image.pixelColor(0, 99), webColour(offset == 1 ? middle : end));
}

void TestPreviewGradient::directionAndOffsetRegenerate() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"000000", "FFFFFF", "FF0000"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    // Unchecking the direction box regenerates at once, with bands changing across the width, so a
    // single row (row 70 here) holds all 100 bands.
    QTest::mouseClick(sheet->horizontalCheck, Qt::LeftButton);
    QVERIFY(!sheet->horizontalCheck->isChecked());
    QImage image = pictureOf(page);
    for (int column = 0; column < 100; ++column)
        QCOMPARE(image.pixelColor(column, 70),
                 bandColour(column, 100, "000000", "FFFFFF", "FF0000", 1));
    sheet->offsetSlider->setFocus();
    // The Right arrow moves the slider from 1 to 2 and regenerates. At offset 2 the last column
    // shows the end colour (entry 2, red) and column 50 shows the middle colour (entry 1, white).
    QTest::keyClick(sheet->offsetSlider, Qt::Key_Right);
    QCOMPARE(sheet->offsetSlider->value(), 2);
    image = pictureOf(page);
    QCOMPARE(image.pixelColor(99, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(50, 0), QColor(Qt::white));
}

void TestPreviewGradient::listChangesRegenerateOnTheGradientTab() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF", "00FF00"});
    clickTab(page, 1);
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(Qt::red));
    // Entries 0 to 2 are labelled: dropping entry 2 on entry 0 swaps them.
    clickEntry(page->previewList, 2);
    // The three entries hold the forced start, middle and end roles, so the drop swaps entries 0
    // and 2. The picture's first pixel then follows the new start colour, green.
    dragEntry(page->previewList, 2, 0);
    QCOMPARE(page->entries(), (QStringList{"00FF00", "0000FF", "FF0000"}));
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(Qt::green));
    // Clearing the list brings back the grey C0C0C0 start colour that an empty list gives.
    page->clearListAction->trigger();
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
}

// Typed sizes go to the bitmap at once; the image control changes only with "Ok".
void TestPreviewGradient::bitmapFollowsSizeFieldsImageOnlyOk() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    // Typing 300 moves the width up-down at once but regenerates nothing. The picture stays 100 ×
    // 100 until the slider change below.
    typeInto(sheet->widthField, "300");
    QCOMPARE(sheet->widthUpDown->position(), 300);
    QCOMPARE(pictureOf(page).size(), QSize(100, 100)); // nothing regenerated yet
    sheet->offsetSlider->setValue(2);
    QImage image = pictureOf(page);
    // After regeneration the bitmap takes the typed 300 × 100, while the control keeps 100 × 100.
    QCOMPARE(image.size(), QSize(300, 100));
    QCOMPARE(sheet->gradientView->size(), QSize(100, 100));
    // Bands laid out for 100 × 100; the rest of the bitmap stays blank.
    QCOMPARE(image.pixelColor(99, 99), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(299, 0), QColor(Qt::white));

    // Ok resizes the control to the fields' 300 × 100 and regenerates. The bands now span the full
    // width, so column 299 of row 0 shows the start colour, red.
    QTest::mouseClick(sheet->applySizeButton, Qt::LeftButton);
    image = pictureOf(page);
    QCOMPARE(sheet->gradientView->size(), QSize(300, 100));
    QCOMPARE(image.size(), QSize(300, 100));
    QCOMPARE(image.pixelColor(299, 0), QColor(Qt::red));

    // A smaller bitmap than the image: bands for the image, clipped to the bitmap.
    typeInto(sheet->heightField, "40");
    sheet->offsetSlider->setValue(1);
    image = pictureOf(page);
    QCOMPARE(image.size(), QSize(300, 40));
    QCOMPARE(sheet->gradientView->size(), QSize(300, 100));
    // The height is 40 while the control is still 100 high, so row 39 takes band 39 of 100, not
    // the last band of 40.
    QCOMPARE(image.pixelColor(0, 39), bandColour(39, 100, "FF0000", "0000FF", "808080", 1));
}

// Ok with a width of 0 leaves the control 2 wide and the bitmap 1 wide. With both fields at 0 the
// control is 2 × 2 and the bitmap 1 × 1, still drawn in the default start colour because the list
// is empty.
void TestPreviewGradient::okWithZeroSize() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    typeInto(sheet->widthField, "0");
    QTest::mouseClick(sheet->applySizeButton, Qt::LeftButton);
    QCOMPARE(sheet->gradientView->size(), QSize(2, 100));
    QCOMPARE(pictureOf(page).size(), QSize(1, 100));
    typeInto(sheet->heightField, "0");
    QTest::mouseClick(sheet->applySizeButton, Qt::LeftButton);
    QCOMPARE(sheet->gradientView->size(), QSize(2, 2));
    QCOMPARE(pictureOf(page).size(), QSize(1, 1));
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
}

// The width up-down runs from 0 to 2000 in steps of 5. From 100, one Up gives 105, and two Downs
// then give 95.
void TestPreviewGradient::upDownSteps() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    UpDown* width = sheet->widthUpDown;
    QCOMPARE(width->minimum(), 0);
    QCOMPARE(width->maximum(), 2000);
    QCOMPARE(width->increment(), 5);
    QTest::mouseClick(width->upButton(), Qt::LeftButton);
    QCOMPARE(sheet->widthField->text(), QString("105"));
    QTest::mouseClick(width->downButton(), Qt::LeftButton);
    QTest::mouseClick(width->downButton(), Qt::LeftButton);
    QCOMPARE(sheet->widthField->text(), QString("95"));
    // The arrows start from the number typed in the field.
    typeInto(sheet->widthField, "1998");
    // Typing 1998 and adding one step of 5 would give 2003; the result is held at the 2000
    // maximum.
    QTest::mouseClick(width->upButton(), Qt::LeftButton);
    QCOMPARE(width->position(), 2000);
    QCOMPARE(sheet->widthField->text(), QString("2000"));
    typeInto(sheet->heightField, "3");
    sheet->heightField->setFocus();
    // The arrow keys inside the field step as well. From 3, a Down stops at the minimum 0 instead
    // of -2, and an Up then gives 5.
    QTest::keyClick(sheet->heightField, Qt::Key_Down);
    QCOMPARE(sheet->heightField->text(), QString("0"));
    QTest::keyClick(sheet->heightField, Qt::Key_Up);
    QCOMPARE(sheet->heightField->text(), QString("5"));
    // Stepping regenerates nothing by itself.
    QCOMPARE(pictureOf(page).size(), QSize(100, 100));
}

void TestPreviewGradient::typedSizesAreKeptInRange() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    GradientSheet* sheet = page->gradientPage;
    // The range check works without the gradient tab shown: 2500 is cut to the 2000 maximum, and
    // the field text is rewritten to match.
    typeInto(sheet->widthField, "2500");
    QCOMPARE(sheet->widthUpDown->position(), 2000);
    QCOMPARE(sheet->widthField->text(), QString("2000"));
    typeInto(sheet->widthField, "abc-"); // not accepted: the field keeps digits only
    QCOMPARE(sheet->widthUpDown->position(), 2000);
    sheet->widthField->clear();
    QCOMPARE(sheet->widthUpDown->position(), 2000); // an empty field keeps the last position
}

// The sizes are typed without Ok, so the control stays 100 × 100. For 37 × 21, rows of 111 bytes
// pad to 112, so the file should be 54 + 112 × 21 = 2406 bytes. For 300 × 100, rows are 900 bytes
// and the file is 90054 bytes.
void TestPreviewGradient::savesWholeBitmapAsBmp_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("name");

    // Any extension: written as BMP.
    QTest::newRow("bitmap smaller than the image, vertical") << "37"
                                                             << "21" << false << "gradient.img";
    // Typed without "Ok": the bitmap is wider than the image control, blank beyond it.
    QTest::newRow("bitmap wider than the image") << "300"
                                                 << "100" << true << "gradient.bmp";
}

// The whole bitmap is saved as a 24-bit BMP whatever the extension, including any blank part
// beyond the image control. The save dialog is set up for bitmaps only.
void TestPreviewGradient::savesWholeBitmapAsBmp() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, horizontal);
    QFETCH(QString, name);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF", "00FF00"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    // Typing both fields changes only the bitmap size. The vertical row also unchecks the
    // direction box before the slider regenerates.
    typeInto(sheet->widthField, width);
    typeInto(sheet->heightField, height);
    if (!horizontal)
        QTest::mouseClick(sheet->horizontalCheck, Qt::LeftButton);
    sheet->offsetSlider->setValue(2); // regenerates
    const QSize size(width.toInt(), height.toInt());
    const QImage shown = pictureOf(page);
    QCOMPARE(shown.size(), size);
    QCOMPARE(sheet->gradientView->size(), QSize(100, 100));
    // The seam answers the save dialog with the path. An empty texts() afterwards means no message
    // box appeared.
    f.seam.saveAnswers = {path};
    QTest::mouseClick(sheet->saveGradientButton, Qt::LeftButton);
    QCOMPARE(f.seam.texts(), QStringList{});
    QCOMPARE(f.seam.dialogFolders, QStringList{f.programFolder.path()});
    QCOMPARE(f.seam.dialogFilters, QStringList{"bitmap(*.bmp)"});
    QCOMPARE(f.seam.dialogSuffixes, QStringList{"bmp"});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(int(quint8(bytes.at(28))), 24); // bits per pixel
    // BMP rows are padded to a multiple of 4 bytes: 37 pixels × 3 bytes = 111, which becomes 112.
    const int rowBytes = (size.width() * 3 + 3) / 4 * 4;
    // The 54 bytes are the 14-byte file header plus the 40-byte info header; no palette follows at
    // 24 bits.
    QCOMPARE(bytes.size(), 54 + rowBytes * size.height());
    QImage readBack;
    // Reading the file back and comparing every pixel with the shown picture proves that the blank
    // area beyond the control is written too.
    QVERIFY(readBack.loadFromData(bytes, "BMP"));
    QCOMPARE(readBack.size(), size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(readBack.pixel(x, y), shown.pixel(x, y));
    // Pixel (0, 0) is the start colour in both orientations.
    QCOMPARE(readBack.pixelColor(0, 0), QColor(Qt::red));
    if (size.width() > 100)
        QCOMPARE(readBack.pixelColor(size.width() - 1, 0), QColor(Qt::white));

    // The list's Save as still offers its own filter and extension afterwards.
    f.seam.saveAnswers = {dir.filePath("list")};
    // After the gradient save, the list's Save as must still set its own filter and its colours
    // suffix, not the bitmap ones.
    page->saveListAsAction->trigger();
    QCOMPARE(f.seam.dialogFilters.last(), chromwick::savePaletteFilters());
    QCOMPARE(f.seam.dialogSuffixes.last(), QString("colours"));
}

void TestPreviewGradient::saveErrorShowsTheStandardBox() {
    QTemporaryDir dir;
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    const QImage before = pictureOf(page);
    f.seam.saveAnswers = {dir.path()}; // a folder given as the file
    QTest::mouseClick(page->gradientPage->saveGradientButton, Qt::LeftButton);
    // The failed save shows exactly one error box, and that box names the path.
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
    QVERIFY(f.seam.boxes.first().text.contains(dir.path()));
    // The failed save leaves the picture unchanged.
    QCOMPARE(pictureOf(page), before);
}

// paintGradient takes the image, the size the bands are laid out for, the direction, the colours
// and the offset. Only the part of the image inside both sizes is painted.
void TestPreviewGradient::fillClipsToTheSmallerOfImageAndBitmap() {
    const GradientColours colours{colourFromWebCode(u"FF0000"), colourFromWebCode(u"0000FF"),
                                  colourFromWebCode(u"00FF00")};
    QImage large(50, 30, QImage::Format_RGB32);
    large.fill(Qt::magenta);
    // A 50 × 30 image gets bands for 20 × 10, so pixels from x 20 and from y 10 onwards keep their
    // magenta.
    paintGradient(large, QSize(20, 10), true, colours, 2);
    QCOMPARE(large.pixelColor(19, 9), QColor(Qt::green)); // last band: the end colour
    QCOMPARE(large.pixelColor(20, 9), QColor(Qt::magenta));
    QCOMPARE(large.pixelColor(0, 10), QColor(Qt::magenta));
    // Rows take bands out of 10, the laid-out height, not out of the image's 30.
    for (int row = 0; row < 10; ++row)
        QCOMPARE(
            large.pixelColor(0, row),
            toQColor(gradientBandColour(row, 10, colours.start, colours.middle, colours.end, 2)));

    QImage small(5, 3, QImage::Format_RGB32);
    small.fill(Qt::magenta);
    // A 5 × 3 image gets vertical bands for 100 × 100. Columns 0 to 4 take bands 0 to 4 of 100,
    // and the rest is clipped away.
    paintGradient(small, QSize(100, 100), false, colours, 1);
    for (int x = 0; x < 5; ++x)
        QCOMPARE(
            small.pixelColor(x, 2),
            toQColor(gradientBandColour(x, 100, colours.start, colours.middle, colours.end, 1)));
}

void TestPreviewGradient::verticalFillRepeatsOneRow() {
    const GradientColours colours{colourFromWebCode(u"000000"), colourFromWebCode(u"FFFFFF"),
                                  colourFromWebCode(u"000000")};
    QImage image(10, 4, QImage::Format_RGB32);
    // The bands are laid out for the image's own 10 × 4, vertical, in black, white and black.
    paintGradient(image, image.size(), false, colours, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(image.pixel(x, y), image.pixel(x, 0));
    // At offset 3 both the first and the last column are black: the start and end colours here.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(9, 3), QColor(Qt::black));
}

// Uses the largest size, 2000 × 2000, reached by typing both fields and pressing Ok.
void TestPreviewGradient::largeGradient() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    typeInto(sheet->widthField, "2000");
    typeInto(sheet->heightField, "2000");
    QTest::mouseClick(sheet->applySizeButton, Qt::LeftButton);
    const QImage image = pictureOf(page);
    QCOMPARE(image.size(), QSize(2000, 2000));
    QCOMPARE(sheet->gradientView->size(), QSize(2000, 2000));
    QCOMPARE(image.pixelColor(1999, 0), QColor(Qt::red));
    // In horizontal mode row 0 is the start colour, red, across all 2000 columns. At offset 1, row
    // 1999 is the middle colour, blue.
    QCOMPARE(image.pixelColor(0, 1999), QColor(Qt::blue));
    // The scroll box scrolls over the large image.
    QVERIFY(sheet->gradientScroll->verticalScrollBar()->maximum() > 0);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class defined in this source file.
QTEST_MAIN(TestPreviewGradient)
#include "test_previewgradient.moc"
