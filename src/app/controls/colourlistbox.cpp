/*
 * A scrolling list whose rows are drawn by the owner. m_state holds the texts, one selected flag
 * per entry and the caret, and m_selectionCount is kept in step with the flags. The vertical
 * scroll bar counts rows, so its value is the top entry. Clicks and keys go through
 * pressForSelection or moveCaretByKey. These set the selection, the anchor and the caret, tell
 * screen readers and emit clicked. A press arms a drag, moving past the drag distance starts it
 * under an override cursor, and release emits dragDropped where onDragOver accepts.
 */
#include "app/controls/colourlistbox.h"

#include "app/controls/accessiblechildren.h"
#include "app/controls/focusoutline.h"
#include "app/controls/sharpframe.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

ColourListBox::ColourListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
    viewport()->setAcceptDrops(true);
    // A single step of 1 makes the bar's value a row number, which topIndex reads directly.
    verticalScrollBar()->setSingleStep(1);
    // Rows are painted from topIndex, so any scroll repaints the viewport and no pixels are moved.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            [this] { viewport()->update(); });
    new DevicePixelFrame(this);
}

void ColourListBox::setItemHeight(int height) {
    // Clamped to 1 because visibleRows and itemAtPos divide by the height.
    m_itemHeight = std::max(1, height);
    updateScrollRange();
    viewport()->update();
}

void ColourListBox::setMultiSelect(bool on) {
    m_multiSelect = on;
    // Leaving multi-select keeps at most the caret's entry selected; setSelected, with
    // multi-select now off, goes through selectOnly.
    if (!on && m_selectionCount > 1) {
        const int keep = isSelected(m_state.current) ? m_state.current : -1;
        std::fill(m_state.selected.begin(), m_state.selected.end(), 0);
        m_selectionCount = 0;
        if (keep >= 0)
            setSelected(keep, true);
    }
    viewport()->update();
}

QString ColourListBox::entry(int index) const {
    return index >= 0 && index < count() ? m_state.entries.text(index) : QString();
}

ListState ColourListBox::state() const {
    // The flags are copied here; takeState moves them out.
    return ListState{m_state.entries.toStringList(), m_state.selected, m_state.current};
}

ListState ColourListBox::takeState() {
    ListState state{m_state.entries.toStringList(), std::move(m_state.selected), m_state.current};
    // After this the list is empty with count 0 until setState gives the data back.
    m_state = Entries{};
    m_selectionCount = 0;
    return state;
}

void ColourListBox::setState(ListState state) {
    // The flags and caret taken here may not fit the entries; marksChanged squares them up.
    m_state = Entries{chromwick::TextList(state.entries), std::move(state.selected), state.current};
    marksChanged();
}

void ColourListBox::rearrange(const ListRearrangement& change, ListMarks marks) {
    // An empty or reversed range moves no entry; the marks are still taken.
    if (change.first < change.last)
        m_state.entries.reorderRange(change.first, change.last, change.order);
    m_state.selected = std::move(marks.selected);
    m_state.current = marks.current;
    marksChanged();
}

// After the entries or the marks were replaced: the flags fit the entries, the caret lies on
// one, the count and the range follow.
void ColourListBox::marksChanged() {
    // Pads missing flags with 0 or drops extra ones: 5 entries with 3 flags gets two zeros.
    m_state.selected.resize(std::size_t(count()), 0);
    // A caret past the end moves to the last entry, or to -1 on an empty list.
    if (m_state.current >= count())
        m_state.current = count() - 1;
    m_selectionCount = int(std::count_if(m_state.selected.begin(), m_state.selected.end(),
                                         [](char s) { return s != 0; }));
    // Shift-selection extends from the new caret.
    m_anchor = m_state.current;
    updateScrollRange();
    viewport()->update();
    // The entries in sight may now be other texts, so their names are announced again.
    itemNamesChanged();
}

void ColourListBox::append(const QString& text) {
    m_state.entries.append(text);
    // A new entry starts unselected; the caret and the selection count stay as they are.
    m_state.selected.push_back(0);
    updateScrollRange();
    viewport()->update();
}

// One range update for all: each update of the scroll range posts an event of its own.
void ColourListBox::append(chromwick::TextList texts) {
    if (texts.isEmpty())
        return;
    // An empty list takes the whole list by move, with no copy.
    if (m_state.entries.isEmpty())
        m_state.entries = std::move(texts);
    else
        m_state.entries.append(texts);
    m_state.selected.resize(std::size_t(count()), 0);
    updateScrollRange();
    viewport()->update();
}

void ColourListBox::setEntries(const QStringList& entries) {
    setEntries(chromwick::TextList(entries));
}

void ColourListBox::setEntries(chromwick::TextList entries) {
    m_state.entries = std::move(entries);
    // Every flag is reset to match the new size.
    m_state.selected.assign(std::size_t(m_state.entries.size()), 0);
    m_state.current = -1;
    m_selectionCount = 0;
    m_anchor = -1;
    updateScrollRange();
    viewport()->update();
    itemNamesChanged();
}

bool ColourListBox::isSelected(int index) const {
    return index >= 0 && index < count() && m_state.selected[index];
}

void ColourListBox::setSelected(int index, bool selected) {
    // Asking for the state an entry already has does nothing, which keeps m_selectionCount exact.
    if (index < 0 || index >= count() || bool(m_state.selected[index]) == selected)
        return;
    // In single-select, selecting one entry clears the others.
    if (selected && !m_multiSelect) {
        selectOnly(index);
        return;
    }
    m_state.selected[index] = selected ? 1 : 0;
    m_selectionCount += selected ? 1 : -1;
    // Only the changed row is repainted.
    viewport()->update(itemRect(index));
}

void ColourListBox::setCurrentIndex(int index) {
    // An index out of range leaves no caret.
    m_state.current = index >= 0 && index < count() ? index : -1;
    m_anchor = m_state.current;
    viewport()->update();
}

// --- geometry ---

int ColourListBox::visibleRows() const {
    // At least one row; e.g. a viewport 100 high with rows of 22 gives 4.
    return std::max(1, viewport()->height() / m_itemHeight);
}

int ColourListBox::topIndex() const {
    return verticalScrollBar()->value();
}

void ColourListBox::setTopIndex(int index) {
    verticalScrollBar()->setValue(index);
}

void ColourListBox::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(visibleRows());
    // For 10 entries and 4 rows the range is 0..6; at 6 the rows 6..9 are in sight.
    bar->setRange(0, std::max(0, count() - visibleRows()));
}

int ColourListBox::itemAtPos(const QPoint& pos) const {
    // Points outside the viewport hit no entry, even where a row would lie.
    if (!viewport()->rect().contains(pos))
        return -1;
    // Top 3, y 50, height 22 gives 3 + 2 = entry 5; past the last entry gives -1.
    const int index = topIndex() + pos.y() / m_itemHeight;
    return index < count() ? index : -1;
}

QRect ColourListBox::itemRect(int index) const {
    // Rows above the top entry get a negative y.
    return QRect(0, (index - topIndex()) * m_itemHeight, viewport()->width(), m_itemHeight);
}

void ColourListBox::scrollToEntry(int index) {
    if (index < 0 || index >= count())
        return;
    // Scrolls the least needed: 4 rows, top 0, index 6 makes 3 the top entry so 6 is the last row.
    if (index < topIndex())
        setTopIndex(index);
    else if (index >= topIndex() + visibleRows())
        setTopIndex(index - visibleRows() + 1);
}

void ColourListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The number of rows in sight changes with the height, and so does the range.
    updateScrollRange();
}

// --- painting ---

// The frame is DevicePixelFrame's, so that it is whole on a screen scaled by a fraction.
bool ColourListBox::event(QEvent* event) {
    // Paint events of the scroll area itself are swallowed, so its own frame is never drawn; the
    // viewport's paint events still reach paintEvent.
    if (event->type() == QEvent::Paint)
        return true;
    return QAbstractScrollArea::event(event);
}

void ColourListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int first = topIndex();
    // first + visibleRows also takes a partly shown last row; on an empty list last is -1 and the
    // loop does not run.
    const int last = std::min(count() - 1, first + visibleRows());
    for (int i = first; i <= last; ++i) {
        const QRect rect = itemRect(i);
        // Only rows that touch the dirty area are drawn, so a one-row update costs one onDrawItem
        // call.
        if (!rect.intersects(event->rect()))
            continue;
        ItemState state;
        if (m_state.selected[i])
            state |= ItemSelected;
        if (i == m_state.current && hasFocus())
            state |= ItemFocused;
        if (!isEnabled())
            state |= ItemDisabled;
        painter.save();
        // The clip keeps onDrawItem inside its row; save and restore undo whatever state it sets.
        painter.setClipRect(rect);
        // Without onDrawItem only the viewport background shows.
        if (onDrawItem)
            onDrawItem(painter, i, rect, state);
        painter.restore();
    }
    // The outline is drawn last so that no row covers it.
    if (hasFocus() && m_state.current >= first && m_state.current <= last)
        drawFocusOutline(painter, itemRect(m_state.current));
}

void ColourListBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // The caret's entry gets the focus for screen readers; announceChild sends nothing when the
    // list has no such child, e.g. no caret.
    announceItem(QAccessible::Focus, m_state.current);
}

void ColourListBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// --- selection ---

void ColourListBox::selectOnly(int index) {
    // Clears every flag first; an index out of range leaves nothing selected.
    std::fill(m_state.selected.begin(), m_state.selected.end(), 0);
    m_selectionCount = 0;
    if (index >= 0 && index < count()) {
        m_state.selected[index] = 1;
        m_selectionCount = 1;
    }
    viewport()->update();
}

void ColourListBox::selectRange(int from, int to, bool clearOthers) {
    if (clearOthers)
        selectOnly(-1);
    // Works in either direction; setSelected skips entries already selected, so the count stays
    // exact.
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        setSelected(i, true);
    viewport()->update();
}

void ColourListBox::pressForSelection(int index, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // An unset or stale anchor falls back to the pressed entry.
    const int anchor = m_anchor >= 0 && m_anchor < count() ? m_anchor : index;
    // A plain press, or any press in single-select, selects one entry and moves the anchor to it.
    if (!m_multiSelect || (!ctrl && !shift)) {
        selectOnly(index);
        m_anchor = index;
    } else if (shift) {
        // Shift selects from the anchor to here, and Ctrl+Shift keeps the rest. The anchor stays
        // put, so the next Shift press pivots on the same entry.
        selectRange(anchor, index, !ctrl);
        m_anchor = anchor;
    } else {
        // Ctrl alone toggles the entry.
        setSelected(index, !isSelected(index));
        m_anchor = index;
    }
    m_state.current = index;
    viewport()->update();
    announceCaret();
    emit clicked();
}

// --- mouse: selection and the automatic drag ---

void ColourListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    const int index = itemAtPos(pos);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    m_pressPos = pos;
    // A press on a selected entry drags the whole selection as it is.
    if (m_multiSelect && (!shift || ctrl) && isSelected(index)) {
        m_dragArmed = true;
        return;
    }
    // A press below the last entry hits no entry and leaves the selection as it is.
    if (index >= 0)
        pressForSelection(index, modifiers);
    // Ctrl or Shift presses in multi-select only select and arm no drag.
    if (!(m_multiSelect && (ctrl || shift)))
        m_dragArmed = true;
}

void ColourListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click is handled as one more press.
    mousePressEvent(event);
}

void ColourListBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragArmed && !m_dragging &&
        (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
    }
    if (!m_dragging)
        return;
    // Holding the pointer above or below the viewport scrolls one row per move event.
    if (pos.y() < 0)
        setTopIndex(topIndex() - 1);
    else if (pos.y() >= viewport()->height())
        setTopIndex(topIndex() + 1);
    // The test covers the whole control, frame included, in the list's own coordinates.
    const bool overList = rect().contains(viewport()->mapTo(this, pos));
    const bool accepted = overList && (!onDragOver || onDragOver(this));
    // The cursor shows, move by move, whether a release here would drop.
    QGuiApplication::changeOverrideCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void ColourListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const bool wasDragging = m_dragging;
    // The drag state is cleared and the cursor restored before any signal, even for a press that
    // never reached the threshold.
    endDrag();
    if (!wasDragging)
        return;
    const QPoint pos = event->position().toPoint();
    const bool overList = rect().contains(viewport()->mapTo(this, pos));
    // The same test as during the move; pos is in viewport coordinates.
    if (overList && (!onDragOver || onDragOver(this)))
        emit dragDropped(pos);
}

// A list that goes out of sight (another page comes up) ends its drag: nothing can be dropped
// on a list that is not there.
void ColourListBox::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    endDrag();
}

void ColourListBox::endDrag() {
    // The override cursor is restored only if it was set, so Qt's cursor stack stays balanced.
    if (m_dragging)
        QGuiApplication::restoreOverrideCursor();
    m_dragging = false;
    m_dragArmed = false;
}

// Drags that come from elsewhere go through the same acceptance test.
void ColourListBox::acceptDragFromAllowedSource(QDropEvent* event) {
    // Without onDragOver a drag from outside is refused; an internal drag, by contrast, counts as
    // accepted.
    if (onDragOver && onDragOver(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourListBox::dragEnterEvent(QDragEnterEvent* event) {
    acceptDragFromAllowedSource(event);
}

void ColourListBox::dragMoveEvent(QDragMoveEvent* event) {
    acceptDragFromAllowedSource(event);
}

void ColourListBox::dropEvent(QDropEvent* event) {
    // The source is tested again at the drop, since the enter and move tests may not have been the
    // last word.
    if (!onDragOver || !onDragOver(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit dragDropped(event->position().toPoint());
}

// --- keyboard ---

void ColourListBox::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    // The owner sees the key first and may take it.
    emit keyDown(event->key(), event->modifiers(), handled);
    if (handled) {
        event->accept();
        return;
    }
    const bool pageKey = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // An ignored key event goes on to the parent widget.
    if (pageKey && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the page control's keys
        return;
    }
    const int caret = m_state.current;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        // With no caret, Up and Down both start at entry 0.
        target = caret < 0 ? 0 : caret - 1;
        break;
    case Qt::Key_Down:
        target = caret < 0 ? 0 : caret + 1;
        break;
    case Qt::Key_PageUp:
        // A page is one row less than the rows in sight, at least 1: 5 rows step by 4, so one row
        // stays in sight.
        target = (caret < 0 ? 0 : caret) - std::max(1, visibleRows() - 1);
        break;
    case Qt::Key_PageDown:
        target = (caret < 0 ? 0 : caret) + std::max(1, visibleRows() - 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count() - 1;
        break;
    case Qt::Key_Space:
        // Space toggles only in multi-select and only with a caret; otherwise it goes to the
        // parent.
        if (caret < 0 || !m_multiSelect) {
            event->ignore();
            return;
        }
        pressForSelection(caret, event->modifiers());
        event->accept();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    // On an empty list the key is accepted but nothing moves, since the clamp below needs count ≥
    // 1.
    if (count() == 0)
        return;
    // Caret 2 with PageUp stepping 4 gives -2, clamped to 0.
    moveCaretByKey(std::clamp(target, 0, count() - 1), event->modifiers());
}

void ColourListBox::moveCaretByKey(int index, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    if (m_multiSelect && ctrl && !shift) {
        // Ctrl moves the caret alone; Ctrl+Space then toggles the entry under it.
        m_state.current = index;
        scrollToEntry(index);
        viewport()->update();
        announceCaret();
        return;
    }
    if (m_multiSelect && shift) {
        const int anchor = m_anchor >= 0 && m_anchor < count() ? m_anchor : index;
        // Shift replaces the selection with the range from the anchor, even with Ctrl held.
        selectRange(anchor, index, true);
        m_anchor = anchor;
    } else {
        selectOnly(index);
        m_anchor = index;
    }
    m_state.current = index;
    scrollToEntry(index);
    viewport()->update();
    announceCaret();
    emit clicked();
}

// --- screen readers: entries are the list's accessible children, by index ---

QString ColourListBox::itemName(int index) const {
    // With no onItemName, a screen reader hears the entry's text.
    return onItemName ? onItemName(index) : entry(index);
}

void ColourListBox::itemNamesChanged() {
    // With no screen reader listening there is nothing to tell.
    if (!QAccessible::isActive())
        return;
    const int first = topIndex();
    // The same rows that paintEvent draws.
    const int last = std::min(count() - 1, first + visibleRows());
    for (int i = first; i <= last; ++i)
        announceItem(QAccessible::NameChanged, i);
}

void ColourListBox::announceItem(QAccessible::Event change, int index) {
    announceChild(this, change, index);
}

// The selection may have changed anywhere; the caret's entry says its own state, and has the
// focus while the list has it.
void ColourListBox::announceCaret() {
    if (!QAccessible::isActive())
        return;
    // Tells the list as a whole that its selection changed somewhere within it.
    QAccessibleEvent within(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&within);
    const int caret = m_state.current;
    // With no caret (-1), announceChild finds no child and sends nothing.
    announceItem(isSelected(caret) ? QAccessible::SelectionAdd : QAccessible::SelectionRemove,
                 caret);
    if (hasFocus())
        announceItem(QAccessible::Focus, caret);
}
