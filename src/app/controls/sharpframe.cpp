#include "app/controls/sharpframe.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

namespace {

// The frame's option as the QFrame itself fills it in.
QStyleOptionFrame frameOptionOf(const QFrame* framed) {
    QStyleOptionFrame frame;
    frame.initFrom(framed);
    frame.rect = framed->frameRect();
    frame.frameShape = framed->frameShape();
    frame.lineWidth = framed->lineWidth();
    frame.midLineWidth = framed->midLineWidth();
    if (framed->frameShadow() == QFrame::Sunken)
        frame.state |= QStyle::State_Sunken;
    else if (framed->frameShadow() == QFrame::Raised)
        frame.state |= QStyle::State_Raised;
    return frame;
}

} // namespace

DevicePixelFrame::DevicePixelFrame(QFrame* framed) : QWidget(framed), m_framed(framed) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(framed->rect());
    raise();
    framed->installEventFilter(this);
}

// Over the whole control, and over every child it adds later.
bool DevicePixelFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_framed) {
        if (event->type() == QEvent::Resize)
            setGeometry(m_framed->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    return QWidget::eventFilter(watched, event);
}

void DevicePixelFrame::paintEvent(QPaintEvent*) {
    QStyleOptionFrame frame = frameOptionOf(m_framed);
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, 1.0)) {
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, m_framed);
        return;
    }
    // The control's edges in the window's device pixels, and the whole pixels between them.
    constexpr qreal kSlack = 1e-6;
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPointF end = origin + QPointF(width(), height()) * ratio;
    const QPoint first(qCeil(origin.x() - kSlack), qCeil(origin.y() - kSlack));
    const QPoint past(qFloor(end.x() + kSlack), qFloor(end.y() + kSlack));
    const QSize size(past.x() - first.x(), past.y() - first.y());
    if (size.isEmpty())
        return;
    // Drawn again only when it changes: the frame lies over the viewport, so every repaint of
    // the list repaints it.
    const FrameKey key{size, ratio, frame.state, frame.palette.cacheKey()};
    if (!(key == m_key) || m_lines.isNull()) {
        m_lines = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_lines.fill(Qt::transparent);
        QPainter linesPainter(&m_lines);
        frame.rect = QRect(QPoint(0, 0), size);
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &linesPainter, m_framed);
        linesPainter.end();
        m_lines.setDevicePixelRatio(ratio);
        m_key = key;
    }
    painter.drawImage((QPointF(first) - origin) / ratio, m_lines);
}
