#pragma once
// The cursor over the screenshot: a pipette whose tip, at x 4, y 27, is the hot spot.
#include <QCursor>

inline constexpr int kPickerHotSpotX = 4;
inline constexpr int kPickerHotSpotY = 27;

// The compiled-in ":/cursors/MYCUR.png"; a cross when that cannot be loaded.
QCursor pickerCursor();
