/*
 * Paints a sunken look from the palette's Dark and Light colours with one-pixel fills: a two-pixel
 * groove down the left edge, or a box outline. It ignores the mouse, so clicks go through to what
 * lies beneath.
 */
#include "app/controls/bevel.h"

#include <QPainter>

Bevel::Bevel(Shape shape, QWidget* parent) : QWidget(parent), m_shape(shape) {
    // Mouse events pass through to the widgets under the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QRect r = rect();
    if (m_shape == Shape::LeftLine) {
        // A dark column at x = 0 beside a light one at x = 1 makes the groove.
        painter.fillRect(QRect(0, 0, 1, r.height()), shadow);
        painter.fillRect(QRect(1, 0, 1, r.height()), light);
        return;
    }
    // Lowered: shadow on the top and left, light on the bottom and right.
    painter.fillRect(QRect(0, 0, r.width(), 1), shadow);
    painter.fillRect(QRect(0, 0, 1, r.height()), shadow);
    painter.fillRect(QRect(0, r.height() - 1, r.width(), 1), light);
    painter.fillRect(QRect(r.width() - 1, 0, 1, r.height()), light);
}
