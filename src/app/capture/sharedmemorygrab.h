#pragma once
// The X server's copy of a monitor through shared memory (MIT-SHM): the server writes the
// pixels straight into memory that the picture then keeps, with no copy through the socket and
// none after it.
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

class QScreen;

// The monitor's rectangle in the X server's pixels: Qt keeps a monitor's native origin and
// scales only its size.
QRect nativeMonitorRect(const QRect& logicalGeometry, qreal devicePixelRatio);

// The picture of the monitor, or a null image when that cannot be done this way: no X11
// session, a display reached through anything but a local socket (a remote display), no
// shared-memory extension of version 1.2, a pixel layout other than 32-bit RGB, or a refused
// copy. `makeRoom` runs once everything is set up and only the copy itself remains (the caller
// drops what the new picture replaces).
QImage grabThroughSharedMemory(QScreen* screen, const std::function<void()>& makeRoom);
