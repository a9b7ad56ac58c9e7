/*
 * Draws the dotted focus outline by XOR-ing single white pixels, so each dot inverts whatever lies
 * beneath it.
 */
#include "app/controls/focusoutline.h"

#include <QPainter>

void drawFocusOutline(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto dot = [&](int x, int y) { painter.fillRect(QRect(x, y, 1, 1), Qt::white); };
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // The top and bottom rows get a dot at every second column from the left. A rectangle one
    // pixel high draws its row only once, since a second XOR would undo the first.
    for (int x = l; x <= r; x += 2) {
        dot(x, t);
        if (b != t)
            dot(x, b);
    }
    // The sides start two pixels below the top to keep the two-pixel rhythm from the corner dot.
    // They stop above the bottom row, which is already drawn.
    for (int y = t + 2; y < b; y += 2) {
        dot(l, y);
        if (r != l)
            dot(r, y);
    }
    painter.restore();
}
