#pragma once
// One monitor cut out of a picture of the whole desktop, as the desktop's screenshot service
// gives it.
#include "app/capture/monitorlayout.h"

#include <QImage>

// Where monitor `index` of `monitors` lies in a picture of `pictureSize` that covers the
// bounding box of all monitors at one scale of its own, on each axis the picture's size over
// the box's. Throws CaptureError when the monitor is unknown or the picture is of another
// shape than the box.
QRect monitorInPicture(QSize pictureSize, const MonitorLayout& monitors, int index);

// The part of `desktop` that shows monitor `index`, in that monitor's own pixels: one picture
// pixel per screen pixel. Where the picture shows the monitor with as many pixels as it has
// (GNOME pictures its physical layout; wlroots the monitors of the largest scale) the part is
// copied as it is. Where it shows the monitor larger (wlroots enlarges the monitors of lower
// scale to the largest), each screen pixel is read at its centre. A monitor whose pixels Qt
// could only estimate takes the picture's size where that is smaller. Throws CaptureError as
// monitorInPicture does.
QImage cutMonitor(const QImage& desktop, const MonitorLayout& monitors, int index);
