/*
 * Lays out child widgets by anchors. anchoredSpan works out one axis from where the control sat in
 * the design parent, and anchoredRect runs it once for x and once for y. AnchorLayout keeps each
 * child's design rectangle and anchors. It places a child as soon as it is added, then places
 * every child again each time its parent sends a Resize event, which it sees through an event
 * filter installed in the constructor.
 */
#include "app/controls/anchors.h"

#include <QEvent>

namespace {

// One axis: start and length of a span inside a parent of designLength → length.
std::pair<int, int> anchoredSpan(int start, int length, int designLength, int parentLength,
                                 bool nearAnchor, bool farAnchor) {
    // The growth of the parent along this axis, e.g. a design parent 400 wide now 500 wide gives
    // delta 100.
    const int delta = parentLength - designLength;
    if (nearAnchor && farAnchor)
        return {start, std::max(0, length + delta)};
    if (farAnchor)
        return {start + delta, length};
    if (nearAnchor)
        return {start, length};
    // Guards the division below against a design parent of zero or negative length.
    if (designLength <= 0)
        return {start, length};
    // The centre keeps its fraction of the parent: start 100, length 50, parent 400 → 800 gives
    // centre 125 × 2 = 250 and start int(225 + 0.5) = 225.
    const double centre = (start + length / 2.0) * parentLength / designLength;
    return {int(centre - length / 2.0 + 0.5), length};
}

} // namespace

QRect anchoredRect(const QRect& design, const QSize& designParent, const QSize& parent,
                   Anchors anchors) {
    const auto [x, w] =
        anchoredSpan(design.x(), design.width(), designParent.width(), parent.width(),
                     anchors.testFlag(Anchor::Left), anchors.testFlag(Anchor::Right));
    const auto [y, h] =
        anchoredSpan(design.y(), design.height(), designParent.height(), parent.height(),
                     anchors.testFlag(Anchor::Top), anchors.testFlag(Anchor::Bottom));
    return QRect(x, y, w, h);
}

AnchorLayout::AnchorLayout(QWidget* parent, QSize designSize)
    : QObject(parent), m_parent(parent), m_designSize(designSize) {
    parent->installEventFilter(this);
}

void AnchorLayout::add(QWidget* child, const QRect& design, Anchors anchors) {
    m_items.push_back({child, design, anchors});
    // The child is placed at once against the parent's current size, so it is right even before
    // the next resize.
    child->setGeometry(anchoredRect(design, m_designSize, m_parent->size(), anchors));
}

void AnchorLayout::apply() {
    for (const Item& item : m_items) {
        // A deleted child leaves a null QPointer; its item stays in the list but is skipped.
        if (item.widget)
            item.widget->setGeometry(
                anchoredRect(item.design, m_designSize, m_parent->size(), item.anchors));
    }
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_parent && event->type() == QEvent::Resize)
        apply();
    // The event is passed on, so the parent still gets its own resize handling.
    return QObject::eventFilter(watched, event);
}
