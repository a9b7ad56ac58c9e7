#include "app/controls/colourlistaccessible.h"

#include "app/controls/colourlistbox.h"

#include <QPointer>

namespace {

class ColourListEntryAccessible : public QAccessibleInterface {
public:
    ColourListEntryAccessible(ColourListBox* list, int index) : m_list(list), m_index(index) {}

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
        return isValid() && kind == QAccessible::Name ? m_list->itemName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect entry = m_list->itemRect(m_index);
        return QRect(m_list->viewport()->mapToGlobal(entry.topLeft()), entry.size());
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
        state.selected = m_list->isSelected(m_index);
        state.focused = m_index == m_list->currentIndex() && m_list->hasFocus();
        state.disabled = !m_list->isEnabled();
        state.invisible = !m_list->isVisible();
        state.offscreen = !m_list->viewport()->rect().intersects(m_list->itemRect(m_index));
        return state;
    }

private:
    QPointer<ColourListBox> m_list;
    int m_index;
};

} // namespace

ColourListAccessible::ColourListAccessible(ColourListBox* list)
    : QAccessibleWidget(list, QAccessible::List) {}

ColourListBox* ColourListAccessible::list() const {
    return static_cast<ColourListBox*>(widget());
}

QAccessible::State ColourListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = list()->multiSelect();
    state.extSelectable = list()->multiSelect();
    return state;
}

int ColourListAccessible::childCount() const {
    return list()->count();
}

QAccessibleInterface* ColourListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    ColourListBox* owner = list();
    return m_entries.at(index,
                        [owner, index] { return new ColourListEntryAccessible(owner, index); });
}

int ColourListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return static_cast<const ColourListEntryAccessible*>(child)->index();
}

QAccessibleInterface* ColourListAccessible::childAt(int x, int y) const {
    return child(list()->itemAtPos(list()->viewport()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* ColourListAccessible::focusChild() const {
    return list()->hasFocus() ? child(list()->currentIndex()) : nullptr;
}
