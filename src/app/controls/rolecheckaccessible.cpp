#include "app/controls/rolecheckaccessible.h"

#include "app/controls/rolechecklist.h"

#include <QPointer>

namespace {

class RoleCheckItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RoleCheckItemAccessible(RoleCheckList* list, int index) : m_list(list), m_index(index) {}

    int index() const { return m_index; }

    bool isValid() const override { return m_list && m_index < m_list->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? m_list->caption(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect item = m_list->itemRect(m_index);
        return QRect(m_list->mapToGlobal(item.topLeft()), item.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = m_list->checked(m_index);
        state.selectable = true;
        state.selected = m_index == m_list->itemIndex();
        state.focusable = m_list->isEnabled();
        state.focused = state.selected && m_list->hasFocus();
        state.disabled = !m_list->isEnabled();
        state.invisible = !m_list->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (name == toggleAction() && isValid() && m_list->isEnabled())
            m_list->toggleByKey(m_index);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    QPointer<RoleCheckList> m_list;
    int m_index;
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
    return m_items.at(index, [owner, index] { return new RoleCheckItemAccessible(owner, index); });
}

int RoleCheckAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->role() != QAccessible::CheckBox || child->parent() != this)
        return -1;
    return static_cast<const RoleCheckItemAccessible*>(child)->index();
}

QAccessibleInterface* RoleCheckAccessible::childAt(int x, int y) const {
    return child(list()->itemAt(list()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* RoleCheckAccessible::focusChild() const {
    return list()->hasFocus() ? child(list()->itemIndex()) : nullptr;
}
