#pragma once
// The capture backend of the running session, chosen at run time.
#include "app/capture/monitorcapture.h"

// The capture this session needs beside the platform's own copy: null on X11 (the grabber
// does it), the desktop's screenshot service on the session bus on Wayland.
DesktopCapture* desktopCaptureForSession(QObject* parent);
