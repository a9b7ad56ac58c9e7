/*
 * Takes a monitor's picture through the desktop's screenshot portal: start asks PortalRequest for
 * the whole desktop, onAnswered hands the answer's file to a worker thread through `reader`, and
 * onRead reports the cut picture or its failure back on the event loop. Layout and index are
 * copied at start, so the cut uses the monitors as they were then. An answer neither successful
 * nor cancelled leads to a permission-store lookup. isBusy stays true through all three phases.
 */
#include "app/capture/portalcapture.h"

#include "app/capture/desktoppicture.h"
#include "app/capture/portalrequest.h"
#include "app/capture/screenshotfile.h"
#include "app/capture/screenshotpermission.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

QString refusedMessage() {
    return captureFailure(
        QStringLiteral("the desktop does not allow Chromwick to take screenshots.\n\n"
                       "It keeps the answer \"no\" that was given when it asked, and refuses "
                       "every screenshot without asking again. Press \"Ask Again\" to clear that "
                       "answer and get the colour from the screen once more: the desktop then "
                       "asks you again, and you can allow it."));
}

QString errorMessage() {
    return captureFailure(QStringLiteral(
        "the desktop's screenshot service ended the request with an error, without saying "
        "why."));
}

} // namespace

PortalCapture::PortalCapture(const QDBusConnection& bus, QObject* parent)
    : DesktopCapture(parent), m_portal(new PortalRequest(bus, this)),
      m_permission(new ScreenshotPermission(bus, this)) {
    connect(m_portal, &PortalRequest::answered, this, &PortalCapture::onAnswered);
    connect(m_portal, &PortalRequest::cancelled, this, &DesktopCapture::cancelled);
    connect(m_portal, &PortalRequest::endedOtherwise, this, &PortalCapture::onEndedOtherwise);
    connect(m_portal, &PortalRequest::failed, this, &DesktopCapture::failed);
}

// A read still running goes on alone; its result is dropped.
PortalCapture::~PortalCapture() = default;

bool PortalCapture::isBusy() const {
    return m_portal->isBusy() || m_reading || m_checkingPermission;
}

// A monitor that is gone is reported without asking the service.
void PortalCapture::start(const MonitorLayout& monitors, int index) {
    if (isBusy())
        return;
    if (index < 0 || index >= monitors.monitors.size()) {
        const QString message = monitorNotConnected(index);
        // Sent through the event loop so that failed never arrives before start has returned.
        QMetaObject::invokeMethod(
            this, [this, message] { emit failed(message); }, Qt::QueuedConnection);
        return;
    }
    m_monitors = monitors;
    m_index = index;
    m_requestedAt = fileClockNow();
    m_portal->requestScreenshot();
}

void PortalCapture::cancel() {
    m_portal->cancel();
    // With the flag cleared, a permission answer that comes later returns without emitting.
    m_checkingPermission = false;
    if (m_reading) {
        // The worker keeps running, but its finished signal no longer reaches onRead.
        m_reading->disconnect(this);
        m_reading->deleteLater();
        m_reading = nullptr;
    }
}

void PortalCapture::onAnswered(const QVariantMap& results) {
    const QVariant uri = results.value(QStringLiteral("uri"));
    // Only a non-empty string uri is accepted; any other type, or none, counts as no picture.
    if (uri.metaType().id() != QMetaType::QString || uri.toString().isEmpty()) {
        emit failed(
            captureFailure(QStringLiteral("the desktop's screenshot service gave no picture.")));
        return;
    }
    // m_reading is set before pictureTaken is emitted, so isBusy is already true for its slots.
    m_reading = new QFutureWatcher<ReadPicture>(this);
    connect(m_reading, &QFutureWatcher<ReadPicture>::finished, this, &PortalCapture::onRead);
    m_reading->setFuture(
        QtConcurrent::run(reader, uri.toString(), m_requestedAt, m_monitors, m_index));
    emit pictureTaken();
}

void PortalCapture::onRead() {
    const ReadPicture result = m_reading->result();
    m_reading->deleteLater();
    m_reading = nullptr;
    if (result.picture.isNull())
        emit failed(result.failure);
    else
        emit captured(result.picture);
}

ReadPicture PortalCapture::readAndCut(const QString& uri, qint64 requestedAt,
                                      const MonitorLayout& monitors, int index) {
    try {
        // Both steps run inside the try, so a CaptureError from either, or bad_alloc while reading
        // or cutting, becomes a failure text instead of an exception leaving the worker thread.
        return {cutMonitor(readScreenshotFile(uri, requestedAt), monitors, index), QString()};
    } catch (const CaptureError& error) {
        return {QImage(), QString::fromStdString(error.what())};
    } catch (const std::bad_alloc&) {
        return {QImage(), captureFailure(QStringLiteral(
                              "there is not enough memory for the screenshot's picture."))};
    }
}

// Answer 2 is all a portal says when the user refused: the permission store tells that case.
void PortalCapture::onEndedOtherwise() {
    m_checkingPermission = true;
    m_permission->askWhetherRefused([this](bool refused) {
        if (!m_checkingPermission)
            return; // cancelled meanwhile
        m_checkingPermission = false;
        if (refused)
            emit this->refused(refusedMessage());
        else
            emit failed(errorMessage());
    });
}

void PortalCapture::forgetRefusal(const std::function<void(const QString& failure)>& done) {
    m_permission->forgetRefusal([done](const QString& failure) {
        // An empty failure means the refusal was cleared and stays empty; any other text gets a
        // prefix for the error box.
        done(failure.isEmpty()
                 ? QString()
                 : QStringLiteral("The desktop's answer could not be cleared: %1").arg(failure));
    });
}
