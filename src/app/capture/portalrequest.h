#pragma once
// A request to the desktop portal (org.freedesktop.portal.Desktop) over the session bus: a
// screenshot or a colour picked on the screen. One at a time, answered on the event loop,
// never waited for. Only taking the request has a time limit: answering it may wait for the
// user (the desktop may ask whether the program may take screenshots), however long.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;
class QDBusPendingCallWatcher;

class PortalRequest : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultCallTimeoutMs = 30000;

    explicit PortalRequest(const QDBusConnection& bus, QObject* parent = nullptr);

    // How long the portal may take to take a request.
    void setCallTimeoutMs(int milliseconds) { m_callTimeoutMs = milliseconds; }
    int callTimeoutMs() const { return m_callTimeoutMs; }
    bool isBusy() const { return m_busy; }
    QDBusConnection bus() const { return m_bus; }

    // A picture of the whole desktop, without asking the user to choose (interactive: false).
    // Ignored while a request is open.
    void requestScreenshot();
    // A colour the user picks with the desktop's own picker. Ignored while a request is open.
    void requestColour();
    // Gives the open request up: the portal is asked to close it (and the desktop its
    // question); nothing follows.
    void cancel();

    // The path the portal's Response comes to: predictable from the bus name and the token.
    static QString requestPath(const QString& uniqueName, const QString& token);

signals:
    // Response 0, with its results.
    void answered(const QVariantMap& results);
    // Response 1: ended without a result and without an error.
    void cancelled();
    // Response 2: ended in another way; among others, a refused permission.
    void endedOtherwise();
    // No answer could be had; the text for the error box.
    void failed(const QString& message);

private slots:
    void onResponse(const QDBusMessage& message);

private:
    void request(const QString& method, const QVariantMap& options);
    void onCallFinished(QDBusPendingCallWatcher* watcher);
    void listenAt(const QString& path);
    void stopListening();
    void closeOnThePortal();
    void finish();
    void finishWithFailure(const QString& message);

    QDBusConnection m_bus;
    int m_callTimeoutMs = kDefaultCallTimeoutMs;
    bool m_busy = false;
    quint64 m_requests = 0;
    QString m_listenPath; // where this request's Response is awaited; empty when none
    QDBusPendingCallWatcher* m_call = nullptr;
};
