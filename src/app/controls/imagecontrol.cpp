/*
 * Holds a picture and paints it unscaled at the widget's origin; setting a picture schedules a
 * repaint, and a null picture paints nothing.
 */
#include "app/controls/imagecontrol.h"

#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}
