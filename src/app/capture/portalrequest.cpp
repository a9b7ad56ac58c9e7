/*
 * Carries one request at a time to the desktop portal's Screenshot interface, for a screenshot or
 * a picked colour, and turns its outcome into a signal. request sends the call with a handle token
 * and listens for the Response signal at the path that token predicts. onCallFinished moves the
 * listener if the portal names another path, or fails on a call error. onResponse, cancel and
 * failures all end in finish, which stops listening, drops the call watcher and clears m_busy.
 */
#include "app/capture/portalrequest.h"

#include "app/capture/monitorcapture.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
const char* const kResponseSlot = SLOT(onResponse(QDBusMessage));

// Response codes of org.freedesktop.portal.Request.
constexpr uint kSuccess = 0;
constexpr uint kCancelled = 1;

QString noService() {
    return captureFailure(QStringLiteral("this desktop offers no screenshot service."));
}

// Whole seconds, rounded down: 25000 gives "25 seconds", while 1000 and 1500 both give "1 second".
QString seconds(int milliseconds) {
    const int count = milliseconds / 1000;
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("second")
                                                             : QStringLiteral("seconds"));
}

bool isTimeout(const QDBusError& error) {
    return error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
           error.type() == QDBusError::TimedOut;
}

// What a failed call means to the user: the portal or its Screenshot part is not there, it
// did not take the request, or it failed in a way of its own.
QString callFailure(const QDBusError& error, int timeoutMs) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return noService();
    default:
        break;
    }
    if (isTimeout(error))
        return captureFailure(
            QStringLiteral("the desktop's screenshot service did not answer within %1.")
                .arg(seconds(timeoutMs)));
    return captureFailure(
        QStringLiteral("the desktop's screenshot service failed (%1).").arg(error.message()));
}

// The answer's code and results; false when it is not the (ua{sv}) that a portal sends.
bool readResponse(const QDBusMessage& message, uint& code, QVariantMap& results) {
    if (message.signature() != QLatin1String("ua{sv}"))
        return false;
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 2 || !arguments.at(1).canConvert<QDBusArgument>())
        return false;
    code = arguments.at(0).toUInt();
    const QDBusArgument map = arguments.at(1).value<QDBusArgument>();
    map >> results;
    return true;
}

} // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

// The caller's unique bus name loses its leading colon and has dots turned to underscores, then
// the token follows: ":1.42" with token "t" gives /org/freedesktop/portal/desktop/request/1_42/t.
QString PortalRequest::requestPath(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalRequest::requestScreenshot() {
    request(QStringLiteral("Screenshot"), {{QStringLiteral("interactive"), false}});
}

void PortalRequest::requestColour() {
    request(QStringLiteral("PickColor"), {});
}

void PortalRequest::request(const QString& method, const QVariantMap& options) {
    if (m_busy)
        return;
    // m_busy is set before the bus check, so a second request made while the queued failure waits
    // is ignored.
    m_busy = true;
    if (!m_bus.isConnected()) { // no session bus at all
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The queued failure is dropped when cancel has already ended the request.
                if (m_busy)
                    finishWithFailure(noService());
            },
            Qt::QueuedConnection);
        return;
    }
    // Process id, a running count and a random number keep tokens apart between requests and
    // between processes.
    const QString token = QStringLiteral("chromwick%1_%2_%3")
                              .arg(QCoreApplication::applicationPid())
                              .arg(++m_requests)
                              .arg(QRandomGenerator::global()->generate());
    // Listen before asking: a quick portal answers before its reply to the call arrives.
    listenAt(requestPath(m_bus.baseService(), token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot, method);
    QVariantMap withToken = options;
    withToken.insert(QStringLiteral("handle_token"), token);
    // The empty first argument is the parent window identifier; none is given.
    call << QString() << withToken;
    // m_call is the current call's watcher; a later request replaces it, and onCallFinished
    // ignores any older one.
    m_call = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_callTimeoutMs), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, &PortalRequest::onCallFinished);
}

void PortalRequest::onCallFinished(QDBusPendingCallWatcher* watcher) {
    // A watcher other than m_call belongs to a request that has already ended.
    if (watcher != m_call)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        // A portal that took the request late would still ask the user: it is told to drop it.
        if (isTimeout(reply.error()))
            closeOnThePortal();
        // finish also stops listening, so no Response for this request is handled after the
        // failure.
        finishWithFailure(callFailure(reply.error(), m_callTimeoutMs));
        return;
    }
    // Portals before version 0.9 chose the request's path themselves.
    const QString handle = reply.value().path();
    // An empty or identical path leaves the listener where it is; a different one moves it and
    // drops the predicted path.
    if (!handle.isEmpty() && handle != m_listenPath)
        listenAt(handle);
}

void PortalRequest::onResponse(const QDBusMessage& message) {
    // Ignores a Response that comes after the request has ended or from a path no longer listened
    // to.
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
    // finish runs before the signal, so a slot may start the next request at once.
    finish();
    if (code == kSuccess)
        emit answered(results);
    else if (code == kCancelled)
        emit cancelled();
    else
        emit endedOtherwise();
}

void PortalRequest::cancel() {
    if (!m_busy)
        return;
    closeOnThePortal();
    finish();
}

// The reply to Close is of no interest.
void PortalRequest::closeOnThePortal() {
    // With no path there is no Request object to close.
    if (!m_listenPath.isEmpty())
        m_bus.send(QDBusMessage::createMethodCall(kService, m_listenPath, kRequest,
                                                  QStringLiteral("Close")));
}

void PortalRequest::listenAt(const QString& path) {
    // At most one path is listened to at a time.
    stopListening();
    m_bus.connect(QString(), path, kRequest, kResponse, this, kResponseSlot);
    m_listenPath = path;
}

void PortalRequest::stopListening() {
    if (m_listenPath.isEmpty())
        return;
    m_bus.disconnect(QString(), m_listenPath, kRequest, kResponse, this, kResponseSlot);
    m_listenPath.clear();
}

void PortalRequest::finish() {
    stopListening();
    if (m_call) {
        m_call->deleteLater();
        m_call = nullptr;
    }
    m_busy = false;
}

void PortalRequest::finishWithFailure(const QString& message) {
    finish();
    emit failed(message);
}
