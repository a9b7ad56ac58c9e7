#include "app/pages/othercolours/screenshotimage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

ScreenshotImage::ScreenshotImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenshotImage::setPicture(const QImage& picture) {
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    fitToPicture();
    update();
}

void ScreenshotImage::clearPicture() {
    m_picture = QImage();
    update();
}

// The widget covers the picture in logical pixels, rounded up so that every device pixel of
// the picture can be reached.
void ScreenshotImage::fitToPicture() {
    m_ratio = devicePixelRatioF();
    resize(int(std::ceil(m_picture.width() / m_ratio)),
           int(std::ceil(m_picture.height() / m_ratio)));
}

// Uses the ratio the picture was fitted with (asking the widget costs more than the read).
QPoint ScreenshotImage::pixelAt(const QPointF& position) const {
    return QPoint(int(std::floor(position.x() * m_ratio)), int(std::floor(position.y() * m_ratio)));
}

QRgb ScreenshotImage::colourAt(const QPointF& position) const {
    const QPoint pixel = pixelAt(position);
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= m_picture.width() ||
        pixel.y() >= m_picture.height())
        return qRgb(255, 255, 255);
    const auto* line = reinterpret_cast<const QRgb*>(m_picture.constScanLine(pixel.y()));
    return line[pixel.x()];
}

void ScreenshotImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect target = event->rect();
    painter.fillRect(target, Qt::white);
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_ratio) // the display changed its scale: fit again, then paint again
        QMetaObject::invokeMethod(
            this,
            [this] {
                fitToPicture();
                update();
            },
            Qt::QueuedConnection);
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                        target.height() * ratio);
    painter.drawImage(QRectF(target), m_picture, source);
}

void ScreenshotImage::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position());
}

void ScreenshotImage::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->position());
}

// The second press of a double click is a press like any other.
void ScreenshotImage::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mousePressed(event->position());
}

bool ScreenshotImage::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // On another screen the same picture needs another logical size.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        fitToPicture();
    return handled;
}
