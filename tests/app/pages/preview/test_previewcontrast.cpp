// The text contrast readout beside the tab set: what it says for each role combination (from the
// same single pass that colours the mock page), its hint, where it sits at the smallest and at a
// larger window, that the mouse still reaches the tab set through it, and that its hint shows.
#include "formfixture.h"
#include "previewhelpers.h"

#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/pages/preview/contrastreadout.h"
#include "app/pages/preview/mockpage.h"
#include "app/pages/preview/textcontrast.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolTip>
#include <QtTest>

using chromwick::colourFromWebCode;

namespace {

// Builds the inputs the page would pass to composeExample. `marks` holds one '0' or '1' per role,
// in the order Background, Rectangle, Text, Border Rectangle, and must have at least kRoleCount
// characters. The captions come from the page itself, so the role labels in the result are the
// ones the page shows. The text colour is left as the inputs' default.
ExampleLook lookOf(const QStringList& entries, const QString& marks, int borderIndex = 1) {
    ExampleInputs in;
    in.entries = entries;
    for (int role = 0; role < kRoleCount; ++role) {
        // QString::at is only defined for an index inside the string, so a short marks string is a
        // test error, not a row that reads as unchecked.
        in.checked[role] = marks.at(role) == '1';
        in.captions[role] = PreviewPage::kRoleCaptions.at(role);
    }
    in.borderIndex = borderIndex;
    return composeExample(in);
}

// Moves `rect` from `widget`'s own coordinates into the page's while keeping its size. Tab
// rectangles are reported relative to the tab bar, and this puts them where they can be checked
// against the readout's geometry.
QRect inPage(PreviewPage* page, QWidget* widget, const QRect& rect) {
    return QRect(widget->mapTo(page, rect.topLeft()), rect.size());
}

} // namespace

// QtTest runs the private slots in the order declared, and each name_data slot feeds rows to the
// slot of the same name without the suffix.
class TestPreviewContrast : public QObject {
    Q_OBJECT
private slots:
    void labelOfColours_data();
    void labelOfColours();
    void readoutForRoles_data();
    void readoutForRoles();
    void borderDrawn_data();
    void borderDrawn();
    void hints_data();
    void hints();
    void textBackgroundIsWhatIsPainted_data();
    void textBackgroundIsWhatIsPainted();
    void readoutFollowsEveryRecompute();
    void readoutOnlyWithTheMockPage();
    void readoutSitsInTheFreeSpace_data();
    void readoutSitsInTheFreeSpace();
    void clicksGoThroughToTheTabSet();
    void hintShowsOverTheReadout();
};

// Colour in, text out.
void TestPreviewContrast::labelOfColours_data() {
    // Across these rows the grade follows the figure: AAA from 7, AA from 4.5, "AA large" from 3
    // and "fail" below that, as in 8.5 AAA, 5.9 AA, 3.9 AA large and 2.9 fail.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("label");
    QTest::newRow("black on white") << "000000"
                                    << "FFFFFF"
                                    << "Text 21.0:1 AAA";
    QTest::newRow("white on black") << "FFFFFF"
                                    << "000000"
                                    << "Text 21.0:1 AAA";
    // The hint test further down gives 4.47 for this same pair. The label shows 4.4, not 4.5, so
    // the figure is cut down to one decimal rather than rounded, and the near miss stays at "AA
    // large".
    QTest::newRow("777777 on white never reads 4.5") << "777777"
                                                     << "FFFFFF"
                                                     << "Text 4.4:1 AA large";
    // A hair under 4.5: the figure is never above the true ratio, so it cannot read as a pass.
    QTest::newRow("898CB8 on 3E2217") << "898CB8"
                                      << "3E2217"
                                      << "Text 4.4:1 AA large";
    QTest::newRow("767676 on white") << "767676"
                                     << "FFFFFF"
                                     << "Text 4.5:1 AA";
    // Identical colours give the smallest possible ratio, 1.0, which fails every level.
    QTest::newRow("equal colours") << "336699"
                                   << "336699"
                                   << "Text 1.0:1 fail";
    QTest::newRow("blue on white") << "0000FF"
                                   << "FFFFFF"
                                   << "Text 8.5:1 AAA";
    // 2.9 is under the 3:1 large-text level, so even large text fails.
    QTest::newRow("green on red") << "00FF00"
                                  << "FF0000"
                                  << "Text 2.9:1 fail";
}

void TestPreviewContrast::labelOfColours() {
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(QString, label);
    QCOMPARE(textContrastLabel(colourFromWebCode(text), colourFromWebCode(background)), label);
}

// Checked roles take the entries in role order, and an unchecked Background leaves white behind
// everything. In the start state only Background is checked and the list is empty, so the text is
// not shown and the readout only says so.
void TestPreviewContrast::readoutForRoles_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("checks"); // Background, Rectangle, Text, Border Rectangle
    QTest::addColumn<QString>("behindText");
    QTest::addColumn<QString>("readout");

    QTest::newRow("start state") << QStringList{} << "1000"
                                 << "FFFFFF"
                                 << "Text hidden";
    QTest::newRow("no role") << QStringList{"000000"} << "0000"
                             << "FFFFFF"
                             << "Text hidden";
    // A border by itself places no text, so the readout still reports the text as hidden.
    QTest::newRow("border alone") << QStringList{"000000"} << "0001"
                                  << "FFFFFF"
                                  << "Text hidden";
    QTest::newRow("text alone, on white") << QStringList{"336699"} << "0010"
                                          << "FFFFFF"
                                          << "Text 5.9:1 AA";
    QTest::newRow("text alone, large only") << QStringList{"FF0000"} << "0010"
                                            << "FFFFFF"
                                            << "Text 3.9:1 AA large";
    QTest::newRow("text alone, fails") << QStringList{"FFFF00"} << "0010"
                                       << "FFFFFF"
                                       << "Text 1.0:1 fail";
    // An unchecked rectangle has the background's colour, so that is behind the text.
    QTest::newRow("background and text") << QStringList{"FF0000", "000000"} << "1010"
                                         << "FF0000"
                                         << "Text 5.2:1 AA";
    // The only entry goes to Background, so Text gets none and falls back to black. The result
    // matches the row above: 000000 on FF0000, 5.2.
    QTest::newRow("text's entry missing: black") << QStringList{"FF0000"} << "1010"
                                                 << "FF0000"
                                                 << "Text 5.2:1 AA";
    // A checked rectangle is behind the text, not the background.
    QTest::newRow("background, rectangle and text")
        << QStringList{"FFFFFF", "003366", "FFCC00"} << "1110"
        << "003366"
        << "Text 8.3:1 AAA";
    // With Background unchecked, Rectangle takes FFFF00 and Text takes 000080, so the text is
    // measured against the rectangle's yellow.
    QTest::newRow("rectangle and text") << QStringList{"FFFF00", "000080"} << "0110"
                                        << "FFFF00"
                                        << "Text 14.9:1 AAA";
    // Entries go Background FFFFFF, Rectangle 000000, Text 777777 and Border FF0000. The text sits
    // on the black rectangle, giving 4.6 AA, and the border colour plays no part.
    QTest::newRow("all four") << QStringList{"FFFFFF", "000000", "777777", "FF0000"} << "1111"
                              << "000000"
                              << "Text 4.6:1 AA";
    // Text takes 000000 and the border 00FF00. With no Background or Rectangle checked, the text
    // sits on white, which gives 21.0.
    QTest::newRow("text and border") << QStringList{"000000", "00FF00"} << "0011"
                                     << "FFFFFF"
                                     << "Text 21.0:1 AAA";
}

// Besides the readout, every row checks that the colour behind the text equals the rectangle's
// fill. The text always sits on the rectangle, even when the rectangle only copies the background.
void TestPreviewContrast::readoutForRoles() {
    QFETCH(QStringList, entries);
    QFETCH(QString, checks);
    QFETCH(QString, behindText);
    QFETCH(QString, readout);
    const ExampleLook look = lookOf(entries, checks);
    QCOMPARE(chromwick::webCodeOf(look.textBackground), behindText);
    QCOMPARE(look.textBackground, look.rectangleFill);
    QCOMPARE(contrastReadoutText(look), readout);
}

// borderIndex is the row in the border width box, and -1 means no width is chosen. A border counts
// as drawn only when it has a width and its colour differs from the rectangle it outlines.
void TestPreviewContrast::borderDrawn_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<int>("borderIndex");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("rectangle and border differ")
        << QStringList{"FF0000", "00FF00"} << "0101" << 1 << true;
    // Only Rectangle is checked, so the pen takes the rectangle's own FF0000. At index 4 the
    // border is wide, but it cannot be seen.
    QTest::newRow("border in the rectangle's colour")
        << QStringList{"FF0000"} << "0100" << 4 << false;
    // The rectangle is unchecked and copies the white background, and the 00FF00 border differs
    // from it, so even index 0 draws.
    QTest::newRow("border on a copied rectangle") << QStringList{"00FF00"} << "0001" << 0 << true;
    QTest::newRow("border as white as the rectangle")
        << QStringList{"FFFFFF"} << "0001" << 1 << false;
    // Both colours differ as in the first row, but without a width there is nothing to draw.
    QTest::newRow("no width chosen") << QStringList{"FF0000", "00FF00"} << "0101" << -1 << false;
    QTest::newRow("no role") << QStringList{} << "0000" << 1 << false;
}

void TestPreviewContrast::borderDrawn() {
    QFETCH(QStringList, entries);
    QFETCH(QString, checks);
    QFETCH(int, borderIndex);
    QFETCH(bool, drawn);
    QCOMPARE(borderIsDrawn(lookOf(entries, checks, borderIndex)), drawn);
}

// The hint gives the text ratio to two decimals, then a pass or fail for each of four levels. When
// a border is drawn, it adds the border measured against the background, not against the
// rectangle, with the 3:1 non-text level. In the first row FF0000 on FFFFFF is 3.99, which passes.
void TestPreviewContrast::hints_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QString>("hint");
    QTest::newRow("text and a border")
        << QStringList{"FFFFFF", "003366", "FFCC00", "FF0000"} << "1111"
        << "Text #FFCC00 on #003366: 8.33:1\n"
           "AA text (4.5:1): pass\n"
           "AA large text (3:1): pass\n"
           "AAA text (7:1): pass\n"
           "AAA large text (4.5:1): pass\n"
           "Border #FF0000 on the background #FFFFFF: 3.99:1\n"
           "Non-text (3:1): pass";
    // The border is unchecked here, so no border is drawn and the hint stops after the four text
    // levels.
    QTest::newRow("text, no border drawn") << QStringList{"FF0000"} << "1010"
                                           << "Text #000000 on #FF0000: 5.25:1\n"
                                              "AA text (4.5:1): pass\n"
                                              "AA large text (3:1): pass\n"
                                              "AAA text (7:1): fail\n"
                                              "AAA large text (4.5:1): pass";
    // With Text unchecked, one sentence takes the place of the whole text block, and the border
    // lines still follow: 00FF00 on white is 1.37, which fails 3:1.
    QTest::newRow("hidden text, border") << QStringList{"FF0000", "00FF00"} << "0101"
                                         << "The sample text is hidden: check \"Text\" to see "
                                            "its contrast.\n"
                                            "Border #00FF00 on the background #FFFFFF: 1.37:1\n"
                                            "Non-text (3:1): fail";
}

void TestPreviewContrast::hints() {
    QFETCH(QStringList, entries);
    QFETCH(QString, checks);
    QFETCH(QString, hint);
    QCOMPARE(contrastReadoutHint(lookOf(entries, checks)), hint);
}

// The colour the readout measures against is the one painted behind the text: inside the
// rectangle and clear of its widest border, at the smallest window and at a larger one.
void TestPreviewContrast::textBackgroundIsWhatIsPainted_data() {
    // `grow` is added to the form's starting size before the page opens, so the layout is measured
    // at that size.
    QTest::addColumn<QSize>("grow");
    QTest::addColumn<QString>("checks");
    QTest::newRow("smallest, rectangle checked") << QSize(0, 0) << "1110";
    QTest::newRow("smallest, rectangle unchecked") << QSize(0, 0) << "1010";
    QTest::newRow("larger, rectangle checked") << QSize(400, 250) << "1110";
}

// The page lays out and paints at each size. The look is then composed again from the page's
// entries, and the pixel below the text must be exactly the colour the readout measured against.
void TestPreviewContrast::textBackgroundIsWhatIsPainted() {
    QFETCH(QSize, grow);
    QFETCH(QString, checks);
    FormFixture f;
    f.form->resize(f.form->size() + grow);
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FFCC00", "003366", "000000"});
    page->borderWidthBox->setCurrentIndex(4); // the widest border, 5 pixels
    checkRoles(page, checks);
    // Lets the pending layout and paint events run, so the geometry and the grab below reflect the
    // checked roles.
    QCoreApplication::processEvents();

    const QRect text = page->sampleText->geometry();
    // Shrinking the rectangle by 5 on each side, the width of the widest border, shows that the
    // text lies inside the border's inner edge. A pixel taken inside the text area therefore
    // cannot land on the border's pen.
    QVERIFY(page->rectangleShape->geometry().adjusted(5, 5, -5, -5).contains(text));
    // Below the last line of the sample text nothing but the background shows.
    const QImage painted = page->viewerPage->grab().toImage();
    // Two pixels in from the text's bottom-right corner stays inside the text's area and below its
    // glyphs.
    const QPoint below = text.bottomRight() - QPoint(2, 2);
    // Index 4 is passed to match the width box set above. With "1010", Background takes FFCC00 and
    // the unchecked rectangle copies it, so FFCC00 is what must be painted.
    const ExampleLook look = lookOf(page->entries(), checks, 4);
    QCOMPARE(QColor(painted.pixel(below)), toQColor(look.textBackground));
}

// The readout and its hint must change after each change that recomputes the look: new entries,
// new role checks, a drag in the list and clearing the list.
void TestPreviewContrast::readoutFollowsEveryRecompute() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    ContrastReadout* readout = page->contrastReadout;
    // At the start only Background is checked, so the text is hidden.
    QCOMPARE(readout->text(), QString("Text hidden"));
    addEntries(page, {"FFFFFF", "003366", "FFCC00", "FF0000"});
    checkRoles(page, "1111");
    // The text is FFCC00 on the rectangle's 003366. The hint for this pair reads 8.33, shown as
    // 8.3, which is AAA.
    QCOMPARE(readout->text(), QString("Text 8.3:1 AAA"));
    // The hint is composed independently with the page's current border width, so the tooltip must
    // come from the same look as the label.
    QCOMPARE(readout->toolTip(), contrastReadoutHint(lookOf(page->entries(), "1111",
                                                            page->borderWidthBox->currentIndex())));
    QVERIFY(readout->toolTip().contains("Border #FF0000"));
    // A reordering drop recomputes, and the readout follows.
    dragEntry(page->previewList, 2, 1);
    QCOMPARE(page->entries(), (QStringList{"FFFFFF", "FFCC00", "003366", "FF0000"}));
    // The swap gives Rectangle FFCC00 and Text 003366. The ratio does not depend on which colour
    // is in front, so the label stays the same, while the hint now names the colours the other way
    // round.
    QCOMPARE(readout->text(), QString("Text 8.3:1 AAA")); // the two swapped: same pair
    QVERIFY(readout->toolTip().startsWith("Text #003366 on #FFCC00: 8.33:1"));
    page->clearListAction->trigger();
    // With no entries left, each checked role falls back to its default, which puts black text on
    // white.
    QCOMPARE(readout->text(), QString("Text 21.0:1 AAA")); // black on white
}

// The readout shows only while the first sheet, the mock page, is current. Clicking tab 1 hides
// it, and clicking back brings it back.
void TestPreviewContrast::readoutOnlyWithTheMockPage() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    QVERIFY(page->contrastReadout->isVisible());
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {}, page->sheetTabs->tabRect(1).center());
    QCOMPARE(page->previewSheets->currentIndex(), 1);
    QVERIFY(!page->contrastReadout->isVisible());
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {}, page->sheetTabs->tabRect(0).center());
    QVERIFY(page->contrastReadout->isVisible());
    // Back on the mock page, "Text" is checked by the tab switch: the readout tells.
    QCOMPARE(page->contrastReadout->text(), QString("Text 21.0:1 AAA"));
}

// Each size is measured from the form's minimum size, so the first row tests the tightest layout.
void TestPreviewContrast::readoutSitsInTheFreeSpace_data() {
    QTest::addColumn<QSize>("grow");
    QTest::newRow("smallest window") << QSize(0, 0);
    QTest::newRow("wider") << QSize(500, 0);
    QTest::newRow("taller") << QSize(0, 300);
    QTest::newRow("larger") << QSize(640, 360);
}

// The readout must sit inside the tab set's row and inside the frame, clear of every tab and every
// other control, and still fit its longest label at each window size.
void TestPreviewContrast::readoutSitsInTheFreeSpace() {
    QFETCH(QSize, grow);
    FormFixture f;
    f.form->resize(f.form->minimumSize() + grow);
    PreviewPage* page = openPreviewPage(*f.form);
    QCoreApplication::processEvents();
    // Confirms the resize was not clamped, so each row really tests the size it names.
    QCOMPARE(f.form->size(), f.form->minimumSize() + grow);
    ContrastReadout* readout = page->contrastReadout;
    const QRect at = readout->geometry();
    QVERIFY(readout->isVisible());

    // Within the tab set's row and the frame around it, beside the tabs.
    QVERIFY2(page->sheetTabs->geometry().contains(at),
             qPrintable(
                 QString("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    // Insetting the frame by one pixel on each side keeps the readout off the frame's outermost
    // pixels.
    QVERIFY(page->mockPageFrame->geometry().adjusted(1, 1, -1, -1).contains(at));
    // Tab rectangles are relative to the tab bar, so each one is mapped into the page before the
    // overlap check.
    for (int tab = 0; tab < page->sheetTabs->count(); ++tab)
        QVERIFY(!inPage(page, page->sheetTabs, page->sheetTabs->tabRect(tab)).intersects(at));
    // Clear of every other control of the page.
    for (QWidget* other : {static_cast<QWidget*>(page->previewSheets), page->listPanel})
        QVERIFY(!other->geometry().intersects(at));
    // The longest readout fits.
    readout->setText("Text 4.4:1 AA large");
    QVERIFY(readout->sizeHint().width() <= at.width());
    QVERIFY(readout->sizeHint().height() <= at.height() + 2);
}

// The readout lies over the tab set, yet the widget found at its centre must be the tab set. Mouse
// presses there reach the tabs, not the readout.
void TestPreviewContrast::clicksGoThroughToTheTabSet() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    const QPoint centre = page->contrastReadout->geometry().center();
    QCOMPARE(page->childAt(centre), page->sheetTabs);
}

// The text 777777 on white gives a hint that fails AA. The test asks the tab set, not the readout,
// for a tooltip at the readout's centre, as hovering there would.
void TestPreviewContrast::hintShowsOverTheReadout() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"777777"});
    checkRoles(page, "0010");
    QTabBar* tabs = page->sheetTabs;
    // Sends the tab bar the same tooltip help event the event system sends on hover, with the
    // local and the global position.
    auto askHint = [tabs](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, tabs->mapToGlobal(at));
        QApplication::sendEvent(tabs, &help);
    };
    askHint(tabs->mapFrom(page, page->contrastReadout->geometry().center()));
    // The tooltip may not be visible at once, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), page->contrastReadout->toolTip());
    QVERIFY(QToolTip::text().startsWith("Text #777777 on #FFFFFF: 4.47:1\nAA text (4.5:1): fail"));
    // The tooltip is hidden first, so the check over a tab starts with none showing.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    // Over a tab the readout's hint does not show.
    askHint(tabs->tabRect(0).center());
    // A tab may show a tooltip of its own, so the check only requires that it is not the readout's
    // hint.
    QVERIFY(!QToolTip::isVisible() || QToolTip::text() != page->contrastReadout->toolTip());
}

// QTEST_MAIN creates the application object the widgets need, for a test class that shows windows
// and tooltips.
QTEST_MAIN(TestPreviewContrast)
#include "test_previewcontrast.moc"
