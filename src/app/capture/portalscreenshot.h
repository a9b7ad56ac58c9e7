#pragma once
// The desktop's screenshot service, org.freedesktop.portal.Screenshot, over the session bus:
// one request at a time, answered on the event loop, never waited for.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

class QDBusMessage;
class QDBusPendingCallWatcher;

class PortalScreenshot : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit PortalScreenshot(const QDBusConnection& bus, QObject* parent = nullptr);

    // How long an answer may take before the request is given up.
    void setTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeoutMs() const { return m_timeoutMs; }
    bool isBusy() const { return m_busy; }

    // Asks for a picture of the whole desktop, without asking the user (interactive: false).
    // Ignored while a request is open.
    void request();

    // The path the portal's Response comes to: predictable from the bus name and the token.
    static QString requestPath(const QString& uniqueName, const QString& token);

signals:
    void answered(const QString& uri);
    // The text for the error box; empty when the user declined or cancelled (no box).
    void failed(const QString& message);

private slots:
    void onResponse(const QDBusMessage& message);

private:
    void onCallFinished(QDBusPendingCallWatcher* watcher);
    void onTimeout();
    void listenAt(const QString& path);
    void stopListening();
    void finish();
    void finishWithFailure(const QString& message);

    QDBusConnection m_bus;
    QTimer m_deadline;
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_busy = false;
    quint64 m_requests = 0;
    QString m_listenPath; // where this request's Response is awaited; empty when none
    QDBusPendingCallWatcher* m_call = nullptr;
};
