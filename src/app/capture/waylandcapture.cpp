/*
 * Copies one monitor through the compositor on a worker thread. If the monitor was not described
 * in device pixels, no copier is set, or the copy comes back null, it hands the same request to
 * the fallback capture. The fallback's signals are forwarded as this object's own, so a caller
 * sees one source whichever path took the picture. Only one copy runs at a time: `m_copying` marks
 * it, and isBusy() also counts a fallback that is working.
 */
#include "app/capture/waylandcapture.h"

#include "app/capture/waylanddesktop.h"

#include <QtConcurrent/QtConcurrentRun>

WaylandCapture::WaylandCapture(DesktopCapture* fallback, QObject* parent)
    : DesktopCapture(parent), m_fallback(fallback) {
    m_fallback->setParent(this);
    connect(m_fallback, &DesktopCapture::pictureTaken, this, &DesktopCapture::pictureTaken);
    connect(m_fallback, &DesktopCapture::captured, this, &DesktopCapture::captured);
    connect(m_fallback, &DesktopCapture::failed, this, &DesktopCapture::failed);
    connect(m_fallback, &DesktopCapture::refused, this, &DesktopCapture::refused);
    connect(m_fallback, &DesktopCapture::cancelled, this, &DesktopCapture::cancelled);
}

bool WaylandCapture::isBusy() const {
    return m_copying || m_fallback->isBusy();
}

// Only a monitor the compositor described can be found again on its own connection.
void WaylandCapture::start(const MonitorLayout& monitors, int index) {
    if (isBusy())
        return;
    // For example, index 2 in a layout of two monitors, or a monitor whose device pixels are
    // unknown, goes straight to the fallback.
    const bool described = index >= 0 && index < monitors.monitors.size() &&
                           monitors.monitors[index].devicePixelsKnown;
    if (!described || !copier) {
        m_fallback->start(monitors, index);
        return;
    }
    // Kept so that a null copy can start the fallback later with the very same request.
    m_monitors = monitors;
    m_index = index;
    m_copying = new QFutureWatcher<QImage>(this);
    connect(m_copying, &QFutureWatcher<QImage>::finished, this, &WaylandCapture::onCopied);
    m_copying->setFuture(QtConcurrent::run(copier, monitors.monitors[index]));
}

void WaylandCapture::onCopied() {
    const QImage picture = m_copying->result();
    m_copying->deleteLater();
    m_copying = nullptr;
    if (picture.isNull()) {
        m_fallback->start(m_monitors, m_index);
        return;
    }
    emit pictureTaken();
    emit captured(picture);
}

void WaylandCapture::cancel() {
    if (m_copying) {
        // Disconnected before deletion so that a copy finishing after the cancel never reaches
        // onCopied.
        m_copying->disconnect(this);
        m_copying->deleteLater();
        m_copying = nullptr;
    }
    m_fallback->cancel();
}

void WaylandCapture::forgetRefusal(const std::function<void(const QString& failure)>& done) {
    m_fallback->forgetRefusal(done);
}

QImage WaylandCapture::copyThroughCompositor(const LaidOutMonitor& monitor) {
    WaylandDesktop desktop;
    // Each call opens a connection of its own, so the worker thread shares no Wayland state with
    // the window's thread or with another copy.
    if (!desktop.offersScreencopy())
        return {};
    const QImage picture =
        desktop.copyOutput({monitor.name, monitor.geometry, monitor.devicePixels});
    // A copy of another size is of another output, or of one that changed meanwhile.
    return picture.size() == monitor.devicePixels ? picture : QImage();
}
