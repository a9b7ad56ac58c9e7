#include "app/capture/sessioncapture.h"

#include "app/capture/portalcapture.h"

#include <QDBusConnection>
#include <QGuiApplication>

DesktopCapture* desktopCaptureForSession(QObject* parent) {
    const CaptureBackend backend =
        captureBackendFor(QGuiApplication::platformName(), qEnvironmentVariable("WAYLAND_DISPLAY"),
                          qEnvironmentVariable("XDG_SESSION_TYPE"));
    if (backend == CaptureBackend::ScreenGrab)
        return nullptr;
    return new PortalCapture(QDBusConnection::sessionBus(), parent);
}
