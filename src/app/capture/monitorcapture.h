#pragma once
// Copies one monitor, one picture pixel per device pixel.
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <stdexcept>

class QScreen;

// The picture of a whole monitor; a null image when the system gives none (a Wayland session
// without screen access, for one).
using ScreenGrabber = std::function<QImage(QScreen*)>;

// The platform's own copy of the monitor: through shared memory from a local X server, else
// Qt's grab. `makeRoom` runs once before the pixels are copied: the caller drops the picture
// the new one replaces, so that the two never take memory at once.
QImage grabScreenMakingRoom(QScreen* screen, const std::function<void()>& makeRoom);
// The same with nothing to drop.
QImage grabWholeScreen(QScreen* screen);

class CaptureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture of monitor `index` (0 is the first in the platform's list) taken by `grab`;
// throws CaptureError when that monitor is gone or no picture comes back.
QImage captureMonitor(const QList<QScreen*>& screens, int index, const ScreenGrabber& grab);

// "The screen could not be captured: " + reason.
QString captureFailure(const QString& reason);
// The whole message for a monitor index (from 0) that is not connected.
QString monitorNotConnected(int index);

// How this session lets a program see the screen.
enum class CaptureBackend {
    ScreenGrab,    // X11: the platform copies the screen itself
    DesktopPortal, // Wayland: only the desktop's screenshot service may see the screen
};

// platformName: Qt's platform ("xcb", "wayland", "offscreen", ...); waylandDisplay and
// sessionType: WAYLAND_DISPLAY and XDG_SESSION_TYPE. An X11 program under XWayland sees only
// black, so it asks the portal too.
CaptureBackend captureBackendFor(const QString& platformName, const QString& waylandDisplay,
                                 const QString& sessionType);

// The monitors as the capture needs them, taken when it starts: the answer may come later,
// when the screens may be gone.
struct MonitorLayout {
    QList<QRect> geometries; // every monitor, in the platform's logical coordinates
    QList<qreal> ratios;     // their device pixel ratios
};
MonitorLayout monitorLayoutOf(const QList<QScreen*>& screens);

// A capture answered later, on the event loop (the desktop's screenshot service): after each
// start exactly one of captured and failed follows, never before start has returned.
class DesktopCapture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(const MonitorLayout& monitors, int index) = 0;

signals:
    void captured(const QImage& picture);
    // The text for the error box; empty when the user declined (no box).
    void failed(const QString& message);
};
