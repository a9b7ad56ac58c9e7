#pragma once
// The accessibility interfaces of a control's parts (grid cells, list entries, check list items):
// made when a screen reader first asks for one and kept under its index, so that each part keeps
// one identity for as long as the control keeps its shape.
#include <QAccessible>
#include <QAccessibleEvent>
#include <QHash>
#include <functional>

class AccessibleChildren {
public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren() { forget(); }

    // The part at `index`, made by `make` the first time it is asked for.
    QAccessibleInterface* at(int index, const std::function<QAccessibleInterface*()>& make);
    bool has(int index) const { return m_ids.contains(index); }
    // Lets every part go: the control changed its shape.
    void forget();

private:
    QHash<int, QAccessible::Id> m_ids;
};

// Tells screen readers about child `index` of `control` (a cell, an entry, an item): sends
// `event` when one listens and the control's accessible interface has that child.
void announceChild(QObject* control, QAccessibleEvent& event, int index);
void announceChild(QObject* control, QAccessible::Event change, int index);
