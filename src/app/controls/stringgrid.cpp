/*
 * A scrolling grid of text cells whose owner draws each cell, with one current cell that keys,
 * mouse presses and setCurrentCell move. Texts sit row-major in m_cells, columns have their own
 * widths and every row the same height. The vertical scroll bar's value is the top row, so
 * scrolling moves whole rows. Each move of the current cell goes through moveCurrent, which clamps
 * it past the fixed columns, scrolls it into view, repaints the old and new cells and tells a
 * screen reader. Mouse and key input is passed on to the owner as signals, and the hint is shown
 * as the viewport's tooltip.
 */
#include "app/controls/stringgrid.h"

#include "app/controls/accessiblechildren.h"
#include "app/controls/focusoutline.h"

#include <QAccessibleEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

// Both scroll bars start off; setShowVerticalScrollBar can turn the vertical one on. With tracking
// on, the value changes while the thumb is dragged, so scrollContentsBy repaints as it moves.
// Mouse tracking lets mouseMoved fire with no button held.
StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Button);
}

// Reshaping drops every cell's text and gives every column the default width. The current column
// is pulled to at least fixedCols but no further than the last column: with 3 columns, 1 fixed and
// m_col 0 it becomes 1. With 1 column and 1 fixed it ends at 0, below fixedCols.
void StringGrid::setColRowCount(int cols, int rows) {
    m_cols = std::max(0, cols);
    m_rows = std::max(0, rows);
    m_colWidths.assign(m_cols, m_defaultColWidth);
    m_cells = QStringList();
    for (int i = 0; i < m_cols * m_rows; ++i)
        m_cells.append(QString());
    m_col = std::min(std::max(m_col, m_fixedCols), std::max(0, m_cols - 1));
    m_row = std::min(m_row, std::max(0, m_rows - 1));
    updateScrollRange();
    viewport()->update();
    // A model reset makes StringGridAccessible::modelChange forget the cell objects it has made.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reshaped(this,
                                                  QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reshaped);
    }
}

void StringGrid::setDefaultColWidth(int width) {
    m_defaultColWidth = std::max(0, width);
    std::fill(m_colWidths.begin(), m_colWidths.end(), m_defaultColWidth);
    viewport()->update();
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= m_cols)
        return;
    m_colWidths[col] = std::max(0, width);
    viewport()->update();
}

int StringGrid::colWidth(int col) const {
    return (col >= 0 && col < m_cols) ? m_colWidths[col] : 0;
}

void StringGrid::setDefaultRowHeight(int height) {
    // At least 1, because visibleRows and cellAtPoint divide by it.
    m_rowHeight = std::max(1, height);
    updateScrollRange();
    viewport()->update();
}

void StringGrid::setShowVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollRange();
}

QString StringGrid::cell(int col, int row) const {
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return {};
    return m_cells[row * m_cols + col];
}

void StringGrid::setCell(int col, int row, const QString& text) {
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return;
    QString& stored = m_cells[row * m_cols + col];
    // Unchanged text causes no repaint and no NameChanged announcement.
    if (stored == text)
        return;
    stored = text;
    viewport()->update(CellRect(col, row));
    announceCell(QAccessible::NameChanged, col, row);
}

QString StringGrid::cellName(int col, int row) const {
    return onCellName ? onCellName(col, row) : cell(col, row);
}

void StringGrid::setCurrentCell(int col, int row) {
    moveCurrent(col, row, true);
}

// The scroll bar's value is the index of the first row shown; setTopRow is clamped by the bar to
// the range set in updateScrollRange.
int StringGrid::topRow() const {
    return verticalScrollBar()->value();
}

void StringGrid::setTopRow(int row) {
    verticalScrollBar()->setValue(row);
}

// From the grid's own geometry, so it is right on a page that is not shown yet (whose
// viewport has not been laid out).
int StringGrid::clientWidth() const {
    // Example: with 40 rows of 24 pixels (960) in a grid 200 high with a 1-pixel frame, 960 > 198,
    // so an as-needed bar is taken off the width.
    int scrollBar = 0;
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAlwaysOn ||
        (policy == Qt::ScrollBarAsNeeded && m_rows * m_rowHeight > height() - 2 * frameWidth()))
        scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return std::max(0, width() - 2 * frameWidth() - scrollBar);
}

int StringGrid::rowTop(int row) const {
    // Rows above the top give a negative y: top row 5, row 3, height 24 gives -48.
    return (row - topRow()) * m_rowHeight;
}

int StringGrid::colLeft(int col) const {
    // The sum of the widths before col; a col past the end gives the total width.
    int x = 0;
    for (int c = 0; c < col && c < m_cols; ++c)
        x += m_colWidths[c];
    return x;
}

QRect StringGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return {};
    return QRect(colLeft(col), rowTop(row), m_colWidths[col], m_rowHeight);
}

// The column is the first whose span holds x; the row is topRow plus y divided by the row height
// (top 2, height 24, y 50 gives row 4). A point right of the last column or below the last row
// clears both values to -1, so a caller can test either one.
void StringGrid::cellAtPoint(int x, int y, int& col, int& row) const {
    col = -1;
    row = -1;
    if (x < 0 || y < 0)
        return;
    int left = 0;
    for (int c = 0; c < m_cols; ++c) {
        if (x >= left && x < left + m_colWidths[c]) {
            col = c;
            break;
        }
        left += m_colWidths[c];
    }
    const int r = topRow() + y / m_rowHeight;
    if (r < m_rows)
        row = r;
    if (col < 0 || row < 0) {
        col = -1;
        row = -1;
    }
}

int StringGrid::visibleRows() const {
    // Only whole rows count: a viewport 100 high with rows of 24 shows 4. It is never below 1, so
    // a page step still moves.
    return std::max(1, viewport()->height() / m_rowHeight);
}

void StringGrid::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    // The last top row puts the last row at the bottom: 30 rows with 4 visible give a maximum of
    // 26.
    bar->setRange(0, std::max(0, m_rows - visibleRows()));
    bar->setPageStep(visibleRows());
    bar->setSingleStep(1);
}

void StringGrid::makeCurrentVisible() {
    // Scrolls as little as it can: a row above the view becomes the top row, and a row below
    // becomes the last whole row (4 visible, row 10 gives top row 7).
    if (m_row < topRow())
        setTopRow(m_row);
    else if (m_row >= topRow() + visibleRows())
        setTopRow(m_row - visibleRows() + 1);
}

void StringGrid::moveCurrent(int col, int row, bool notify) {
    // Nothing can be current when every column is fixed or there are no rows.
    if (m_cols <= m_fixedCols || m_rows == 0)
        return;
    // Targets past an edge stop at it, so an arrow key at the edge makes no move and no clicked().
    col = std::clamp(col, m_fixedCols, m_cols - 1);
    row = std::clamp(row, 0, m_rows - 1);
    if (col == m_col && row == m_row)
        return;
    // The old rectangle is taken before makeCurrentVisible may scroll. If it does scroll,
    // scrollContentsBy repaints the whole viewport anyway.
    const QRect before = CellRect(m_col, m_row);
    const int colBefore = m_col, rowBefore = m_row;
    m_col = col;
    m_row = row;
    makeCurrentVisible();
    viewport()->update(before);
    viewport()->update(CellRect(m_col, m_row));
    // Focus is announced only while the grid holds the keyboard focus, which matches the cell's
    // focused state.
    announceCell(QAccessible::SelectionRemove, colBefore, rowBefore);
    announceCell(QAccessible::Selection, m_col, m_row);
    if (hasFocus())
        announceCell(QAccessible::Focus, m_col, m_row);
    // Mouse presses pass false; their clicked() comes from mouseReleaseEvent instead.
    if (notify)
        emit clicked();
}

// Cells are the grid's accessible children, counted row by row.
void StringGrid::announceCell(QAccessible::Event change, int col, int row) {
    // The same row-major index that StringGridAccessible::child decodes.
    if (col >= 0 && col < m_cols && row >= 0 && row < m_rows)
        announceChild(this, change, row * m_cols + col);
}

void StringGrid::setHint(const QString& text) {
    m_hint = text;
    // A new hint undoes an earlier cancelHint.
    m_hintCancelled = false;
}

void StringGrid::cancelHint() {
    m_hintCancelled = true;
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

void StringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    // visibleRows counts only whole rows, so the loop runs two rows beyond that count to paint a
    // partly shown bottom row.
    const int first = topRow();
    const int last = std::min(m_rows - 1, first + visibleRows() + 1);
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            const QRect rect = CellRect(c, r);
            // Cells outside the damaged area, and zero-width columns, are skipped.
            if (!rect.intersects(event->rect()) || rect.isEmpty())
                continue;
            painter.save();
            // Each cell is clipped to its own rectangle, so the owner's drawing cannot spill into
            // its neighbours.
            painter.setClipRect(rect, Qt::IntersectClip);
            if (onDrawCell)
                onDrawCell(painter, c, r, rect);
            painter.restore();
        }
    }
    // The outline is drawn after all the cells so that no cell paints over it.
    if (hasFocus())
        drawFocusOutline(painter, CellRect(m_col, m_row));
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The scroll range depends on the viewport's height.
    updateScrollRange();
}

void StringGrid::scrollContentsBy(int, int) {
    // Cell positions are computed from topRow, so the whole viewport is repainted instead of
    // shifted. Only the vertical bar scrolls, so dx is ignored.
    viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    // This is cleared first, so that a press outside the cells lets no later drag select.
    m_pressedOnCell = false;
    if (event->button() == Qt::LeftButton) {
        int c, r;
        cellAtPoint(p.x(), p.y(), c, r);
        // Only a left press on a non-fixed cell selects it. mouseDown is still sent for every
        // press, after the selection has changed.
        if (c >= m_fixedCols && r >= 0) {
            m_pressedOnCell = true;
            moveCurrent(c, r, false);
        }
    }
    emit mouseDown(event->button(), p.x(), p.y());
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A drag that began on a cell carries the current cell along; fixed columns and empty space
    // leave it where it is.
    if (m_pressedOnCell && (event->buttons() & Qt::LeftButton)) {
        int c, r;
        cellAtPoint(p.x(), p.y(), c, r);
        if (c >= m_fixedCols && r >= 0)
            moveCurrent(c, r, false);
    }
    emit mouseMoved(event->buttons(), p.x(), p.y());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // clicked() follows mouseUp, and only for a left press that began on a selectable cell.
    const bool wasOnCell = m_pressedOnCell && event->button() == Qt::LeftButton;
    m_pressedOnCell = false;
    emit mouseUp(event->button(), p.x(), p.y());
    if (wasOnCell)
        emit clicked();
}

// The first press of a double-click has made its cell current; the second press selects
// nothing, and its release is no click.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    // Clearing this makes the release that follows emit no clicked().
    m_pressedOnCell = false;
    emit mouseDown(event->button(), p.x(), p.y());
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Navigation keys compute a target, and moveCurrent clamps it. Home goes to the first
    // non-fixed column and End to the last column; with Ctrl they go to the first or last row as
    // well.
    int c = m_col, r = m_row;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (ctrl) { // the page control's keys
            // Ignored, so the parent gets these keys.
            event->ignore();
            return;
        }
        r += event->key() == Qt::Key_PageUp ? -visibleRows() : visibleRows();
        break;
    case Qt::Key_Home:
        c = m_fixedCols;
        if (ctrl)
            r = 0;
        break;
    case Qt::Key_End:
        c = m_cols - 1;
        if (ctrl)
            r = m_rows - 1;
        break;
    default: {
        // A character goes to the owner; whatever it leaves goes on to the parent (Ctrl+Tab
        // turns the page).
        const QString text = event->text();
        // Return and Enter are sent as character 13, and other keys as the first character of
        // their text. Keys with no text, and Ctrl combinations, are not offered to the owner. The
        // owner consumes a key by setting it to null; otherwise the event stays ignored and goes
        // on to the parent.
        QChar key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                        ? QChar(13)
                        : (text.isEmpty() ? QChar() : text.at(0));
        bool consumed = false;
        if (!key.isNull() && !ctrl) {
            emit keyPressed(key);
            consumed = key.isNull();
        }
        event->setAccepted(consumed);
        return;
    }
    }
    moveCurrent(c, r, true);
    // Navigation keys are accepted even when the current cell did not move.
    event->accept();
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Repainting the current cell draws the focus outline, or erases it on focus out. Focus is
    // announced only for a selectable column, as focusChild reports.
    viewport()->update(CellRect(m_col, m_row));
    if (m_col >= m_fixedCols)
        announceCell(QAccessible::Focus, m_col, m_row);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(CellRect(m_col, m_row));
}

bool StringGrid::viewportEvent(QEvent* event) {
    // Tooltip requests reach the viewport. A live hint is shown at the cursor, and otherwise any
    // tooltip is hidden. The event is marked handled either way, so the base class does not take
    // it.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (!m_hintCancelled && !m_hint.isEmpty())
            QToolTip::showText(help->globalPos(), m_hint, viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
