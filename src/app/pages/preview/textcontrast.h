#pragma once
// How readable the mock page's text is: its contrast against the colour behind it, as the
// readout beside the tab set shows it and as its hint spells it out.
#include "app/pages/preview/examplelook.h"

#include <QString>

// "Text 11.6:1 AAA": the ratio cut to one decimal and the best level normal text meets.
QString textContrastLabel(chromwick::ColorValue text, chromwick::ColorValue background);

// A border shows where it is at least a pixel wide and differs from the rectangle's fill.
bool borderIsDrawn(const ExampleLook& look);

// The readout for a mock page: the label above, or "Text hidden" while no text is drawn.
QString contrastReadoutText(const ExampleLook& look);
// Text colour, background colour, ratio and every text level; then, when a border is drawn,
// its non-text contrast against the page background.
QString contrastReadoutHint(const ExampleLook& look);
