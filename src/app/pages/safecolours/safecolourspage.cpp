/*
 * Lays out the web-safe colours page: a black header strip carrying two option boxes, and below it
 * a grid of swatches whose cells hold web codes. The grid calls back into the page to paint each
 * cell, to name it for screen readers, and to handle double clicks, Enter and mouse moves. Each of
 * these callbacks is wrapped in the host's guarded call. Cells show no colour until fillGrid has
 * run. applyColumnWidthRule splits the grid's client width evenly over the columns. Whatever the
 * page does with a chosen code goes through PageHost.
 */
#include "app/pages/safecolours/safecolourspage.h"

#include "app/controls/anchors.h"
#include "app/controls/fonts.h"
#include "app/controls/qtcolour.h"
#include "app/controls/stringgrid.h"
#include "app/pages/pagehost.h"
#include "colour/safepalette.h"
#include "colour/webcolour.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace {

// Both AnchorLayouts place their widgets in these design coordinates.
const QSize kDesignSize(712, 481);

QCheckBox* headerCheckBox(QWidget* parent, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setFont(pixelFont("Tahoma", 11));
    box->setChecked(true);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Window); // not the window's button face
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::yellow);
    palette.setColor(QPalette::ButtonText, Qt::yellow);
    box->setPalette(palette);
    return box;
}

} // namespace

SafeColoursPage::SafeColoursPage(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    createHeader();
    createGrid();
}

void SafeColoursPage::createHeader() {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    selectColourHeader = new QLabel(" Select Colour:", this);
    selectColourHeader->setFont(pixelFont("Trebuchet MS", 15, true));
    selectColourHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    selectColourHeader->setAutoFillBackground(true);
    selectColourHeader->setBackgroundRole(QPalette::Window);
    QPalette palette = selectColourHeader->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x99));
    selectColourHeader->setPalette(palette);
    anchors->add(selectColourHeader, QRect(0, 0, kDesignSize.width(), 18), kAnchorsLeftTopRight);

    addToPreviewCheck = headerCheckBox(this, "Add to Preview with Copy");
    // The check boxes start at y -2 and are 24 high, a little taller than the 18-pixel header
    // strip they sit on.
    anchors->add(addToPreviewCheck, QRect(344, -2, 153, 24), kAnchorsTopRight);
    copyOnDoubleClickCheck = headerCheckBox(this, "Copy to clipboard with Double click ");
    anchors->add(copyOnDoubleClickCheck, QRect(505, -2, 192, 24), kAnchorsTopRight);
}

void SafeColoursPage::createGrid() {
    safeGrid = new StringGrid(this);
    safeGrid->setColRowCount(chromwick::kSafePaletteColumns,
                             chromwick::kSafePaletteSize / chromwick::kSafePaletteColumns);
    safeGrid->setDefaultRowHeight(kRowHeight);
    safeGrid->setShowVerticalScrollBar(true);
    auto* anchors = new AnchorLayout(this, kDesignSize);
    anchors->add(safeGrid, QRect(0, 18, kDesignSize.width(), kDesignSize.height() - 18),
                 kAnchorsAll);
    setTabOrder(safeGrid, copyOnDoubleClickCheck);
    setTabOrder(copyOnDoubleClickCheck, addToPreviewCheck);
    safeGrid->setAccessibleName("Web-safe colours");

    // Every grid event reaches the page through m_host.guarded, never by a direct call from the
    // grid.
    safeGrid->onDrawCell = [this](QPainter& p, int c, int r, const QRect& rect) {
        m_host.guarded([&] { drawSafeCell(p, c, r, rect); });
    };
    safeGrid->onCellName = [this](int c, int r) { return safeCellName(c, r); };
    connect(safeGrid, &StringGrid::doubleClicked, this,
            [this] { m_host.guarded([this] { onSafeGridDoubleClick(); }); });
    connect(safeGrid, &StringGrid::keyPressed, this,
            [this](QChar& key) { m_host.guarded([&] { onSafeGridKeyPress(key); }); });
    connect(safeGrid, &StringGrid::mouseMoved, this, [this](Qt::MouseButtons, int x, int y) {
        m_host.guarded([&] { onSafeGridMouseMove(x, y); });
    });
}

void SafeColoursPage::fillGrid() {
    // Fills row by row: after the last column, col wraps to 0 and row advances. With six columns,
    // for example, entry 6 lands at column 0 of row 1.
    int col = 0, row = 0;
    for (int i = 0; i < chromwick::kSafePaletteSize; ++i) {
        safeGrid->setCell(col, row, chromwick::safePaletteCode(i));
        if (++col > chromwick::kSafePaletteColumns - 1) {
            col = 0;
            ++row;
        }
    }
}

void SafeColoursPage::applyColumnWidthRule() {
    // This is integer division, so any leftover pixels of the client width stay unused past the
    // last column.
    safeGrid->setDefaultColWidth(safeGrid->clientWidth() / chromwick::kSafePaletteColumns);
}

QString SafeColoursPage::currentCode() const {
    return safeGrid->cell(safeGrid->col(), safeGrid->row());
}

void SafeColoursPage::drawSafeCell(QPainter& painter, int col, int row, const QRect& rect) {
    // Cells are painted only while page 0 is the active page.
    if (m_host.activePageIndex() != 0)
        return;
    painter.fillRect(rect, Qt::white);
    const QString code = safeGrid->cell(col, row);
    // A white 3-pixel frame stays around each swatch, and empty cells stay plain white.
    if (!code.isEmpty())
        painter.fillRect(rect.adjusted(3, 3, -3, -3), webColour(code));
}

// What a screen reader says for a swatch: its code and RGB, "9966FF, 153;102;255".
QString SafeColoursPage::safeCellName(int col, int row) const {
    const QString code = safeGrid->cell(col, row);
    return code.isEmpty() ? QString() : code + ", " + chromwick::rgbText(code);
}

void SafeColoursPage::onSafeGridDoubleClick() {
    const QString code = currentCode();
    // With copying off, a double click only appends to the preview, whatever the preview box says.
    // With copying on, the preview box decides whether the code is appended as well, and the code
    // is copied with a leading #.
    if (!copyOnDoubleClickCheck->isChecked()) {
        m_host.appendToPreview(code);
        return;
    }
    if (addToPreviewCheck->isChecked())
        m_host.appendToPreview(code);
    m_host.copyWithTitleFlash("#" + code);
}

void SafeColoursPage::onSafeGridKeyPress(QChar& key) {
    // Only Enter, character 13, is handled. The key is passed by reference, so setting it to 0
    // changes the character the grid goes on with.
    if (key != QChar(13))
        return;
    key = QChar(0);
    m_host.appendToPreview(currentCode());
}

void SafeColoursPage::onSafeGridMouseMove(int x, int y) {
    int col, row;
    safeGrid->cellAtPoint(x, y, col, row);
    // A point outside every cell gives negative indexes and leaves the hint as it is.
    if (col < 0 || row < 0)
        return;
    // The code-and-RGB hint shows only over the selected cell; moving onto any other cell cancels
    // it.
    if (col == safeGrid->col() && row == safeGrid->row()) {
        const QString code = currentCode();
        safeGrid->setHint(code + " : " + chromwick::rgbText(code));
    } else {
        safeGrid->cancelHint();
    }
}
