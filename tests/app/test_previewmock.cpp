// The mock page on the real window: UpdateExample, the role check list, the border width box,
// the font dialog and the way the shapes and the sample text are painted.
#include "formfixture.h"
#include "previewhelpers.h"

#include "app/mockpage.h"
#include "app/qtcolour.h"
#include "app/rectshape.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Reads the sample text colour from the WindowText role, the role a QLabel draws its text with.
QColor textColourOf(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Each test builds its own FormFixture. Font dialog answers are scripted through f.seam, whose
// chooseFont takes answers front first and returns nullopt when none are left.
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
    void shapesPaintTheirOutlineInside_data();
    void shapesPaintTheirOutlineInside();
    void sampleTextWrapsInItsBounds();
};

// Before any recompute, both shapes have a white fill and a black pen, with pen widths 1 and 2.
// Border index 1 matches width 2, since the rows below give width = index + 1. Only the first role
// is ticked, and the sample text is hidden.
void TestPreviewMock::startLook() {
    FormFixture f;
    PreviewPage* page = f.form->TabSheet2;
    QCOMPARE(page->Shape1->brushColour(), QColor(Qt::white));
    QCOMPARE(page->Shape1->penColour(), QColor(Qt::black));
    QCOMPARE(page->Shape1->penWidth(), 1);
    QCOMPARE(page->Shape2->brushColour(), QColor(Qt::white));
    QCOMPARE(page->Shape2->penColour(), QColor(Qt::black));
    QCOMPARE(page->Shape2->penWidth(), 2);
    QVERIFY(page->Label1->isHidden());
    QCOMPARE(page->Label1->text(), QString(MockPage::kSampleText));
    QCOMPARE(page->Label1->font().pixelSize(), 13);
    QVERIFY(page->CheckListBox1->checked(0));
    QVERIFY(!page->CheckListBox1->checked(1) && !page->CheckListBox1->checked(2) &&
            !page->CheckListBox1->checked(3));
    QCOMPARE(page->BoxBorder->currentIndex(), 1);
    QCOMPARE(page->BoxBorder->count(), 5);
    QCOMPARE(page->ListBox1, QStringList{});
    QCOMPARE(page->Notebook1->currentIndex(), 0);
}

// The roles string holds one character per role, in the column order noted. Checked roles take
// entries in list order. A checked role with no entry left falls back to white, but Text falls
// back to black. An unchecked Rectangle shows the background colour, and an unchecked Border shows
// the rectangle colour. Example: "1010" with one entry gives Background FF0000 and leaves Text
// black.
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
    QTest::newRow("Background and Text, one entry")
        << QStringList{"FF0000"} << "1010" << 1 << "FF0000"
        << "FF0000"
        << "FF0000" << 2 << true << "000000" << QStringList{"Background", "Text"};
    QTest::newRow("Rectangle and Border Rectangle")
        << rgb << "0101" << 1 << "FFFFFF"
        << "FF0000"
        << "00FF00" << 2 << false << "000000" << QStringList{"Rectangle", "Border Rectangle"};
    QTest::newRow("all four, two entries")
        << QStringList{"FF0000", "00FF00"} << "1111" << 1 << "FF0000"
        << "00FF00"
        << "FFFFFF" << 2 << true << "000000"
        << QStringList{"Background", "Rectangle", "Text", "Border Rectangle"};
    QTest::newRow("no role") << rgb << "0000" << 1 << "FFFFFF"
                             << "FFFFFF"
                             << "FFFFFF" << 2 << false << "000000" << QStringList{};
    QTest::newRow("width 5, border unchecked")
        << rgb << "0100" << 4 << "FFFFFF"
        << "FF0000"
        << "FF0000" << 5 << false << "000000" << QStringList{"Rectangle"};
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
    PreviewPage* page = f.form->TabSheet2;
    // Entries, role ticks and the border index are all set before the page change, so one
    // recompute sees all of them. Appending alone does not recompute, as
    // clickOnCaptionOnlyRecomputes shows.
    addEntries(page, entries);
    for (int role = 0; role < 4; ++role)
        page->CheckListBox1->setChecked(role, roles.at(role) == '1');
    page->BoxBorder->setCurrentIndex(borderIndex);
    openPreviewPage(*f.form);

    QCOMPARE(page->Shape1->brushColour(), webColour(background));
    QCOMPARE(page->Shape2->brushColour(), webColour(rectangle));
    QCOMPARE(page->Shape2->penColour(), webColour(border));
    QCOMPARE(page->Shape2->penWidth(), borderWidth);
    QCOMPARE(!page->Label1->isHidden(), textShown);
    QCOMPARE(textColourOf(page->Label1), webColour(text));
    QCOMPARE(page->ListBox1, labels);
    // Shape1's own outline never changes.
    QCOMPARE(page->Shape1->penColour(), QColor(Qt::black));
    QCOMPARE(page->Shape1->penWidth(), 1);
}

void TestPreviewMock::clickInsideRoleBoxToggles() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    RoleCheckList* roles = page->CheckListBox1;
    // Ticking Text with two entries gives Background FF0000 and Text 00FF00, the second entry.
    QTest::mouseClick(roles, Qt::LeftButton, {}, roles->checkBoxRect(RoleText).center());
    QVERIFY(roles->checked(RoleText));
    QCOMPARE(roles->itemIndex(), -1); // the handler clears the selection bar
    QVERIFY(!page->Label1->isHidden());
    QCOMPARE(textColourOf(page->Label1), webColour(u"00FF00"));
    QCOMPARE(page->ListBox1, (QStringList{"Background", "Text"}));

    // Unticking Background shifts the entries: Text now takes FF0000, and the background falls
    // back to white.
    QTest::mouseClick(roles, Qt::LeftButton, {}, roles->checkBoxRect(RoleBackground).center());
    QVERIFY(!roles->checked(RoleBackground));
    QCOMPARE(textColourOf(page->Label1), webColour(u"FF0000"));
    QCOMPARE(page->Shape1->brushColour(), QColor(Qt::white));
}

void TestPreviewMock::clickOnCaptionOnlyRecomputes() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000"});
    RoleCheckList* roles = page->CheckListBox1;
    // The point lies 10 px from the right edge on the Rectangle row and is asserted to be outside
    // the box, so the click lands on the caption only.
    const QPoint caption(roles->width() - 10, roles->itemRect(RoleRectangle).center().y());
    QVERIFY(!roles->checkBoxRect(RoleRectangle).contains(caption));
    QTest::mouseClick(roles, Qt::LeftButton, {}, caption);
    QVERIFY(!roles->checked(RoleRectangle));
    QCOMPARE(roles->itemIndex(), -1);
    // Appending ran no recompute; the click did.
    QCOMPARE(page->Shape1->brushColour(), QColor(Qt::red));
}

void TestPreviewMock::spaceBarTogglesAndRecomputes() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    RoleCheckList* roles = page->CheckListBox1;
    roles->setFocus();
    // Selecting the Rectangle row lets Space toggle it. Background keeps FF0000, so Rectangle
    // takes the second entry, blue.
    roles->setItemIndex(RoleRectangle);
    QTest::keyClick(roles, Qt::Key_Space);
    QVERIFY(roles->checked(RoleRectangle));
    QCOMPARE(page->Shape2->brushColour(), QColor(Qt::blue));
}

void TestPreviewMock::borderWidthChoice() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    checkRoles(page, "0100");
    page->BoxBorder->setFocus();
    // End picks the last choice, "5", and Home the first, giving width 1; the pen width follows
    // the chosen text.
    QTest::keyClick(page->BoxBorder, Qt::Key_End); // the user picks "5"
    QCOMPARE(page->BoxBorder->currentText(), QString("5"));
    QCOMPARE(page->Shape2->penWidth(), 5);
    // Border is unticked, so the pen takes the rectangle's colour, the only checked role's entry
    // FF0000.
    QCOMPARE(page->Shape2->penColour(), QColor(Qt::red)); // invisible: the fill's colour
    QTest::keyClick(page->BoxBorder, Qt::Key_Home);
    QCOMPARE(page->Shape2->penWidth(), 1);
}

void TestPreviewMock::fontDialogColourIsIgnored() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"336699"});
    checkRoles(page, "0010");
    const QFont before = page->Label1->font();
    QFont chosen("Courier", 20);
    chosen.setBold(true);
    chosen.setItalic(true);
    f.seam.fontAnswers = {chosen};
    QTest::mouseClick(page->sbFont, Qt::LeftButton);
    QCOMPARE(f.seam.fontDialogInitials.size(), 1);
    // The dialog opens with the label's current font, and its answer sets family, size, bold and
    // italic.
    QCOMPARE(f.seam.fontDialogInitials.first(), before);
    QCOMPARE(page->Label1->font().family(), chosen.family());
    QCOMPARE(page->Label1->font().pointSize(), 20);
    QVERIFY(page->Label1->font().bold() && page->Label1->font().italic());
    // The text keeps its entry's colour; the dialog changes only the font.
    QCOMPARE(textColourOf(page->Label1), webColour(u"336699"));
}

void TestPreviewMock::fontDialogCancelled() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    const QFont before = page->Label1->font();
    // With no scripted answer the seam returns nullopt, which counts as cancelled. The font stays
    // the same, yet the dialog was still opened once.
    QTest::mouseClick(page->sbFont, Qt::LeftButton); // no answer: cancelled
    QCOMPARE(page->Label1->font(), before);
    QCOMPARE(f.seam.fontDialogInitials.size(), 1);
}

void TestPreviewMock::shapesPaintTheirOutlineInside_data() {
    QTest::addColumn<int>("borderIndex");
    QTest::addColumn<int>("outline");
    QTest::newRow("1 pixel") << 0 << 1;
    QTest::newRow("2 pixels") << 1 << 2;
    QTest::newRow("5 pixels") << 4 << 5;
}

void TestPreviewMock::shapesPaintTheirOutlineInside() {
    QFETCH(int, borderIndex);
    QFETCH(int, outline);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    page->BoxBorder->setCurrentIndex(borderIndex);
    // "0101" fills Shape2 with FF0000 and outlines it in 00FF00.
    checkRoles(page, "0101");
    const QImage image = page->Shape2->grab().toImage();
    const int w = image.width(), h = image.height();
    QCOMPARE(QSize(w, h), page->Shape2->size());
    // An outline n px wide covers offsets 0 to n-1 from each edge, and offset n is already fill.
    // With n = 5, x 0 to 4 and w-5 to w-1 are green and x 5 is red, so the outline is drawn
    // entirely inside the widget.
    for (const QPoint& p :
         {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(outline - 1, h / 2),
          QPoint(w - outline, h / 2), QPoint(w / 2, outline - 1), QPoint(w / 2, h - outline)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::green));
    for (const QPoint& p :
         {QPoint(outline, outline), QPoint(w - outline - 1, h - outline - 1), QPoint(w / 2, h / 2)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::red));
}

void TestPreviewMock::sampleTextWrapsInItsBounds() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"0000FF"});
    checkRoles(page, "0010");
    QVERIFY(!page->Label1->isHidden());
    // Drawn over the shapes, inside its own rectangle, on many lines.
    const QImage image = page->viewerPage->grab().toImage();
    const QRect bounds = page->Label1->geometry();
    // The label keeps its top-left at 72,74 and grows by as much as the viewer page exceeds
    // kDesignSize.
    const QSize grown = page->viewerPage->size() - MockPage::kDesignSize;
    QCOMPARE(bounds, QRect(72, 74, 379 + grown.width(), 278 + grown.height()));
    int textPixels = 0, outside = 0;
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Text pixels: blue, smoothed against the white shapes.
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as text when its blue is at least 0xC0 and its red and green are at
            // most 0x80. This rules out white and black pixels, and edge pixels blended too far
            // toward white.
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
    // More than 100 text pixels shows the text was drawn, and none outside the label's rectangle
    // shows it stays inside its bounds.
    QVERIFY(textPixels > 100);
    QCOMPARE(outside, 0);
    // Text rows spread over more than five line spacings show that the sample wraps onto several
    // lines rather than one.
    const int lineHeight = QFontMetrics(page->Label1->font()).lineSpacing();
    QVERIFY2(lastRow - firstRow > 5 * lineHeight, qPrintable(QString::number(lastRow - firstRow)));
}

QTEST_MAIN(TestPreviewMock)
#include "test_previewmock.moc"
