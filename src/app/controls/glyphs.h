#pragma once
// Small drawn button glyphs.
#include <QIcon>

// A near-black triangle pointing down, 7 × 4 pixels on a transparent 7 × 7 ground.
QIcon menuArrowGlyph();
// A 16 × 16 floppy disk.
QIcon floppyGlyph();
// A 16 × 16 eye: an almond outline around a blue iris.
QIcon eyeGlyph();
