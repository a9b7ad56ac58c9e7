/*
 * Names and paints the five strip cells: the column index picks the caption, the screen-reader
 * name adds the code, and painting draws either a swatch or plain button face.
 */
#include "app/pages/othercolours/suggestionstrip.h"

#include "app/controls/qtcolour.h"
#include "app/controls/shadowtext.h"

#include <QPainter>

QString stripCaption(int col) {
    if (col == 0)
        return QStringLiteral("screenshot");
    if (col == 1)
        return QStringLiteral("user (fixed)");
    // Any column from 2 up, and any negative one, gets this caption.
    return QStringLiteral("safe");
}

QString stripCellName(int col, const QString& text) {
    return stripCaption(col) + ", " + (text.isEmpty() ? QStringLiteral("empty") : text);
}

void drawStripCell(QPainter& painter, const QRect& rect, int col, const QString& text,
                   const QColor& buttonFace) {
    if (text.isEmpty()) {
        painter.fillRect(rect, buttonFace);
        return;
    }
    painter.fillRect(rect, Qt::white);
    // Example: a cell at (0,0) of 105×20 gives a 103×16 swatch at (1,1).
    const QRect swatch = rect.adjusted(1, 1, -1, -3);
    painter.fillRect(swatch, webColour(text));
    drawShadowedText(painter, swatch.left() + 2, swatch.top(), stripCaption(col));
}
