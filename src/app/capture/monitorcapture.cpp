/*
 * Grabs one monitor, trying a shared-memory copy before Qt's grab, and decides whether a session
 * must ask the desktop's screenshot service instead. grabWithFallback calls the fallback only when
 * the first grab returns a null image, and both paths share one room-making callback.
 * captureMonitor turns a missing screen or a null picture into a CaptureError.
 */
#include "app/capture/monitorcapture.h"

#include "app/capture/sharedmemorygrab.h"

#include <QPixmap>
#include <QScreen>

QImage grabWithFallback(const RoomMakingGrab& first, const std::function<QImage()>& fallback,
                        const std::function<void()>& makeRoom) {
    // roomMade is shared by both paths, so makeRoom runs once even when the first grab ran it and
    // then failed.
    bool roomMade = false;
    const auto makeRoomOnce = [&] {
        if (makeRoom && !roomMade)
            makeRoom();
        roomMade = true;
    };
    QImage picture = first(makeRoomOnce);
    if (!picture.isNull())
        return picture;
    // Runs makeRoom here only when the first grab gave up before calling it; otherwise this does
    // nothing.
    makeRoomOnce();
    return fallback();
}

QImage grabScreenMakingRoom(QScreen* screen, const std::function<void()>& makeRoom) {
    return grabWithFallback(
        [screen](const std::function<void()>& makeRoomOnce) {
            return grabThroughSharedMemory(screen, makeRoomOnce);
        },
        [screen] { return screen->grabWindow(0).toImage(); }, makeRoom);
}

QImage grabWholeScreen(QScreen* screen) {
    // An empty function: makeRoomOnce skips the call when makeRoom is empty.
    return grabScreenMakingRoom(screen, {});
}

QString captureFailure(const QString& reason) {
    return QStringLiteral("The screen could not be captured: ") + reason;
}

QString monitorNotConnected(int index) {
    return captureFailure(QStringLiteral("monitor %1 is not connected.").arg(index + 1));
}

QImage captureMonitor(const QList<QScreen*>& screens, int index, const ScreenGrabber& grab) {
    // Messages count monitors from 1, so index 0 reads "monitor 1".
    const QString monitor = QStringLiteral("monitor %1").arg(index + 1);
    if (index < 0 || index >= screens.size())
        throw CaptureError(monitorNotConnected(index).toStdString());
    // A null grabber counts as no picture.
    const QImage picture = grab ? grab(screens.at(index)) : QImage();
    if (picture.isNull())
        throw CaptureError(
            captureFailure("the system gave no picture of " + monitor + ".").toStdString());
    return picture;
}

CaptureBackend captureBackendFor(const QString& platformName, const QString& waylandDisplay,
                                 const QString& sessionType) {
    // "wayland", "wayland-egl", ...
    if (platformName.startsWith(QLatin1String("wayland")))
        return CaptureBackend::DesktopPortal;
    // Either variable set to Wayland marks the session as Wayland even when Qt runs on xcb.
    const bool waylandSession =
        !waylandDisplay.isEmpty() || sessionType == QLatin1String("wayland");
    if (platformName == QLatin1String("xcb") && waylandSession)
        return CaptureBackend::DesktopPortal;
    return CaptureBackend::ScreenGrab;
}
