#pragma once
// The accessibility interfaces of a control's parts (grid cells, list entries, check list items):
// made when a screen reader first asks for one and kept under its index, so that each part keeps
// one identity for as long as the control keeps its shape.
#include <QAccessible>
#include <QAccessibleEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

// A part of a control as a screen reader sees it: no children of its own, its control as its
// parent, its place among the control's parts as its index.
class AccessiblePart : public QAccessibleInterface {
public:
    AccessiblePart(QWidget* control, int index) : m_control(control), m_index(index) {}

    int index() const { return m_index; }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // `rect` in the coordinates of `on` (the control or its viewport), on the screen.
    static QRect onScreen(const QWidget* on, const QRect& rect);

    QPointer<QWidget> m_control;
    int m_index;
};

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
