#pragma once
// The capture of a Wayland session: where the compositor copies an output for any client
// (wlr-screencopy: sway and other wlroots compositors) the monitor is copied in its own pixels
// off the window's thread; everywhere else, and when that copy gives nothing, the desktop's
// screenshot service is asked (`fallback`). A portal's picture of the whole desktop shows a
// monitor of lower scale than the largest enlarged and blended (wlroots' portal does), so
// only the compositor's own copy keeps every pixel of every monitor.
#include "app/capture/monitorcapture.h"

#include <QFutureWatcher>

class WaylandCapture : public DesktopCapture {
    Q_OBJECT
public:
    // Takes `fallback` over.
    WaylandCapture(DesktopCapture* fallback, QObject* parent = nullptr);

    void start(const MonitorLayout& monitors, int index) override;
    bool isBusy() const override;
    void cancel() override;
    void forgetRefusal(const std::function<void(const QString& failure)>& done) override;

    DesktopCapture* fallback() const { return m_fallback; }

    // The compositor's copy of one monitor; null when it gives none. Runs on a worker thread.
    using OutputCopier = std::function<QImage(const LaidOutMonitor& monitor)>;
    static QImage copyThroughCompositor(const LaidOutMonitor& monitor);
    OutputCopier copier = copyThroughCompositor;

private:
    void onCopied();

    DesktopCapture* m_fallback;
    QFutureWatcher<QImage>* m_copying = nullptr; // the copy that counts; null when none
    MonitorLayout m_monitors;
    int m_index = 0;
};
