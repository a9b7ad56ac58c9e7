/*
 * Builds a QLabel painted solid black, in the strip font, with a chosen text colour.
 * setStripTextColour changes only the WindowText role, so a strip's colour can change later while
 * its black background stays.
 */
#include "app/controls/blackstriplabel.h"

#include "app/controls/fonts.h"

#include <QLabel>

QLabel* blackStripLabel(QWidget* parent, const QString& text, const QColor& textColour) {
    auto* label = new QLabel(text, parent);
    label->setFont(pixelFont("Trebuchet MS", 15, true));
    // Without auto-fill the Window colour set below would never be painted.
    label->setAutoFillBackground(true);
    // Explicit roles: a child otherwise takes the window's button-face background role.
    label->setBackgroundRole(QPalette::Window);
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    // The first colour goes through the same path later changes use.
    setStripTextColour(label, textColour);
    return label;
}

void setStripTextColour(QLabel* label, const QColor& textColour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
}
