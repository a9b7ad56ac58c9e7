#pragma once
// What a screen reader finds in the named colour drop-down: the colour's name ("White") where the
// box shows its colour bar, not the code the item holds. The rows of the open list speak their
// names through the items' accessible text.
#include <QAccessibleWidget>

class NamedColourBox;

class NamedColourBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedColourBoxAccessible(NamedColourBox* box);

    NamedColourBox* box() const;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Makes the drop-down known by its names; call it before the first box is made.
void installNamedColourBoxAccessibility();
