#pragma once
// A caption drawn as a control draws it, left-aligned and centred in height, black on white, at
// a device pixel ratio: what the caption tests measure the letters' ink on.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

inline QImage drawnCaption(const QString& text, const QFont& font, qreal ratio) {
    const QSize logical(QFontMetrics(font).horizontalAdvance(text) + 20, 60);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}
