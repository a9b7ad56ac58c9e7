#pragma once
// The cells of the suggestion strip: 0 the colour under the pointer on the screenshot,
// 1 the checked code, 2 to 4 web-safe suggestions.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

inline constexpr int kStripColumns = 5;
inline constexpr int kStripFixedColumnWidth = 105;

// Caption of a strip cell that holds a colour.
QString stripCaption(int col);
// What a screen reader says for a strip cell: its caption and code ("user (fixed), 1A2B3C").
QString stripCellName(int col, const QString& text);

// Paints one cell with the painter's font: a colour swatch inside a white frame (one pixel at
// the left, top and right, three at the bottom) with its caption as white text on a black
// shadow; an empty cell is plain button face.
void drawStripCell(QPainter& painter, const QRect& rect, int col, const QString& text,
                   const QColor& buttonFace);
