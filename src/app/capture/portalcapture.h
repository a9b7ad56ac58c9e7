#pragma once
// A monitor's picture from the desktop's screenshot service: the whole desktop is asked for,
// the file it names is read off the window's thread, and the chosen monitor is cut out of it.
#include "app/capture/monitorcapture.h"

#include <QFutureWatcher>
#include <functional>

class PortalRequest;
class ScreenshotPermission;
class QDBusConnection;

// What reading the service's answer gave: a picture, or the text for the error box.
struct ReadPicture {
    QImage picture;
    QString failure;
};

class PortalCapture : public DesktopCapture {
    Q_OBJECT
public:
    PortalCapture(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalCapture() override;

    void start(const MonitorLayout& monitors, int index) override;
    bool isBusy() const override;
    void cancel() override;
    void forgetRefusal(const std::function<void(const QString& failure)>& done) override;

    PortalRequest* portal() const { return m_portal; }

    // Reads the file the answer names and cuts the monitor out of it (readScreenshotFile,
    // cutMonitor); runs on a worker thread, with copies of everything it needs.
    using Reader = std::function<ReadPicture(const QString& uri, qint64 requestedAt,
                                             const MonitorLayout& monitors, int index)>;
    static ReadPicture readAndCut(const QString& uri, qint64 requestedAt,
                                  const MonitorLayout& monitors, int index);
    Reader reader = readAndCut;

private:
    void onAnswered(const QVariantMap& results);
    void onEndedOtherwise();
    void onRead();

    PortalRequest* m_portal;
    ScreenshotPermission* m_permission;
    QFutureWatcher<ReadPicture>* m_reading = nullptr; // the read that counts; null when none
    bool m_checkingPermission = false;
    MonitorLayout m_monitors;
    int m_index = 0;
    qint64 m_requestedAt = 0;
};
