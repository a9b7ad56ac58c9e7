#include "app/controls/controlaccessibility.h"

#include "app/controls/colourlistaccessible.h"
#include "app/controls/colourlistbox.h"
#include "app/controls/rolecheckaccessible.h"
#include "app/controls/rolechecklist.h"
#include "app/controls/stringgrid.h"
#include "app/controls/stringgridaccessible.h"

namespace {

// Qt asks with each class name of the object, its own first, so subclasses are served too.
QAccessibleInterface* controlInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("StringGrid"))
        return new StringGridAccessible(static_cast<StringGrid*>(object));
    if (className == QLatin1String("ColourListBox"))
        return new ColourListAccessible(static_cast<ColourListBox*>(object));
    if (className == QLatin1String("RoleCheckList"))
        return new RoleCheckAccessible(static_cast<RoleCheckList*>(object));
    return nullptr;
}

} // namespace

// Qt keeps a factory only once, however often it is installed.
void installControlAccessibility() {
    QAccessible::installFactory(controlInterface);
}
