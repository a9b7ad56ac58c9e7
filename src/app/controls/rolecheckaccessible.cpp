/*
 * Gives a RoleCheckList an accessible list whose children are check-box interfaces, one per item
 * index, taken from m_items with a factory that makes one. Each item reads its caption, checked
 * state and bounds from the list on every query, and turns invalid once its index is no longer
 * below the list's count. Its single action toggles the item through toggleByKey, the same path
 * the space bar takes.
 */
#include "app/controls/rolecheckaccessible.h"

#include "app/controls/rolechecklist.h"

namespace {

class RoleCheckItemAccessible : public AccessiblePart, public QAccessibleActionInterface {
public:
    using AccessiblePart::AccessiblePart;

    RoleCheckList* list() const { return static_cast<RoleCheckList*>(m_control.data()); }
    // An item is invalid when m_control tests false or the list has shrunk to its index or below,
    // as after setItems with fewer captions.
    bool isValid() const override { return m_control && m_index < list()->count(); }
    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? list()->caption(m_index) : QString();
    }
    QRect rect() const override {
        return isValid() ? onScreen(list(), list()->itemRect(m_index)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = list()->checked(m_index);
        state.selectable = true;
        // Selected and focused follow the list's one caret: only the item at itemIndex is
        // selected, and only while the list has focus is it focused.
        state.selected = m_index == list()->itemIndex();
        state.focusable = list()->isEnabled();
        state.focused = state.selected && list()->hasFocus();
        state.disabled = !list()->isEnabled();
        state.invisible = !list()->isVisible();
        return state;
    }
    // Only the action interface is offered, so a screen reader finds the toggle; any other
    // interface type gets null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        // A disabled list ignores the action.
        if (name == toggleAction() && isValid() && list()->isEnabled())
            list()->toggleByKey(m_index);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }
};

} // namespace

RoleCheckAccessible::RoleCheckAccessible(RoleCheckList* list)
    : QAccessibleWidget(list, QAccessible::List) {}

RoleCheckList* RoleCheckAccessible::list() const {
    return static_cast<RoleCheckList*>(widget());
}

int RoleCheckAccessible::childCount() const {
    return list()->count();
}

QAccessibleInterface* RoleCheckAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    RoleCheckList* owner = list();
    // The factory captures the list and the index by value and is handed to m_items with that
    // index.
    return m_items.at(index, [owner, index] { return new RoleCheckItemAccessible(owner, index); });
}

int RoleCheckAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only check boxes whose parent is this list are given an index; anything else gets -1.
    // Children made by child() are all of the item type, so the cast below applies to them.
    if (!child || child->role() != QAccessible::CheckBox || child->parent() != this)
        return -1;
    return static_cast<const RoleCheckItemAccessible*>(child)->index();
}

QAccessibleInterface* RoleCheckAccessible::childAt(int x, int y) const {
    // Screen reader coordinates are global. itemAt gives -1 off the items, and child turns -1 into
    // null.
    return child(list()->itemAt(list()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* RoleCheckAccessible::focusChild() const {
    // Without focus no child is reported; with focus but no caret, itemIndex -1 also gives null.
    return list()->hasFocus() ? child(list()->itemIndex()) : nullptr;
}
