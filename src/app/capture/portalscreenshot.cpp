/*
 * Asks the portal's Screenshot interface for a picture of the desktop and turns the answer into a
 * file URI or an error text. request() subscribes to Response at the predicted request path and
 * then sends the asynchronous Screenshot call. onCallFinished reports call errors and moves the
 * subscription when the portal returns another path, and onResponse decodes the answer. A
 * single-shot timer bounds the whole exchange. Every ending goes through finish(), which drops the
 * subscription, stops the timer, releases the watcher and clears m_busy so that the next request
 * can start.
 */
#include "app/capture/portalscreenshot.h"

#include "app/capture/monitorcapture.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
// A slot-name string, because QDBusConnection::connect takes a receiver and a slot name for bus
// signals; disconnect must be given the very same string to remove the match.
const char* const kResponseSlot = SLOT(onResponse(QDBusMessage));

// Response codes of org.freedesktop.portal.Request.
constexpr uint kSuccess = 0;
constexpr uint kCancelled = 1;

// Also used when there is no session bus at all, so a missing bus and a missing service read the
// same.
QString noService() {
    return captureFailure(QStringLiteral("this desktop offers no screenshot service."));
}

// What a failed call means to the user: the portal or its Screenshot part is not there, it
// did not answer, or it failed in a way of its own.
QString callFailure(const QDBusError& error, int timeoutMs) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return noService();
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut: {
        // Whole seconds, rounded down: 30000 ms gives "30 seconds", 1500 ms gives "1 second".
        const int seconds = timeoutMs / 1000;
        return captureFailure(
            QStringLiteral("the desktop's screenshot service did not answer within %1 %2.")
                .arg(seconds)
                .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds")));
    }
    default:
        return captureFailure(
            QStringLiteral("the desktop's screenshot service failed (%1).").arg(error.message()));
    }
}

// The answer's code and results; false when it is not the (ua{sv}) that a portal sends.
bool readResponse(const QDBusMessage& message, uint& code, QVariantMap& results) {
    // A Response carries a uint code and a dict of variants; a message at this path with any other
    // arguments is refused before anything is read.
    if (message.signature() != QLatin1String("ua{sv}"))
        return false;
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 2 || !arguments.at(1).canConvert<QDBusArgument>())
        return false;
    code = arguments.at(0).toUInt();
    const QDBusArgument map = arguments.at(1).value<QDBusArgument>();
    // The dict arrives as a QDBusArgument rather than a QVariantMap, so it is demarshalled into
    // results with operator>>.
    map >> results;
    return true;
}

} // namespace

PortalScreenshot::PortalScreenshot(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    // Runs once per request; request() restarts it and finish() stops it.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &PortalScreenshot::onTimeout);
}

QString PortalScreenshot::requestPath(const QString& uniqueName, const QString& token) {
    // The unique name ":1.42" becomes "1_42", giving
    // /org/freedesktop/portal/desktop/request/1_42/<token>.
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalScreenshot::request() {
    // A second call while one is open is dropped without any signal.
    if (m_busy)
        return;
    m_busy = true;
    // Started before the bus check, so every way out, the queued failure below included, passes
    // through finish(), which stops it.
    m_deadline.start(m_timeoutMs);
    if (!m_bus.isConnected()) { // no session bus at all
        // Queued, so failed() is never emitted from inside request(), the same as every other
        // outcome.
        QMetaObject::invokeMethod(
            this, [this] { finishWithFailure(noService()); }, Qt::QueuedConnection);
        return;
    }
    // Built from the process id, this object's request counter and a random number, so that
    // repeated requests and other processes do not share a request path.
    const QString token = QStringLiteral("chromwick%1_%2_%3")
                              .arg(QCoreApplication::applicationPid())
                              .arg(++m_requests)
                              .arg(QRandomGenerator::global()->generate());
    // Listen before asking: a quick portal answers before its reply to the call arrives.
    listenAt(requestPath(m_bus.baseService(), token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot,
                                                       QStringLiteral("Screenshot"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("interactive"), false}};
    // The empty string is the parent window identifier. The options pass the token so that the
    // portal uses the predicted path.
    call << QString() << options;
    // The call itself is also bounded by m_timeoutMs. The watcher is a child of this object and is
    // released in finish().
    m_call = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, &PortalScreenshot::onCallFinished);
}

void PortalScreenshot::onCallFinished(QDBusPendingCallWatcher* watcher) {
    // Only the current request's watcher counts; one left over from a request that has already
    // ended is ignored.
    if (watcher != m_call)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        finishWithFailure(callFailure(reply.error(), m_timeoutMs));
        return;
    }
    // Portals before version 0.9 chose the request's path themselves.
    const QString handle = reply.value().path();
    // An empty handle, or the predicted path, keeps the existing subscription; any other path
    // moves it there, because that is where the Response will come.
    if (!handle.isEmpty() && handle != m_listenPath)
        listenAt(handle);
}

void PortalScreenshot::onResponse(const QDBusMessage& message) {
    // Responses at any path but the current one, or arriving when no request is open, are dropped,
    // so they cannot end a later request.
    if (!m_busy || message.path() != m_listenPath)
        return;
    uint code = 0;
    QVariantMap results;
    if (!readResponse(message, code, results)) {
        finishWithFailure(captureFailure(
            QStringLiteral("the desktop's screenshot service gave an answer that could not be "
                           "read.")));
        return;
    }
    // A cancel ends with an empty message, which means no error box.
    if (code == kCancelled) {
        finishWithFailure(QString());
        return;
    }
    // Any other code, including 2 (for instance a refused permission), is reported as an error of
    // the service.
    if (code != kSuccess) {
        finishWithFailure(
            captureFailure(QStringLiteral("the desktop's screenshot service reported an error.")));
        return;
    }
    const QVariant uri = results.value(QStringLiteral("uri"));
    // The uri must be a non-empty string variant; a value of another type is refused rather than
    // converted.
    if (uri.metaType().id() != QMetaType::QString || uri.toString().isEmpty()) {
        finishWithFailure(
            captureFailure(QStringLiteral("the desktop's screenshot service gave no picture.")));
        return;
    }
    // finish() runs before the signal, so a slot that calls request() again finds the object idle.
    finish();
    emit answered(uri.toString());
}

// Reached when neither a Response nor a call error has ended the request within m_timeoutMs. Close
// is sent only while a request path is known.
void PortalScreenshot::onTimeout() {
    if (!m_busy)
        return;
    // Ask the portal to drop the request; its reply is of no interest.
    if (!m_listenPath.isEmpty())
        m_bus.send(QDBusMessage::createMethodCall(kService, m_listenPath, kRequest,
                                                  QStringLiteral("Close")));
    // A made-up Timeout error reuses callFailure's wording, so the deadline and a call timeout
    // produce the same text.
    finishWithFailure(callFailure(QDBusError(QDBusError::Timeout, QString()), m_timeoutMs));
}

void PortalScreenshot::listenAt(const QString& path) {
    // Drops any earlier subscription first, so at most one Response match is active.
    stopListening();
    // An empty service accepts the signal from any sender at this path.
    m_bus.connect(QString(), path, kRequest, kResponse, this, kResponseSlot);
    m_listenPath = path;
}

void PortalScreenshot::stopListening() {
    if (m_listenPath.isEmpty())
        return;
    // Disconnect needs the same arguments as connect to remove the match.
    m_bus.disconnect(QString(), m_listenPath, kRequest, kResponse, this, kResponseSlot);
    m_listenPath.clear();
}

void PortalScreenshot::finish() {
    stopListening();
    m_deadline.stop();
    if (m_call) {
        // deleteLater, because finish() can be reached from inside this watcher's own finished
        // signal through onCallFinished.
        m_call->deleteLater();
        m_call = nullptr;
    }
    m_busy = false;
}

void PortalScreenshot::finishWithFailure(const QString& message) {
    finish();
    emit failed(message);
}
