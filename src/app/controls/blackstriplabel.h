#pragma once
// The page's black title strips: bold Trebuchet MS, 15 pixels high, coloured text on black.
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

QLabel* blackStripLabel(QWidget* parent, const QString& text, const QColor& textColour);
// Changes the text colour only.
void setStripTextColour(QLabel* label, const QColor& textColour);
