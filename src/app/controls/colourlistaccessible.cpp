/*
 * Shows a ColourListBox to screen readers as a List whose children are its entries. The interface
 * for each entry is made on first request and kept by index in m_entries. Each entry reads its
 * name, rectangle and state from the list every time it is asked. Because of that, an entry whose
 * index has fallen past the list's count reports itself invalid and not stale.
 */
#include "app/controls/colourlistaccessible.h"

#include "app/controls/colourlistbox.h"

namespace {

class ColourListEntryAccessible : public AccessiblePart {
public:
    using AccessiblePart::AccessiblePart;

    ColourListBox* list() const { return static_cast<ColourListBox*>(m_control.data()); }
    // Invalid once the list is destroyed (the QPointer is null) or has shrunk below this index.
    bool isValid() const override { return m_control && m_index < list()->count(); }
    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? list()->itemName(m_index) : QString();
    }
    QRect rect() const override {
        // itemRect is in viewport coordinates, so the mapping to the screen starts from the
        // viewport.
        return isValid() ? onScreen(list()->viewport(), list()->itemRect(m_index)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list()->isSelected(m_index);
        state.focused = m_index == list()->currentIndex() && list()->hasFocus();
        state.disabled = !list()->isEnabled();
        state.invisible = !list()->isVisible();
        // Rows scrolled above the top get a negative y and rows below get a y past the viewport,
        // so either one is off screen.
        state.offscreen = !list()->viewport()->rect().intersects(list()->itemRect(m_index));
        return state;
    }
};

} // namespace

ColourListAccessible::ColourListAccessible(ColourListBox* list)
    : QAccessibleWidget(list, QAccessible::List) {}

ColourListBox* ColourListAccessible::list() const {
    return static_cast<ColourListBox*>(widget());
}

QAccessible::State ColourListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The list's multi-select uses Ctrl and Shift clicks, so both flags follow the same setting.
    state.multiSelectable = list()->multiSelect();
    state.extSelectable = list()->multiSelect();
    return state;
}

int ColourListAccessible::childCount() const {
    return list()->count();
}

QAccessibleInterface* ColourListAccessible::child(int index) const {
    // A bad index gives no interface, so nothing is made or kept for it.
    if (index < 0 || index >= childCount())
        return nullptr;
    ColourListBox* owner = list();
    return m_entries.at(index,
                        [owner, index] { return new ColourListEntryAccessible(owner, index); });
}

int ColourListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only list items whose parent is this interface are cast; anything else gives -1.
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return static_cast<const ColourListEntryAccessible*>(child)->index();
}

QAccessibleInterface* ColourListAccessible::childAt(int x, int y) const {
    // itemAtPos returns -1 off the entries, and child then returns nullptr.
    return child(list()->itemAtPos(list()->viewport()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* ColourListAccessible::focusChild() const {
    // With no caret (-1), child returns nullptr.
    return list()->hasFocus() ? child(list()->currentIndex()) : nullptr;
}
