/*
 * Builds three small button icons in code, each on a transparent ground: an arrow set pixel by
 * pixel, a floppy disk from filled rectangles and an antialiased eye from paths.
 */
#include "app/controls/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon menuArrowGlyph() {
    QImage image(7, 7, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb nearBlack = qRgb(0x1A, 0x1A, 0x1A);
    // Row 0 spans x 0 to 6 at y 2, and each next row loses a pixel at both ends, so row 3 is the
    // single tip pixel at x 3, y 5.
    for (int row = 0; row < 4; ++row) {
        for (int x = row; x < 7 - row; ++x)
            image.setPixel(x, 2 + row, nearBlack);
    }
    return QIcon(QPixmap::fromImage(image));
}

QIcon floppyGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(1, 1, 14, 14), QColor(0x20, 0x40, 0x90)); // body
    p.fillRect(QRect(4, 1, 8, 5), QColor(0xC0, 0xC0, 0xC0));   // shutter
    p.fillRect(QRect(9, 2, 2, 3), QColor(0x20, 0x40, 0x90));   // shutter window
    p.fillRect(QRect(3, 8, 10, 7), Qt::white);                 // label
    p.fillRect(QRect(4, 10, 8, 1), QColor(0x80, 0x80, 0x80));  // label lines
    p.fillRect(QRect(4, 12, 8, 1), QColor(0x80, 0x80, 0x80));
    p.setPen(QColor(0x10, 0x20, 0x50));
    // With a one-pixel pen a stroked rectangle is one pixel larger than the QRect, so the outline
    // covers x and y 0 through 15, the pixmap's outermost pixels.
    p.drawRect(QRect(0, 0, 15, 15));
    p.end();
    return QIcon(pixmap);
}

QIcon eyeGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath almond;
    // The two curves run from tip to tip, one bowing up and one down. Their control points at y 0
    // and 16 pull each curve only halfway, so the almond spans y 4 to 12.
    almond.moveTo(0.5, 8);
    almond.quadTo(8, 0, 15.5, 8);
    almond.quadTo(8, 16, 0.5, 8);
    p.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(almond);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x60, 0xB0)); // iris
    p.drawEllipse(QPointF(8, 8), 3.2, 3.2);
    p.setBrush(QColor(0x1A, 0x1A, 0x1A)); // pupil
    p.drawEllipse(QPointF(8, 8), 1.4, 1.4);
    p.end();
    return QIcon(pixmap);
}
