#pragma once
// The capture backend of the running session, chosen at run time, and the monitors as that
// session lays them out.
#include "app/capture/monitorcapture.h"

class PortalColourPick;
class QScreen;

// The capture this session needs beside the platform's own copy: null on X11 (the grabber
// does it); on Wayland (Qt's own platform or X11 under XWayland) the compositor's copy where
// it offers one, else the desktop's screenshot service on the session bus.
DesktopCapture* desktopCaptureForSession(QObject* parent);

// The desktop's own colour picker, where the session captures through the desktop (Wayland);
// null on X11.
PortalColourPick* desktopColourPickForSession(QObject* parent);

// Qt's screens, placed and sized by the Wayland compositor when it can be reached (Qt's
// numbers are logical, and wrong at fractional scales and under XWayland), else as Qt has
// them.
MonitorLayout monitorLayoutOf(const QList<QScreen*>& screens);
