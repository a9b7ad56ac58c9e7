#pragma once
#include <QRect>

class QPainter;

// The platform's focus rectangle: a dotted outline along the rectangle's outer edge, drawn by
// inverting every other pixel, so it shows on any colour. Used by the grids and the list.
void drawFocusOutline(QPainter& painter, const QRect& rect);
