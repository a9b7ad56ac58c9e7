#pragma once
// A monitor's picture from the desktop's screenshot service: the whole desktop is asked for,
// the file it names is read, and the chosen monitor is cut out of it.
#include "app/capture/monitorcapture.h"
#include "app/capture/screenshotfile.h"

#include <QStringList>

class PortalScreenshot;
class QDBusConnection;

class PortalCapture : public DesktopCapture {
    Q_OBJECT
public:
    PortalCapture(const QDBusConnection& bus, QObject* parent = nullptr);

    void start(const MonitorLayout& monitors, int index) override;

    PortalScreenshot* portal() const { return m_portal; }
    // Where a file of the service is deleted after reading (the temporary folders).
    QStringList deletableFolders = temporaryFolders();

private:
    void onAnswered(const QString& uri);

    PortalScreenshot* m_portal;
    MonitorLayout m_monitors;
    int m_index = 0;
};
