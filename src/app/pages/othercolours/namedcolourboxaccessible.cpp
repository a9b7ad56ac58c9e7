/*
 * Gives the named-colour drop-down an accessible interface that reports the current item's name as
 * both its name and its value. It exposes the popup list as its only child. Its two actions both
 * open or close that list. A factory builds the interface for widgets whose class name is
 * NamedColourBox.
 */
#include "app/pages/othercolours/namedcolourboxaccessible.h"

#include "app/pages/othercolours/namedcolourbox.h"

#include <QAbstractItemView>

NamedColourBoxAccessible::NamedColourBoxAccessible(NamedColourBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

NamedColourBox* NamedColourBoxAccessible::box() const {
    return static_cast<NamedColourBox*>(widget());
}

// As with every drop-down on this desktop, its name is what it shows; the caption beside it is
// its label.
QString NamedColourBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name || kind == QAccessible::Value)
        return box()->currentData(Qt::AccessibleTextRole).toString();
    return QAccessibleWidget::text(kind);
}

QAccessibleInterface* NamedColourBoxAccessible::child(int index) const {
    // Index 0 is the popup's view; any other index has no child.
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int NamedColourBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && child->object() == box()->view() ? 0 : -1;
}

QStringList NamedColourBoxAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void NamedColourBoxAccessible::doAction(const QString& name) {
    if (name != showMenuAction() && name != pressAction())
        return;
    // Whichever of the two actions is asked for, it toggles the list between shown and hidden.
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}

namespace {

QAccessibleInterface* namedColourBoxInterface(const QString& className, QObject* object) {
    // The match is on the class name alone, so only NamedColourBox objects get this interface.
    if (className == QLatin1String("NamedColourBox"))
        return new NamedColourBoxAccessible(static_cast<NamedColourBox*>(object));
    return nullptr;
}

} // namespace

// Qt keeps a factory only once, however often it is installed.
void installNamedColourBoxAccessibility() {
    QAccessible::installFactory(namedColourBoxInterface);
}
