#pragma once
#include <QString>

class QPainter;

// Text twice, black one pixel right and below white: white letters with a black shadow.
// (x, y) is the top left corner of the white text.
void drawShadowedText(QPainter& painter, int x, int y, const QString& text);
