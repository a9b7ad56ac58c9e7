/*
 * Draws the black copy first so the white text lands on top of it. The far-reaching boxes let
 * top-left alignment place the text without measuring it.
 */
#include "app/controls/shadowtext.h"

#include <QPainter>

void drawShadowedText(QPainter& painter, int x, int y, const QString& text) {
    const int far = 10000;
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + 1, y + 1, far, far), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(Qt::white);
    painter.drawText(QRect(x, y, far, far), Qt::AlignLeft | Qt::AlignTop, text);
}
