/*
 * Paints one cell of the suggestion strip. An empty cell is filled with the button face colour.
 * Any other cell gets a swatch of its web colour inside a white frame, captioned by its column in
 * white text over a black shadow.
 */
#include "app/suggestionstrip.h"

#include "app/qtcolour.h"

#include <QPainter>

QString stripCaption(int col) {
    if (col == 0)
        return QStringLiteral("screenshot");
    if (col == 1)
        return QStringLiteral("user (fixed)");
    // Every column from 2 onward is captioned "safe".
    return QStringLiteral("safe");
}

void drawShadowedText(QPainter& painter, int x, int y, const QString& text) {
    // The box is made very large so the text is neither clipped nor wrapped by it.
    const int far = 10000;
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + 1, y + 1, far, far), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(Qt::white);
    painter.drawText(QRect(x, y, far, far), Qt::AlignLeft | Qt::AlignTop, text);
}

void drawStripCell(QPainter& painter, const QRect& rect, int col, const QString& text,
                   const QColor& buttonFace) {
    if (text.isEmpty()) {
        painter.fillRect(rect, buttonFace);
        return;
    }
    painter.fillRect(rect, Qt::white);
    const QRect swatch = rect.adjusted(1, 1, -1, -3);
    painter.fillRect(swatch, webColour(text));
    drawShadowedText(painter, swatch.left() + 2, swatch.top(), stripCaption(col));
}
