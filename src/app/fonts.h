#pragma once
#include <QFont>

// A font by family and character height in pixels; Qt falls back to a similar family
// where this one is missing.
inline QFont pixelFont(const QString& family, int pixelHeight, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
