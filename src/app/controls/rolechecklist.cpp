/*
 * A check list that keeps its items as caption and checked pairs plus one caret index, paints them
 * row by row and tells screen readers of each change. Mouse presses and the arrow and space keys
 * go through setItemIndex and flip, which repaint and announce. Signals report only user actions:
 * clicked for presses, and toggledByKey for the space bar or the accessible toggle. setChecked and
 * setCaption raise accessibility events but no signal.
 */
#include "app/controls/rolechecklist.h"

#include "app/controls/accessiblechildren.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

RoleCheckList::RoleCheckList(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

// The caret is reset to none without any selection events.
void RoleCheckList::setItems(const QStringList& captions) {
    m_items.clear();
    for (const QString& caption : captions)
        m_items.push_back({caption, false});
    m_itemIndex = -1;
    update();
}

QString RoleCheckList::caption(int index) const {
    return index >= 0 && index < count() ? m_items[index].caption : QString();
}

// Indices out of range and unchanged captions are ignored, so there is no repaint and no
// NameChanged event for them.
void RoleCheckList::setCaption(int index, const QString& caption) {
    if (index < 0 || index >= count())
        return;
    if (m_items[index].caption == caption)
        return;
    m_items[index].caption = caption;
    update();
    announceItem(QAccessible::NameChanged, index);
}

bool RoleCheckList::checked(int index) const {
    return index >= 0 && index < count() && m_items[index].checked;
}

void RoleCheckList::setChecked(int index, bool checked) {
    if (index < 0 || index >= count())
        return;
    if (m_items[index].checked == checked)
        return;
    m_items[index].checked = checked;
    update();
    announceChecked(index);
}

// Any index outside 0 to count - 1 becomes -1, meaning no caret. The repaint always happens, but
// events are sent only when the caret moved: the old item loses selection, the new one gains it
// and, with focus, takes focus. Either index may be -1.
void RoleCheckList::setItemIndex(int index) {
    const int before = m_itemIndex;
    m_itemIndex = index >= 0 && index < count() ? index : -1;
    update();
    if (m_itemIndex == before)
        return;
    announceItem(QAccessible::SelectionRemove, before);
    announceItem(QAccessible::Selection, m_itemIndex);
    if (hasFocus())
        announceItem(QAccessible::Focus, m_itemIndex);
}

// Bounds are checked here because the accessible toggle action also calls this; flip assumes a
// valid index.
void RoleCheckList::toggleByKey(int index) {
    if (index < 0 || index >= count())
        return;
    flip(index);
    emit toggledByKey(index);
}

void RoleCheckList::flip(int index) {
    m_items[index].checked = !m_items[index].checked;
    update();
    announceChecked(index);
}

// Items stack from the top with no gap: item 2 spans y 26 to 38.
QRect RoleCheckList::itemRect(int index) const {
    return QRect(0, index * kItemHeight, width(), kItemHeight);
}

QRect RoleCheckList::checkBoxRect(int index) const {
    return QRect(0, index * kItemHeight, kCheckWidth, kItemHeight);
}

QRect RoleCheckList::captionRect(int index) const {
    // The caption starts at x 18: after the 15-pixel check column, a one-pixel gap and 2 pixels of
    // padding.
    return itemRect(index).adjusted(kCheckWidth + 1 + 2, 0, 0, 0);
}

// Integer division finds the row: y 30 gives 30 / 13 = 2. Points below the last item but still
// inside the widget give -1.
int RoleCheckList::itemAt(const QPoint& pos) const {
    if (!rect().contains(pos) || pos.y() < 0)
        return -1;
    const int index = pos.y() / kItemHeight;
    return index < count() ? index : -1;
}

void RoleCheckList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    for (int i = 0; i < count(); ++i) {
        const QRect item = itemRect(i);
        QStyleOptionButton box;
        box.initFrom(this);
        // The box is 11 × 11 at x 2, one pixel below the item's top, inside the 15-pixel check
        // column.
        box.rect = QRect(2, item.top() + 1, kItemHeight - 2, kItemHeight - 2);
        // Focus and hover are cleared so the style draws the box plain; the caret is shown only by
        // the caption highlight.
        box.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        box.state |= m_items[i].checked ? QStyle::State_On : QStyle::State_Off;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);

        // The highlight starts at x 16, leaving the one-pixel gap after the check column unfilled;
        // the text sits 2 pixels further in.
        const QRect text = item.adjusted(kCheckWidth + 1, 0, 0, 0);
        const bool selected = i == m_itemIndex;
        if (selected)
            painter.fillRect(text, pal.color(QPalette::Highlight));
        painter.setPen(!isEnabled() ? pal.color(QPalette::Disabled, QPalette::WindowText)
                       : selected   ? pal.color(QPalette::HighlightedText)
                                    : pal.color(QPalette::WindowText));
        painter.drawText(captionRect(i), Qt::AlignLeft | Qt::AlignVCenter, m_items[i].caption);
    }
}

// Only the left button acts; other buttons go to the base class. A press inside the box toggles
// before selecting, so clicked sees the new state. A press outside every item does nothing.
void RoleCheckList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const int index = itemAt(pos);
    if (index < 0)
        return;
    if (checkBoxRect(index).contains(pos))
        flip(index);
    setItemIndex(index);
    emit clicked(index);
}

// The second press of a double click is one more press.
void RoleCheckList::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void RoleCheckList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        // Up from no caret (-1) or from item 0 lands on item 0. Down from -1 goes to item 0 and
        // stops at the last item. On an empty list Down gives -1, and Up gives 0, which
        // setItemIndex turns into -1.
        setItemIndex(m_itemIndex <= 0 ? 0 : m_itemIndex - 1);
        break;
    case Qt::Key_Down:
        setItemIndex(std::min(count() - 1, m_itemIndex + 1));
        break;
    case Qt::Key_Space:
        // With no caret, space is passed to the base class instead of being accepted.
        if (m_itemIndex < 0)
            return QWidget::keyPressEvent(event);
        toggleByKey(m_itemIndex);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

// Gaining focus announces the caret item as focused, so a screen reader lands on it.
void RoleCheckList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    announceItem(QAccessible::Focus, m_itemIndex);
}

// Items are the list's accessible children, by index.
void RoleCheckList::announceItem(QAccessible::Event change, int index) {
    announceChild(this, change, index);
}

// No event is built when no screen reader is active. The change names only the checked flag; the
// reader asks the item for its new value.
void RoleCheckList::announceChecked(int index) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    announceChild(this, event, index);
}
