#include "app/capture/portalcapture.h"

#include "app/capture/desktoppicture.h"
#include "app/capture/portalscreenshot.h"
#include "app/capture/screenshotfile.h"

PortalCapture::PortalCapture(const QDBusConnection& bus, QObject* parent)
    : DesktopCapture(parent), m_portal(new PortalScreenshot(bus, this)) {
    connect(m_portal, &PortalScreenshot::answered, this, &PortalCapture::onAnswered);
    connect(m_portal, &PortalScreenshot::failed, this, &DesktopCapture::failed);
}

// A monitor that is gone is reported without asking the service.
void PortalCapture::start(const MonitorLayout& monitors, int index) {
    if (m_portal->isBusy())
        return;
    if (index < 0 || index >= monitors.geometries.size()) {
        const QString message = monitorNotConnected(index);
        QMetaObject::invokeMethod(
            this, [this, message] { emit failed(message); }, Qt::QueuedConnection);
        return;
    }
    m_monitors = monitors;
    m_index = index;
    m_portal->request();
}

void PortalCapture::onAnswered(const QString& uri) {
    QImage picture;
    try {
        picture = cutMonitor(readScreenshotFile(uri, deletableFolders), m_monitors, m_index);
    } catch (const CaptureError& error) {
        emit failed(QString::fromStdString(error.what()));
        return;
    }
    emit captured(picture);
}
