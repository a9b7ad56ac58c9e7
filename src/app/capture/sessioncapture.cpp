/*
 * Creates the desktop-side capture and colour picker only when the session's backend is the
 * desktop portal, and returns null otherwise. It also builds the monitor layout from Qt's screens,
 * corrected by the Wayland outputs when they can be read.
 */
#include "app/capture/sessioncapture.h"

#include "app/capture/portalcapture.h"
#include "app/capture/portalcolourpick.h"
#include "app/capture/waylandcapture.h"
#include "app/capture/waylanddesktop.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>

namespace {

bool capturesThroughTheDesktop() {
    // Decided from the Qt platform name and the session's environment, read again on every call.
    return captureBackendFor(
               QGuiApplication::platformName(), qEnvironmentVariable("WAYLAND_DISPLAY"),
               qEnvironmentVariable("XDG_SESSION_TYPE")) == CaptureBackend::DesktopPortal;
}

} // namespace

DesktopCapture* desktopCaptureForSession(QObject* parent) {
    if (!capturesThroughTheDesktop())
        return nullptr;
    return new WaylandCapture(new PortalCapture(QDBusConnection::sessionBus()), parent);
}

PortalColourPick* desktopColourPickForSession(QObject* parent) {
    if (!capturesThroughTheDesktop())
        return nullptr;
    return new PortalColourPick(QDBusConnection::sessionBus(), parent);
}

MonitorLayout monitorLayoutOf(const QList<QScreen*>& screens) {
    QList<ScreenReport> reports;
    for (const QScreen* screen : screens)
        reports << ScreenReport{screen->name(), screen->geometry(), screen->devicePixelRatio()};
    // Without WAYLAND_DISPLAY there is no compositor to ask, so Qt's geometry is used as it is.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return layoutOfScreens(reports);
    const WaylandDesktop desktop;
    const QList<WaylandOutput> outputs = desktop.outputs();
    // An empty output list also falls back to Qt's numbers.
    return outputs.isEmpty() ? layoutOfScreens(reports) : layoutOfScreens(reports, outputs);
}
