/*
 * Registers accessible interfaces for a control's parts once per index and reuses them, and
 * announces changes of one child to assistive technology. AccessibleChildren caches the registered
 * ids by index. forget() deletes them all, so the next at() makes fresh ones.
 */
#include "app/controls/accessiblechildren.h"

QWindow* AccessiblePart::window() const {
    return m_control ? m_control->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::parent() const {
    return QAccessible::queryAccessibleInterface(m_control.data());
}

QRect AccessiblePart::onScreen(const QWidget* on, const QRect& rect) {
    return QRect(on->mapToGlobal(rect.topLeft()), rect.size());
}

QAccessibleInterface* AccessibleChildren::at(int index,
                                             const std::function<QAccessibleInterface*()>& make) {
    // An id of 0 means nothing is registered yet, since value() returns 0 for a missing index.
    if (const QAccessible::Id id = m_ids.value(index))
        return QAccessible::accessibleInterface(id);
    QAccessibleInterface* part = make();
    // A null part is not cached, so make() runs again on the next call.
    if (part)
        m_ids.insert(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

void AccessibleChildren::forget() {
    for (const QAccessible::Id id : std::as_const(m_ids))
        QAccessible::deleteAccessibleInterface(id);
    m_ids.clear();
}

void announceChild(QObject* control, QAccessibleEvent& event, int index) {
    if (!QAccessible::isActive() || index < 0)
        return;
    const QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(control);
    // An index past the control's current children is dropped rather than announced.
    if (!parent || index >= parent->childCount())
        return;
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void announceChild(QObject* control, QAccessible::Event change, int index) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, change);
    announceChild(control, event, index);
}
