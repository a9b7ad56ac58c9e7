#pragma once
// How readable the mock page's text is: its contrast against the colour behind it, as the
// readout beside the tab set shows it and as its hint spells it out, by WCAG 2 and beside it by
// APCA, for the vision the page is shown with.
#include "app/pages/preview/examplelook.h"
#include "colour/vision.h"

#include <QString>

// "Text 11.6:1 AAA": the ratio cut to one decimal and the best level normal text meets.
QString textContrastLabel(chromwick::ColorValue text, chromwick::ColorValue background);

// A border shows where it is at least a pixel wide and differs from the rectangle's fill.
bool borderIsDrawn(const ExampleLook& look);

// The look as a reader with that vision sees it: each of its colours through the filter.
ExampleLook seenWith(const ExampleLook& look, const chromwick::VisionFilter& vision);

// The readout for a mock page `seen` with `vision` (its colours already through it): the label
// above and APCA's Lc ("Text 4.4:1 AA large, Lc 71.1"), or "Text hidden" while no text is
// drawn; with any vision but normal its name first ("Deuteranopia: ...").
QString contrastReadoutText(const ExampleLook& seen, const chromwick::Vision& vision = {});
// Text colour, background colour, ratio and every text level, then APCA's Lc and its text
// levels; then, when a border is drawn, its non-text contrast against the page background by
// both. With any vision but normal a first line says that the colours are that reader's.
QString contrastReadoutHint(const ExampleLook& seen, const chromwick::Vision& vision = {});
