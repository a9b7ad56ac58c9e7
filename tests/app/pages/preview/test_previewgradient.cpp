// The gradient sheet on the real window: the tab switch, the colours it takes, the image and
// bitmap sizes, the size controls and the saved BMP file. Also the scanline fill on its own.
#include "formfixture.h"
#include "previewhelpers.h"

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

using chromwick::getColorFromWeb;
using chromwick::gradientBandColour;

namespace {

void clickTab(PreviewPage* page, int index) {
    QTest::mouseClick(page->TabSet1, Qt::LeftButton, {}, page->TabSet1->tabRect(index).center());
}

QColor bandColour(int n, int bands, const QString& start, const QString& middle, const QString& end,
                  int offset) {
    return toQColor(gradientBandColour(n, bands, getColorFromWeb(start), getColorFromWeb(middle),
                                       getColorFromWeb(end), offset));
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QImage pictureOf(PreviewPage* page) {
    return page->gradientPage->ImageGrad->picture();
}

} // namespace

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

void TestPreviewGradient::startState() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    GradientSheet* sheet = page->gradientPage;
    QCOMPARE(page->TabSet1->count(), 2);
    QCOMPARE(page->TabSet1->tabText(0), QString("Page preview"));
    QCOMPARE(page->TabSet1->tabText(1), QString("Linear Gradient"));
    QCOMPARE(page->TabSet1->currentIndex(), 0);
    QVERIFY(sheet->chbHorizGrad->isChecked());
    QCOMPARE(sheet->TrackBar1->minimum(), 1);
    QCOMPARE(sheet->TrackBar1->maximum(), 5);
    QCOMPARE(sheet->TrackBar1->value(), 1);
    QCOMPARE(sheet->edWidth->text(), QString("100"));
    QCOMPARE(sheet->edHeight->text(), QString("100"));
    QCOMPARE(sheet->UpDown1->position(), 100);
    QCOMPARE(sheet->ImageGrad->size(), QSize(100, 100));
    QVERIFY(sheet->ImageGrad->picture().isNull());
    QCOMPARE(sheet->ScrollBox2->widget(), sheet->ImageGrad);
}

void TestPreviewGradient::tabSwitchForcesRoles() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00", "0000FF", "FFFFFF"});
    page->CheckListBox1->setChecked(RoleBorder, true);
    clickTab(page, 1);
    QCOMPARE(page->TabSet1->currentIndex(), 1);
    QCOMPARE(page->Notebook1->currentIndex(), 1);
    RoleCheckList* roles = page->CheckListBox1;
    QCOMPARE(roles->caption(0), QString("start colour"));
    QCOMPARE(roles->caption(1), QString("middle colour"));
    QCOMPARE(roles->caption(2), QString("end colour"));
    QCOMPARE(roles->caption(3), QString());
    QVERIFY(roles->checked(0) && roles->checked(1) && roles->checked(2) && !roles->checked(3));
    QVERIFY(!roles->isEnabled());
    QVERIFY(!page->Label2->isEnabled());
    QCOMPARE(page->ListBox1, (QStringList{"start colour", "middle colour", "end colour"}));
    QVERIFY(!pictureOf(page).isNull());
    QCOMPARE(pictureOf(page).pixelColor(50, 0), QColor(Qt::red));
    QCOMPARE(pictureOf(page).pixelColor(50, 99), QColor(Qt::green));
    // The hidden mock page is still recomputed with the forced marks.
    QCOMPARE(page->Shape1->brushColour(), QColor(Qt::red));
    QCOMPARE(page->Shape2->brushColour(), QColor(Qt::green));
}

void TestPreviewGradient::returningRestoresCaptionsNotMarks() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    checkRoles(page, "0001");
    clickTab(page, 1);
    clickTab(page, 0);
    RoleCheckList* roles = page->CheckListBox1;
    QCOMPARE(page->Notebook1->currentIndex(), 0);
    for (int role = 0; role < 4; ++role)
        QCOMPARE(roles->caption(role), PreviewPage::kRoleCaptions[role]);
    QVERIFY(roles->checked(0) && roles->checked(1) && roles->checked(2) && !roles->checked(3));
    QVERIFY(roles->isEnabled() && page->Label2->isEnabled());
    QCOMPARE(page->ListBox1, (QStringList{"Background", "Rectangle", "Text"}));
    QVERIFY(!page->Label1->isHidden());
}

void TestPreviewGradient::clickOnShownTabRunsTheSwitchAgain() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    page->CheckListBox1->setChecked(1, false);
    page->gradientPage->ImageGrad->setPicture(QImage());
    clickTab(page, 1);
    QVERIFY(page->CheckListBox1->checked(1));
    QVERIFY(!pictureOf(page).isNull());
    // A click on the bar beside the tabs runs the switch for the tab that is shown.
    const QPoint besideTheTabs(page->TabSet1->tabRect(1).right() + 20,
                               page->TabSet1->tabRect(1).center().y());
    QCOMPARE(page->TabSet1->tabAt(besideTheTabs), -1);
    page->CheckListBox1->setChecked(2, false);
    QTest::mouseClick(page->TabSet1, Qt::LeftButton, {}, besideTheTabs);
    QCOMPARE(page->TabSet1->currentIndex(), 1);
    QVERIFY(page->CheckListBox1->checked(2));
    // On the mock page, too.
    clickTab(page, 0);
    page->CheckListBox1->setCaption(0, "x");
    clickTab(page, 0);
    QCOMPARE(page->CheckListBox1->caption(0), QString("Background"));
    page->CheckListBox1->setCaption(0, "x");
    QTest::mouseClick(page->TabSet1, Qt::LeftButton, {}, besideTheTabs);
    QCOMPARE(page->CheckListBox1->caption(0), QString("Background"));
}

// Only the left button clicks the tab set.
void TestPreviewGradient::otherButtonsLeaveTheTabSetAlone() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(page->TabSet1, button, {}, page->TabSet1->tabRect(1).center());
        QCOMPARE(page->TabSet1->currentIndex(), 0);
        QCOMPARE(page->Notebook1->currentIndex(), 0);
        QCOMPARE(page->CheckListBox1->caption(0), QString("Background"));
    }
    page->CheckListBox1->setCaption(0, "x");
    QTest::mouseDClick(page->TabSet1, Qt::RightButton, {}, page->TabSet1->tabRect(0).center());
    QCOMPARE(page->CheckListBox1->caption(0), QString("x"));
    // Nor does the wheel turn it: the gradient tab would force the role marks.
    const QPoint at = page->TabSet1->tabRect(0).center();
    for (int delta : {-120, 120, -120}) {
        QWheelEvent wheel(at, page->TabSet1->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page->TabSet1, &wheel);
        QCOMPARE(page->TabSet1->currentIndex(), 0);
    }
    QCOMPARE(page->CheckListBox1->caption(0), QString("x"));
}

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
    page->gradientPage->TrackBar1->setValue(offset);
    const QImage image = pictureOf(page);
    QCOMPARE(image.size(), QSize(100, 100));
    for (int row = 0; row < 100; ++row) {
        const QColor expected = bandColour(row, 100, start, middle, end, offset);
        QCOMPARE(image.pixelColor(0, row), expected);
        QCOMPARE(image.pixelColor(99, row), expected);
    }
    QCOMPARE(image.pixelColor(0, 0), webColour(start));
    QCOMPARE(image.pixelColor(0, 99), webColour(offset == 1 ? middle : end));
}

void TestPreviewGradient::directionAndOffsetRegenerate() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"000000", "FFFFFF", "FF0000"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    QTest::mouseClick(sheet->chbHorizGrad, Qt::LeftButton);
    QVERIFY(!sheet->chbHorizGrad->isChecked());
    QImage image = pictureOf(page);
    for (int column = 0; column < 100; ++column)
        QCOMPARE(image.pixelColor(column, 70),
                 bandColour(column, 100, "000000", "FFFFFF", "FF0000", 1));
    sheet->TrackBar1->setFocus();
    QTest::keyClick(sheet->TrackBar1, Qt::Key_Right);
    QCOMPARE(sheet->TrackBar1->value(), 2);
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
    clickEntry(page->ColorBox1, 2);
    dragEntry(page->ColorBox1, 2, 0);
    QCOMPARE(page->entries(), (QStringList{"00FF00", "0000FF", "FF0000"}));
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(Qt::green));
    page->ClearList1->trigger();
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
}

// Typed sizes go to the bitmap at once; the image control changes only with "Ok".
void TestPreviewGradient::bitmapFollowsSizeFieldsImageOnlyOk() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    typeInto(sheet->edWidth, "300");
    QCOMPARE(sheet->UpDown1->position(), 300);
    QCOMPARE(pictureOf(page).size(), QSize(100, 100)); // nothing regenerated yet
    sheet->TrackBar1->setValue(2);
    QImage image = pictureOf(page);
    QCOMPARE(image.size(), QSize(300, 100));
    QCOMPARE(sheet->ImageGrad->size(), QSize(100, 100));
    // Bands laid out for 100 × 100; the rest of the bitmap stays blank.
    QCOMPARE(image.pixelColor(99, 99), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(299, 0), QColor(Qt::white));

    QTest::mouseClick(sheet->SpeedButton2, Qt::LeftButton);
    image = pictureOf(page);
    QCOMPARE(sheet->ImageGrad->size(), QSize(300, 100));
    QCOMPARE(image.size(), QSize(300, 100));
    QCOMPARE(image.pixelColor(299, 0), QColor(Qt::red));

    // A smaller bitmap than the image: bands for the image, clipped to the bitmap.
    typeInto(sheet->edHeight, "40");
    sheet->TrackBar1->setValue(1);
    image = pictureOf(page);
    QCOMPARE(image.size(), QSize(300, 40));
    QCOMPARE(sheet->ImageGrad->size(), QSize(300, 100));
    QCOMPARE(image.pixelColor(0, 39), bandColour(39, 100, "FF0000", "0000FF", "808080", 1));
}

void TestPreviewGradient::okWithZeroSize() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    typeInto(sheet->edWidth, "0");
    QTest::mouseClick(sheet->SpeedButton2, Qt::LeftButton);
    QCOMPARE(sheet->ImageGrad->size(), QSize(2, 100));
    QCOMPARE(pictureOf(page).size(), QSize(1, 100));
    typeInto(sheet->edHeight, "0");
    QTest::mouseClick(sheet->SpeedButton2, Qt::LeftButton);
    QCOMPARE(sheet->ImageGrad->size(), QSize(2, 2));
    QCOMPARE(pictureOf(page).size(), QSize(1, 1));
    QCOMPARE(pictureOf(page).pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
}

void TestPreviewGradient::upDownSteps() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    UpDown* width = sheet->UpDown1;
    QCOMPARE(width->minimum(), 0);
    QCOMPARE(width->maximum(), 2000);
    QCOMPARE(width->increment(), 5);
    QTest::mouseClick(width->upButton(), Qt::LeftButton);
    QCOMPARE(sheet->edWidth->text(), QString("105"));
    QTest::mouseClick(width->downButton(), Qt::LeftButton);
    QTest::mouseClick(width->downButton(), Qt::LeftButton);
    QCOMPARE(sheet->edWidth->text(), QString("95"));
    // The arrows start from the number typed in the field.
    typeInto(sheet->edWidth, "1998");
    QTest::mouseClick(width->upButton(), Qt::LeftButton);
    QCOMPARE(width->position(), 2000);
    QCOMPARE(sheet->edWidth->text(), QString("2000"));
    typeInto(sheet->edHeight, "3");
    sheet->edHeight->setFocus();
    QTest::keyClick(sheet->edHeight, Qt::Key_Down);
    QCOMPARE(sheet->edHeight->text(), QString("0"));
    QTest::keyClick(sheet->edHeight, Qt::Key_Up);
    QCOMPARE(sheet->edHeight->text(), QString("5"));
    // Stepping regenerates nothing by itself.
    QCOMPARE(pictureOf(page).size(), QSize(100, 100));
}

void TestPreviewGradient::typedSizesAreKeptInRange() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    GradientSheet* sheet = page->gradientPage;
    typeInto(sheet->edWidth, "2500");
    QCOMPARE(sheet->UpDown1->position(), 2000);
    QCOMPARE(sheet->edWidth->text(), QString("2000"));
    typeInto(sheet->edWidth, "abc-"); // not accepted: the field keeps digits only
    QCOMPARE(sheet->UpDown1->position(), 2000);
    sheet->edWidth->clear();
    QCOMPARE(sheet->UpDown1->position(), 2000); // an empty field keeps the last position
}

void TestPreviewGradient::savesWholeBitmapAsBmp_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("name");

    // Any extension: written as BMP.
    QTest::newRow("bitmap smaller than the image, vertical") << "37"
                                                             << "21" << false << "gradient.png";
    // Typed without "Ok": the bitmap is wider than the image control, blank beyond it.
    QTest::newRow("bitmap wider than the image") << "300"
                                                 << "100" << true << "gradient.bmp";
}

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
    typeInto(sheet->edWidth, width);
    typeInto(sheet->edHeight, height);
    if (!horizontal)
        QTest::mouseClick(sheet->chbHorizGrad, Qt::LeftButton);
    sheet->TrackBar1->setValue(2); // regenerates
    const QSize size(width.toInt(), height.toInt());
    const QImage shown = pictureOf(page);
    QCOMPARE(shown.size(), size);
    QCOMPARE(sheet->ImageGrad->size(), QSize(100, 100));
    f.seam.saveAnswers = {path};
    QTest::mouseClick(sheet->sbSaveGradient, Qt::LeftButton);
    QCOMPARE(f.seam.texts(), QStringList{});
    QCOMPARE(f.seam.dialogFolders, QStringList{f.programFolder.path()});
    QCOMPARE(f.seam.dialogFilters, QStringList{"bitmap(*.bmp)"});
    QCOMPARE(f.seam.dialogSuffixes, QStringList{"bmp"});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(int(quint8(bytes.at(28))), 24); // bits per pixel
    const int rowBytes = (size.width() * 3 + 3) / 4 * 4;
    QCOMPARE(bytes.size(), 54 + rowBytes * size.height());
    QImage readBack;
    QVERIFY(readBack.loadFromData(bytes, "BMP"));
    QCOMPARE(readBack.size(), size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(readBack.pixel(x, y), shown.pixel(x, y));
    QCOMPARE(readBack.pixelColor(0, 0), QColor(Qt::red));
    if (size.width() > 100)
        QCOMPARE(readBack.pixelColor(size.width() - 1, 0), QColor(Qt::white));

    // The list's Save as still offers its own filter and extension afterwards.
    f.seam.saveAnswers = {dir.filePath("list")};
    page->Saveas1->trigger();
    QCOMPARE(f.seam.dialogFilters.last(),
             QString("colours list(*.colours);;GIMP palette(*.gpl);;CSS colours(*.css)"));
    QCOMPARE(f.seam.dialogSuffixes.last(), QString("colours"));
}

void TestPreviewGradient::saveErrorShowsTheStandardBox() {
    QTemporaryDir dir;
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    clickTab(page, 1);
    const QImage before = pictureOf(page);
    f.seam.saveAnswers = {dir.path()}; // a folder given as the file
    QTest::mouseClick(page->gradientPage->sbSaveGradient, Qt::LeftButton);
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
    QVERIFY(f.seam.boxes.first().text.contains(dir.path()));
    QCOMPARE(pictureOf(page), before);
}

void TestPreviewGradient::fillClipsToTheSmallerOfImageAndBitmap() {
    const GradientColours colours{getColorFromWeb(u"FF0000"), getColorFromWeb(u"0000FF"),
                                  getColorFromWeb(u"00FF00")};
    QImage large(50, 30, QImage::Format_RGB32);
    large.fill(Qt::magenta);
    paintGradient(large, QSize(20, 10), true, colours, 2);
    QCOMPARE(large.pixelColor(19, 9), QColor(Qt::green)); // last band: the end colour
    QCOMPARE(large.pixelColor(20, 9), QColor(Qt::magenta));
    QCOMPARE(large.pixelColor(0, 10), QColor(Qt::magenta));
    for (int row = 0; row < 10; ++row)
        QCOMPARE(
            large.pixelColor(0, row),
            toQColor(gradientBandColour(row, 10, colours.start, colours.middle, colours.end, 2)));

    QImage small(5, 3, QImage::Format_RGB32);
    small.fill(Qt::magenta);
    paintGradient(small, QSize(100, 100), false, colours, 1);
    for (int x = 0; x < 5; ++x)
        QCOMPARE(
            small.pixelColor(x, 2),
            toQColor(gradientBandColour(x, 100, colours.start, colours.middle, colours.end, 1)));
}

void TestPreviewGradient::verticalFillRepeatsOneRow() {
    const GradientColours colours{getColorFromWeb(u"000000"), getColorFromWeb(u"FFFFFF"),
                                  getColorFromWeb(u"000000")};
    QImage image(10, 4, QImage::Format_RGB32);
    paintGradient(image, image.size(), false, colours, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(image.pixel(x, y), image.pixel(x, 0));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(9, 3), QColor(Qt::black));
}

void TestPreviewGradient::largeGradient() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    typeInto(sheet->edWidth, "2000");
    typeInto(sheet->edHeight, "2000");
    QTest::mouseClick(sheet->SpeedButton2, Qt::LeftButton);
    const QImage image = pictureOf(page);
    QCOMPARE(image.size(), QSize(2000, 2000));
    QCOMPARE(sheet->ImageGrad->size(), QSize(2000, 2000));
    QCOMPARE(image.pixelColor(1999, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(0, 1999), QColor(Qt::blue));
    // The scroll box scrolls over the large image.
    QVERIFY(sheet->ScrollBox2->verticalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestPreviewGradient)
#include "test_previewgradient.moc"
