#pragma once
// The designed font families (Tahoma, Trebuchet MS, MS Sans Serif) and the installed faces
// that draw them.
#include <QFont>
#include <QString>

class QWidget;

// Loads the Wine faces of Tahoma and MS Sans Serif where they are installed (fontconfig does not
// search their folder; a missing file is no error), then gives every designed family that is
// still missing the installed family closest to it in width. Runs once; later calls do nothing.
void installDesignedFonts();

// The installed family that draws `family`: itself when it is installed, else its stand-in.
QString installedFamilyFor(const QString& family);

// A font by family and character height in pixels. The font keeps the designed family name;
// a stand-in draws it where that family is missing.
QFont pixelFont(const QString& family, int pixelHeight, bool bold = false);

// The font that draws `designed` sharp at a device pixel ratio. A face made only of bitmaps
// draws its own pixel sizes and nothing else: off 1:1 its letters come out tiny and spread
// apart, so there the closest installed outline family draws it instead.
QFont fontForPixelRatio(const QFont& designed, qreal ratio);

// Gives `control` the font `designed` as fontForPixelRatio has it for the control's screen, now
// and whenever the control comes to a screen of another pixel ratio.
void keepFontSharp(QWidget* control, const QFont& designed);
