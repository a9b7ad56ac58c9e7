#pragma once
// What a screen reader finds in a RoleCheckList: a list of check boxes, each with its caption,
// its checked state and a toggle action (the space bar's toggle).
#include <QAccessibleWidget>

#include "app/controls/accessiblechildren.h"

class RoleCheckList;

class RoleCheckAccessible : public QAccessibleWidget {
public:
    explicit RoleCheckAccessible(RoleCheckList* list);

    RoleCheckList* list() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    mutable AccessibleChildren m_items;
};
