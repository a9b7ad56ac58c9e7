#pragma once
// Copies one monitor, one picture pixel per device pixel.
#include <QImage>
#include <QList>
#include <functional>
#include <stdexcept>

class QScreen;

// The picture of a whole monitor; a null image when the system gives none (a Wayland session
// without screen access, for one).
using ScreenGrabber = std::function<QImage(QScreen*)>;

// The platform's own copy of the monitor.
QImage grabWholeScreen(QScreen* screen);

class CaptureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture of monitor `index` (0 is the first in the platform's list) taken by `grab`;
// throws CaptureError when that monitor is gone or no picture comes back.
QImage captureMonitor(const QList<QScreen*>& screens, int index, const ScreenGrabber& grab);
