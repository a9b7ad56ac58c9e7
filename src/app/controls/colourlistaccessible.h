#pragma once
// What a screen reader finds in a ColourListBox: a list whose entries say what the owner gives
// them (ColourListBox::onItemName), whether they are selected and which one holds the caret.
#include <QAccessibleWidget>

#include "app/controls/accessiblechildren.h"

class ColourListBox;

class ColourListAccessible : public QAccessibleWidget {
public:
    explicit ColourListAccessible(ColourListBox* list);

    ColourListBox* list() const;

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    mutable AccessibleChildren m_entries;
};
