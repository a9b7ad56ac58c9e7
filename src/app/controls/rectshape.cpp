/*
 * Paints a rectangle whose outline lies within its bounds, in a widget that lets mouse events pass
 * to what lies beneath. Each setter stores its value and repaints. The static paintRect does the
 * drawing and can be called with any painter.
 */
#include "app/controls/rectshape.h"

#include <QPainter>
#include <algorithm>

RectShape::RectShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::setBrushColour(const QColor& colour) {
    m_brush = colour;
    update();
}

void RectShape::setClearBrush(bool clear) {
    m_clearBrush = clear;
    update();
}

void RectShape::setPenColour(const QColor& colour) {
    m_pen = colour;
    update();
}

void RectShape::setPenWidth(int width) {
    // A negative width is clamped to 0, which paintRect draws one pixel wide.
    m_penWidth = std::max(0, width);
    update();
}

void RectShape::paintRect(QPainter& painter, const QRect& bounds, const QColor& pen, int penWidth,
                          const QColor* brush) {
    const int w = std::max(1, penWidth);
    // The fill lies inside the outline band: width 2 on a 10 × 10 bounds fills the 6 × 6 square
    // from (2, 2). Bounds too small for an inside are left unfilled.
    const QRect inside = bounds.adjusted(w, w, -w, -w);
    if (brush && inside.isValid())
        painter.fillRect(inside, *brush);
    // The outline as four bands along the edges, all within the bounds.
    const int band = std::min({w, (bounds.width() + 1) / 2, (bounds.height() + 1) / 2});
    painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), band), pen);
    painter.fillRect(QRect(bounds.left(), bounds.bottom() - band + 1, bounds.width(), band), pen);
    painter.fillRect(QRect(bounds.left(), bounds.top(), band, bounds.height()), pen);
    painter.fillRect(QRect(bounds.right() - band + 1, bounds.top(), band, bounds.height()), pen);
}

void RectShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRect(painter, rect(), m_pen, m_penWidth, m_clearBrush ? nullptr : &m_brush);
}
