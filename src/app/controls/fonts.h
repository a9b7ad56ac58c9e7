#pragma once
#include <QFont>

// A font by family and character height in pixels; Qt falls back to a similar family
// where this one is missing.
inline QFont pixelFont(const QString& family, int pixelHeight, bool bold = false) {
    // Where the designed families are missing, take the free families closest in width.
    static const bool substituted = [] {
        QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"});
        QFont::insertSubstitutions("Trebuchet MS", {"DejaVu Sans"});
        return true;
    }();
    (void)substituted;
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
