#pragma once
// One monitor cut out of a picture of the whole desktop, as the desktop's screenshot service
// gives it.
#include "app/capture/monitorcapture.h"

#include <QImage>

// The part of `desktop` that shows monitor `index` of `monitors`, with that monitor's device
// pixel size, so that one screen pixel is one picture pixel. The desktop picture covers the
// bounding box of all monitors at one scale of its own (a service pictures monitors of lower
// scale enlarged: those are sampled back to their own pixels). Throws CaptureError when the
// monitor is unknown or the picture does not match the monitors' layout.
QImage cutMonitor(const QImage& desktop, const MonitorLayout& monitors, int index);
