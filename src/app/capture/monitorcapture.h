#pragma once
// Copies one monitor, one picture pixel per device pixel.
#include "app/capture/monitorlayout.h"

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

// A grab that may drop the old picture (`makeRoom`) once it is sure to copy; null when it
// cannot copy this way.
using RoomMakingGrab = std::function<QImage(const std::function<void()>& makeRoom)>;

// `first`, else `fallback`. `makeRoom` runs exactly once before the pixels are copied,
// whichever grab copies them, also when `first` ran it and then failed: the caller drops the
// picture the new one replaces, so that the two never take memory at once.
QImage grabWithFallback(const RoomMakingGrab& first, const std::function<QImage()>& fallback,
                        const std::function<void()>& makeRoom);

// The platform's own copy of the monitor: through shared memory from a local X server, else
// Qt's grab.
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
    DesktopPortal, // Wayland: only the compositor or the desktop's screenshot service may
};

// platformName: Qt's platform ("xcb", "wayland", "offscreen", ...); waylandDisplay and
// sessionType: WAYLAND_DISPLAY and XDG_SESSION_TYPE. An X11 program under XWayland sees only
// black, so it asks the desktop too.
CaptureBackend captureBackendFor(const QString& platformName, const QString& waylandDisplay,
                                 const QString& sessionType);

// A capture answered later, on the event loop (the compositor or the desktop's screenshot
// service): after each start exactly one of captured, failed, refused and cancelled follows,
// never before start has returned, unless cancel() comes first (then none).
class DesktopCapture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // `monitors` as the capture starts (the answer may come when the screens are gone);
    // `index` the monitor wanted. Ignored while a capture is open.
    virtual void start(const MonitorLayout& monitors, int index) = 0;
    virtual bool isBusy() const = 0;
    // Gives the open capture up: the desktop is told to close its question, nothing follows.
    virtual void cancel() = 0;
    // Clears the stored "no" to screenshots, so that the desktop asks the user again; never
    // grants anything. `done` gets an empty text when cleared, else why it could not be.
    virtual void forgetRefusal(const std::function<void(const QString& failure)>& done) = 0;

signals:
    // The desktop has taken the picture; reading it may take a while.
    void pictureTaken();
    void captured(const QImage& picture);
    // The text for the error box.
    void failed(const QString& message);
    // The desktop refused screenshots to this program (the user said no, and it remembers).
    void refused(const QString& message);
    // The desktop ended the request without a picture and without an error.
    void cancelled();
};
