// The Safe Colours page: grid fill and geometry, drawing, double-click, Enter, tooltip.
#include "app/controls/stringgrid.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "colour/safepalette.h"
#include "formfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// Returns the centre of a cell in viewport coordinates, which is what the mouse and help events
// below expect; CellRect takes the column first, then the row.
QPoint cellCentre(StringGrid* grid, int col, int row) {
    return grid->CellRect(col, row).center();
}

// A double-click as the system delivers it: press, release, double-click press, release.
void doubleClickAt(StringGrid* grid, QPoint pos) {
    // Every event goes to the viewport rather than the grid, because the viewport is the widget
    // that receives the grid's mouse input.
    QWidget* viewport = grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
    // The second press is built by hand as a MouseButtonDblClick event, so the grid sees the
    // press, release, double-click and release sequence in that order. Its global position is
    // mapped from the same point, so local and global coordinates agree.
    QMouseEvent second(QEvent::MouseButtonDblClick, pos, viewport->mapToGlobal(pos), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &second);
    // The closing release finishes the pair, so no button is left held for later steps of a test.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

// Sends a move with no button pressed straight to the viewport. The tests use it to make the grid
// recompute hint() and hintCancelled() without a real cursor.
void moveMouse(StringGrid* grid, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, pos, grid->viewport()->mapToGlobal(pos), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &move);
}

} // namespace

// Each test builds its own FormFixture, so every case starts from a freshly made window and grid.
class TestSafeColours : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function and every data row. Clearing the clipboard here means
    // an empty-clipboard expectation cannot be met by text copied in an earlier case.
    void init() { QGuiApplication::clipboard()->clear(); }

    // The grid holds six columns by 36 rows, filled row by row: cell (col,row) holds palette entry
    // row*6+col, as aLaterShowKeepsTheGridState checks at (4,30). Row 35 runs through the greys
    // from white to black, so the "last" row (5,35) is 000000.
    void gridFill_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << 0 << 0 << "FFFFCC";
        QTest::newRow("1,9") << 1 << 9 << "FF00CC";
        QTest::newRow("last") << 5 << 35 << "000000";
        const QStringList greys = {"FFFFFF", "CCCCCC", "999999", "666666", "333333", "000000"};
        // Each grey gets its own named row, so a wrong shade shows up by name in the output; for
        // example, "grey 999999" checks cell (2,35).
        for (int col = 0; col < 6; ++col)
            QTest::newRow(qPrintable("grey " + greys[col])) << col << 35 << greys[col];
    }
    void gridFill() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, code);
        FormFixture f;
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        QCOMPARE(grid->colCount(), 6);
        QCOMPARE(grid->rowCount(), 36);
        QCOMPARE(grid->cell(col, row), code);
        // After construction the current cell is the top-left one, (0,0).
        QCOMPARE(grid->col(), 0);
        QCOMPARE(grid->row(), 0);
    }

    // The column width is clientWidth / 6 by integer division. At 700 px: 700/6 = 116, which
    // leaves 700 - 6*116 = 4 px unused. At 702 px: 702/6 = 117 exactly, which leaves nothing.
    void columnWidthRule_data() {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("columnWidth");
        QTest::newRow("700 leaves 4 px") << 700 << 116;
        QTest::newRow("702 leaves none") << 702 << 117;
    }
    void columnWidthRule() {
        QFETCH(int, clientWidth);
        QFETCH(int, columnWidth);
        FormFixture f;
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        // The gap between outer and client width (scroll bar and frame) is kept, so resizing to
        // clientWidth + scrollBar gives exactly the client width asked for, as the next check
        // confirms.
        const int scrollBar = grid->width() - grid->clientWidth();
        grid->resize(clientWidth + scrollBar, grid->height());
        QCOMPARE(grid->clientWidth(), clientWidth);
        // The rule is applied directly, so the result does not depend on when the resize event is
        // delivered.
        f.form->safeColoursTab->applyColumnWidthRule();
        for (int c = 0; c < 6; ++c)
            QCOMPARE(grid->colWidth(c), columnWidth);
    }

    // Also while another page is shown: the grid is sized all the same.
    void windowResizeAppliesTheColumnRule() {
        FormFixture f;
        // Index 2 confirms that the safe colours page is not the one shown when the window is
        // resized.
        QCOMPARE(f.form->activePageIndex(), 2);
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        f.form->resize(1000, 600);
        // At 1000 px the client width is above 700, so the expected column width is derived from
        // the actual client width rather than fixed.
        QCOMPARE(grid->colWidth(0), grid->clientWidth() / 6);
        QVERIFY(grid->clientWidth() > 700);
    }

    // Swatches inset 3 px in white cells; the focus outline inverts every other edge pixel;
    // the strip right of the last column shows button face.
    void cellDrawing() {
        FormFixture f;
        MainWindow& form = *f.form;
        // Page code 0 makes the safe colours page active; drawsOnlyWhileItsPageIsActive shows that
        // cells are painted only then.
        form.setActivePageByCode(0);
        StringGrid* grid = form.safeColoursTab->safeGrid;
        grid->setCurrentCell(3, 0); // FFFF33
        grid->setFocus();
        // Focus arrives asynchronously, so QTRY_VERIFY polls until the grid has it. The focus
        // outline checked below depends on it.
        QTRY_VERIFY(grid->hasFocus());
        const QImage image = grid->viewport()->grab().toImage();
        // The cell is 25 px high. Offset 2 from each edge is still the white frame and offset 3 is
        // already the FFFFCC swatch, so the inset is exactly 3 px on the top-left and bottom-right
        // corners.
        const QRect cell = grid->CellRect(0, 0);
        QCOMPARE(cell.height(), 25);
        QCOMPARE(image.pixelColor(cell.left() + 2, cell.top() + 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(cell.left() + 3, cell.top() + 3), QColor(0xFF, 0xFF, 0xCC));
        QCOMPARE(image.pixelColor(cell.right() - 3, cell.bottom() - 3), QColor(0xFF, 0xFF, 0xCC));
        QCOMPARE(image.pixelColor(cell.right() - 2, cell.bottom() - 2), QColor(Qt::white));
        // Unfocused cell: white frame only.
        QCOMPARE(image.pixelColor(cell.left(), cell.top()), QColor(Qt::white));
        const QRect current = grid->CellRect(3, 0);
        // On the focused current cell (3,0), the corner pixel is black and its right neighbour is
        // white, which is the alternating outline. At offset 4 the FFFF33 swatch is untouched.
        QCOMPARE(image.pixelColor(current.left(), current.top()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(current.left() + 1, current.top()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(current.left() + 4, current.top() + 4), QColor(0xFF, 0xFF, 0x33));
        // A strip exists only when the client width is not a multiple of 6; when the division is
        // exact, this check is skipped.
        const int leftover = grid->clientWidth() - 6 * grid->colWidth(0);
        if (leftover > 0)
            QCOMPARE(image.pixelColor(grid->clientWidth() - 1, 5),
                     grid->palette().color(QPalette::Button));
    }

    void headerIsABlackStripWithYellowTexts() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        SafeColoursPage* page = f.form->safeColoursTab;
        // Pixel (1,1) of the header and the right-most top pixel of the copy box are both black,
        // so each widget paints its own background.
        QCOMPARE(page->selectColourHeader->grab().toImage().pixelColor(1, 1), QColor(Qt::black));
        QCOMPARE(page->copyOnDoubleClickCheck->grab().toImage().pixelColor(
                     page->copyOnDoubleClickCheck->width() - 1, 1),
                 QColor(Qt::black));
        QCOMPARE(
            page->selectColourHeader->palette().color(page->selectColourHeader->foregroundRole()),
            QColor(0xFF, 0xFF, 0x99));
    }

    // The header strip and the grid keep their design places and follow their anchors.
    void headerAndGridFollowTheirAnchors_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("start size") << QSize(750, 525);
        QTest::newRow("larger") << QSize(1000, 700);
    }
    void headerAndGridFollowTheirAnchors() {
        QFETCH(QSize, windowSize);
        FormFixture f;
        f.form->setActivePageByCode(0);
        f.form->resize(windowSize);
        SafeColoursPage* page = f.form->safeColoursTab;
        // dw and dh are how far the page has grown past 712 x 481. The header and the grid widen
        // by dw, and the grid also grows by dh. The two boxes shift right by dw, keeping their
        // right edges anchored: at 712 wide the copy box starts at x 505.
        const int dw = page->width() - 712;
        const int dh = page->height() - 481;
        QCOMPARE(page->selectColourHeader->geometry(), QRect(0, 0, 712 + dw, 18));
        QCOMPARE(page->addToPreviewCheck->geometry(), QRect(344 + dw, -2, 153, 24));
        QCOMPARE(page->copyOnDoubleClickCheck->geometry(), QRect(505 + dw, -2, 192, 24));
        QCOMPARE(page->safeGrid->geometry(), QRect(0, 18, 712 + dw, 463 + dh));
    }

    void headerTextsFontsAndColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("textColour");
        QTest::newRow("selectColourHeader")
            << "selectColourHeader"
            << " Select Colour:"
            << "Trebuchet MS" << 15 << true << QColor(0xFF, 0xFF, 0x99);
        QTest::newRow("copyOnDoubleClickCheck")
            << "copyOnDoubleClickCheck"
            << "Copy to clipboard with Double click "
            << "Tahoma" << 11 << false << QColor(0xFF, 0xFF, 0x00);
        QTest::newRow("addToPreviewCheck") << "addToPreviewCheck"
                                           << "Add to Preview with Copy"
                                           << "Tahoma" << 11 << false << QColor(0xFF, 0xFF, 0x00);
    }
    void headerTextsFontsAndColours() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, textColour);
        FormFixture f;
        SafeColoursPage* page = f.form->safeColoursTab;
        // The widget is chosen by name inside the test, because the data rows are built before the
        // fixture and cannot hold pointers into it.
        QWidget* widget =
            name == "selectColourHeader"       ? static_cast<QWidget*>(page->selectColourHeader)
            : name == "copyOnDoubleClickCheck" ? static_cast<QWidget*>(page->copyOnDoubleClickCheck)
                                               : static_cast<QWidget*>(page->addToPreviewCheck);
        // The header's text is read through its own member type. The other two rows are the check
        // boxes, so they are read through QCheckBox.
        const QString shown = name == "selectColourHeader"
                                  ? page->selectColourHeader->text()
                                  : static_cast<QCheckBox*>(widget)->text();
        QCOMPARE(shown, text);
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->palette().color(widget->foregroundRole()), textColour);
        // autoFillBackground must be on for the black background role to be painted at all.
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(widget->backgroundRole()), QColor(Qt::black));
    }

    void tabOrderIsGridThenTheTwoBoxes() {
        FormFixture f;
        SafeColoursPage* page = f.form->safeColoursTab;
        const QList<QWidget*> ours = {page->safeGrid, page->copyOnDoubleClickCheck,
                                      page->addToPreviewCheck};
        // The focus chain also passes through other widgets of the window. Walking it once round
        // from the grid, and recording only the first visit of each of the three widgets, gives
        // their relative tab order.
        QList<QWidget*> order;
        QWidget* w = page->safeGrid;
        do {
            if (ours.contains(w) && !order.contains(w))
                order << w;
            w = w->nextInFocusChain();
        } while (w != page->safeGrid);
        QCOMPARE(order, ours);
    }

    // The page is not on screen then: the cell handler leaves the surface as it was.
    void drawsOnlyWhileItsPageIsActive_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("draws");
        QTest::newRow("safe colours") << 0 << true;
        QTest::newRow("preview") << 1 << false;
        QTest::newRow("other colours") << 2 << false;
        // Code -1 leaves no page active; the handler must then draw nothing.
        QTest::newRow("no page") << -1 << false;
    }
    void drawsOnlyWhileItsPageIsActive() {
        QFETCH(int, page);
        QFETCH(bool, draws);
        FormFixture f;
        f.form->setActivePageByCode(page);
        QImage image(30, 25, QImage::Format_RGB32);
        // The image is filled red first, so any pixel the handler paints stands out. Red at every
        // probed point means nothing was drawn.
        image.fill(Qt::red);
        {
            // The painter lives in its own scope, so painting ends before the pixels are read.
            QPainter painter(&image);
            // Traced for the 30 x 25 rectangle: the frame covers offsets 0 to 2. The swatch runs
            // from 3 to 29-3 = 26 across and from 3 to 24-3 = 21 down. Pixels 27,22 and the corner
            // 29,24 are white again.
            f.form->safeColoursTab->drawSafeCell(painter, 0, 0, QRect(0, 0, 30, 25));
        }
        const QColor red(Qt::red);
        QCOMPARE(image.pixelColor(0, 0), draws ? QColor(Qt::white) : red);
        QCOMPARE(image.pixelColor(3, 3), draws ? QColor(0xFF, 0xFF, 0xCC) : red);
        QCOMPARE(image.pixelColor(26, 21), draws ? QColor(0xFF, 0xFF, 0xCC) : red);
        QCOMPARE(image.pixelColor(27, 22), draws ? QColor(Qt::white) : red);
        QCOMPARE(image.pixelColor(29, 24), draws ? QColor(Qt::white) : red);
    }

    // A later show (after a screen capture) fills the grid again and keeps the current cell,
    // the scroll position and the ticks.
    void aLaterShowKeepsTheGridState() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        SafeColoursPage* page = f.form->safeColoursTab;
        StringGrid* grid = page->safeGrid;
        // Row 30 lies far enough down that the grid must scroll; the next check confirms that
        // topRow moved before the window is hidden.
        grid->setCurrentCell(4, 30);
        const int top = grid->topRow();
        QVERIFY(top > 0);
        // Only the add box is changed. The copy box keeps its starting tick, so the checks after
        // the show cover both a changed and an unchanged box.
        page->addToPreviewCheck->setChecked(false);
        f.form->hide();
        f.form->show();
        // Waiting for the window to be exposed ensures the show handling has run before the grid
        // state is read.
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(grid->col(), 4);
        QCOMPARE(grid->row(), 30);
        QCOMPARE(grid->topRow(), top);
        // Row by row, (4,30) is palette entry 30*6+4 = 184, so the refill must put the same code
        // back.
        QCOMPARE(grid->cell(4, 30), QString(chromwick::safePaletteCode(30 * 6 + 4)));
        QVERIFY(page->copyOnDoubleClickCheck->isChecked());
        QVERIFY(!page->addToPreviewCheck->isChecked());
    }

    void noFocusOutlineWithoutFocus() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        // Moving focus to the check box takes it from the grid. The current cell stays (0,0), so
        // its corner must show the white frame, not the black outline pixel.
        f.form->safeColoursTab->copyOnDoubleClickCheck->setFocus();
        QTRY_VERIFY(!grid->hasFocus());
        const QImage image = grid->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    }

    // Cell (3,4) holds FF0000. With copy unticked, the double-click appends to the preview
    // whatever the add box says. With copy ticked, it puts "#FF0000" on the clipboard and in the
    // caption, and appends only when add is also ticked.
    void doubleClick_data() {
        QTest::addColumn<bool>("copyOnDoubleClick");
        QTest::addColumn<bool>("addToPreview");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("caption");
        QTest::newRow("copy unticked, add ticked") << false << true << QStringList{"FF0000"} << ""
                                                   << "Chromwick";
        QTest::newRow("copy unticked, add unticked")
            << false << false << QStringList{"FF0000"} << ""
            << "Chromwick";
        QTest::newRow("both ticked") << true << true << QStringList{"FF0000"} << "#FF0000"
                                     << "Chromwick [copy colour : #FF0000]";
        QTest::newRow("copy only") << true << false << QStringList() << "#FF0000"
                                   << "Chromwick [copy colour : #FF0000]";
    }
    void doubleClick() {
        QFETCH(bool, copyOnDoubleClick);
        QFETCH(bool, addToPreview);
        QFETCH(QStringList, entries);
        QFETCH(QString, clipboard);
        QFETCH(QString, caption);
        FormFixture f;
        MainWindow& form = *f.form;
        form.setActivePageByCode(0);
        SafeColoursPage* page = form.safeColoursTab;
        page->copyOnDoubleClickCheck->setChecked(copyOnDoubleClick);
        page->addToPreviewCheck->setChecked(addToPreview);
        // The double-click also makes (3,4) the current cell, which is checked next.
        doubleClickAt(page->safeGrid, cellCentre(page->safeGrid, 3, 4));
        QCOMPARE(page->safeGrid->col(), 3);
        QCOMPARE(page->safeGrid->row(), 4);
        QCOMPARE(form.previewPage()->entries(), entries);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(form.windowTitle(), caption);
    }

    void doubleClickRightOfTheColumnsUsesTheCurrentCell() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        SafeColoursPage* page = f.form->safeColoursTab;
        StringGrid* grid = page->safeGrid;
        // This is the same 700 px client width as columnWidthRule: six columns of 116 end at x
        // 696, so x 698 lies in the 4 px strip where there is no cell.
        const int scrollBar = grid->width() - grid->clientWidth();
        grid->resize(700 + scrollBar, grid->height());
        page->applyColumnWidthRule();
        grid->setCurrentCell(1, 1);
        doubleClickAt(grid, QPoint(698, 10));
        // The double-click hits no cell, so the current cell (1,1), FFCC00, is used. The copy box
        // is ticked by default, so its code reaches the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("#FFCC00"));
    }

    // The grid behaviour both grids rely on: one click and one double-click per double-click.
    void doubleClickIsOneClickThenADoubleClick() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        // The spies count emissions. One press and release must give exactly one click, and the
        // double-click press exactly one doubleClicked; the closing release must not add a second
        // click.
        QSignalSpy clicks(grid, &StringGrid::clicked);
        QSignalSpy doubles(grid, &StringGrid::doubleClicked);
        doubleClickAt(grid, cellCentre(grid, 2, 3));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(grid->col(), 2);
        QCOMPARE(grid->row(), 3);
    }

    void enterAppendsWhateverTheBoxesSay() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        SafeColoursPage* page = f.form->safeColoursTab;
        page->copyOnDoubleClickCheck->setChecked(false);
        page->addToPreviewCheck->setChecked(false);
        page->safeGrid->setFocus();
        // Pressing Return twice with both boxes unticked still appends the current cell's FFFFCC
        // each time. It neither copies nor changes the caption.
        QTest::keyClick(page->safeGrid, Qt::Key_Return);
        QTest::keyClick(page->safeGrid, Qt::Key_Return);
        QCOMPARE(f.form->previewPage()->entries(), QStringList({"FFFFCC", "FFFFCC"}));
        QCOMPARE(f.form->windowTitle(), QString("Chromwick"));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // Down still moves to row 1, so Return neither moved the current cell nor blocked keyboard
        // navigation.
        QTest::keyClick(page->safeGrid, Qt::Key_Down);
        QCOMPARE(page->safeGrid->row(), 1);
    }

    void tooltipOnlyOverTheCurrentCell_data() {
        QTest::addColumn<QPoint>("otherCell");
        // Each row shares one coordinate with the current cell (1,1), so a match on the row alone
        // or on the column alone would fail one of the rows.
        QTest::newRow("same row, another column") << QPoint(2, 1);
        QTest::newRow("same column, another row") << QPoint(1, 2);
    }
    void tooltipOnlyOverTheCurrentCell() {
        QFETCH(QPoint, otherCell);
        FormFixture f;
        f.form->setActivePageByCode(0);
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        grid->setCurrentCell(1, 1); // FFCC00
        const QPoint current = cellCentre(grid, 1, 1);
        moveMouse(grid, current);
        // The hint is the code followed by its decimal channels separated by semicolons: FF, CC,
        // 00 gives 255;204;0.
        QCOMPARE(grid->hint(), QString("FFCC00 : 255;204;0"));
        // The ToolTip help event is sent directly, so the test does not wait for the hover delay.
        QHelpEvent atCurrent(QEvent::ToolTip, current, grid->viewport()->mapToGlobal(current));
        QCoreApplication::sendEvent(grid->viewport(), &atCurrent);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("FFCC00 : 255;204;0"));

        const QPoint other = cellCentre(grid, otherCell.x(), otherCell.y());
        moveMouse(grid, other);
        // Moving onto a cell that is not current hides the tooltip; QTRY polls until it is gone.
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent atOther(QEvent::ToolTip, other, grid->viewport()->mapToGlobal(other));
        QCoreApplication::sendEvent(grid->viewport(), &atOther);
        // A later help event over that cell shows nothing, because its hint is cancelled.
        QVERIFY(!QToolTip::isVisible());
    }

    // Right of the last column there is no cell: the tooltip is neither changed nor hidden.
    void pointerWhereThereIsNoCellChangesNothing() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        SafeColoursPage* page = f.form->safeColoursTab;
        StringGrid* grid = page->safeGrid;
        const int scrollBar = grid->width() - grid->clientWidth();
        grid->resize(700 + scrollBar, grid->height());
        page->applyColumnWidthRule();
        grid->setCurrentCell(1, 1);
        const QPoint current = cellCentre(grid, 1, 1);
        moveMouse(grid, current);
        QHelpEvent rest(QEvent::ToolTip, current, grid->viewport()->mapToGlobal(current));
        QCoreApplication::sendEvent(grid->viewport(), &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        const QPoint strip(698, current.y());
        int col = 0, row = 0;
        // cellAtPoint reports column -1 for the strip, confirming that the point is outside every
        // cell.
        grid->cellAtPoint(strip.x(), strip.y(), col, row);
        QCOMPARE(col, -1);
        moveMouse(grid, strip);
        // Moving over the strip keeps the tooltip visible, the hint unchanged and the hint not
        // cancelled.
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(grid->hint(), QString("FFCC00 : 255;204;0"));
        QVERIFY(!grid->hintCancelled());
    }

    // The hint follows the current cell only after the next mouse move over it.
    void cellSelectedByKeyboardShowsItsTooltipAfterTheNextMove() {
        FormFixture f;
        f.form->setActivePageByCode(0);
        StringGrid* grid = f.form->safeColoursTab->safeGrid;
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        const QPoint next = cellCentre(grid, 1, 0);
        // The current cell is still (0,0), so hovering over (1,0) cancels the hint.
        moveMouse(grid, next); // not the current cell yet: no tooltip
        QVERIFY(grid->hintCancelled());
        // The Right key makes (1,0) current without any mouse move. The hint stays cancelled, so
        // the help event at that point shows nothing.
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->col(), 1);
        QHelpEvent resting(QEvent::ToolTip, next, grid->viewport()->mapToGlobal(next));
        QCoreApplication::sendEvent(grid->viewport(), &resting);
        QVERIFY(!QToolTip::isVisible());
        // A one-pixel move inside the same cell is enough to recompute the hint: FFFF99 gives
        // 255;255;153.
        moveMouse(grid, next + QPoint(1, 0));
        QCOMPARE(grid->hint(), QString("FFFF99 : 255;255;153"));
        QCoreApplication::sendEvent(grid->viewport(), &resting);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("FFFF99 : 255;255;153"));
    }
};

QTEST_MAIN(TestSafeColours)
#include "test_safecolours.moc"
