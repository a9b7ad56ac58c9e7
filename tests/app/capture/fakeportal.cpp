// A stand-in for the desktop's screenshot service, for tests on a private session bus. It owns
// org.freedesktop.portal.Desktop, answers org.freedesktop.portal.Screenshot.Screenshot with a
// Response on the request's path as a portal does, and is told how to answer through
// org.chromwick.FakePortal at /control:
//   SetAnswer(mode)  picture  a PNG of fakedesktop.h, written afresh for each request
//                    refuse   response 1 (the user said no)
//                    error    response 2
//                    missing  a uri of a file that does not exist
//                    never    no Response at all
//                    hold     answers like "picture" once Release() is called
//                    garbled  a Response that is no (ua{sv})
//   Release(), Requests() (how many came), LastOptions(), LastSender(), LastFile(), Leave()
//   (gives up the portal's name: no portal on the bus) and Return().
// Usage: fake_portal (the bus from DBUS_SESSION_BUS_ADDRESS).
#include "fakedesktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>
#include <utility>

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");

} // namespace

class FakeState : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.chromwick.FakePortal")
public:
    QString mode = QStringLiteral("picture");
    int requests = 0;
    QVariantMap lastOptions;
    QString lastSender;
    QString lastFile;
    QString heldPath; // a request waiting for Release()
    QByteArray png;   // the desktop, encoded once

    void answer(const QString& path, const QString& answerMode) {
        QDBusMessage response = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        if (answerMode == QLatin1String("picture")) {
            response << 0u << QVariantMap{{QStringLiteral("uri"), writePicture()}};
        } else if (answerMode == QLatin1String("refuse")) {
            response << 1u << QVariantMap();
        } else if (answerMode == QLatin1String("error")) {
            response << 2u << QVariantMap();
        } else if (answerMode == QLatin1String("missing")) {
            lastFile = QDir::temp().filePath(QStringLiteral("fake-portal-no-such-file.png"));
            response << 0u << QVariantMap{{QStringLiteral("uri"), "file://" + lastFile}};
        } else if (answerMode == QLatin1String("garbled")) {
            response << QStringLiteral("nonsense");
        } else {
            return;
        }
        QDBusConnection::sessionBus().send(response);
    }

public slots:
    void SetAnswer(const QString& newMode) { mode = newMode; }
    void Release() {
        if (!heldPath.isEmpty())
            answer(std::exchange(heldPath, QString()), QStringLiteral("picture"));
    }
    int Requests() { return requests; }
    QVariantMap LastOptions() { return lastOptions; }
    QString LastSender() { return lastSender; }
    QString LastFile() { return lastFile; }
    void Leave() { QDBusConnection::sessionBus().unregisterService(kPortal); }
    void Return() { QDBusConnection::sessionBus().registerService(kPortal); }

private:
    QString writePicture() {
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("fake-portal-XXXXXX.png")));
        file.setAutoRemove(false);
        if (!file.open() || file.write(png) != png.size())
            std::fprintf(stderr, "fake_portal: cannot write %s\n", qPrintable(file.fileName()));
        lastFile = file.fileName();
        return QStringLiteral("file://") + lastFile;
    }
};

class FakeScreenshot : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakeScreenshot(FakeState& state) : m_state(state) {}
    uint version() const { return 2; }

public slots:
    QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options,
                               const QDBusMessage& message) {
        Q_UNUSED(parentWindow);
        ++m_state.requests;
        m_state.lastOptions = options;
        m_state.lastSender = message.service();
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             QLatin1Char('/') +
                             options.value(QStringLiteral("handle_token")).toString();
        const QString mode = m_state.mode;
        if (mode == QLatin1String("hold"))
            m_state.heldPath = path;
        else // after the reply, as a portal does
            QTimer::singleShot(0, &m_state, [this, path, mode] { m_state.answer(path, mode); });
        return QDBusObjectPath(path);
    }

private:
    FakeState& m_state;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FakeState state;
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        fakedesktop::desktopPicture().save(&buffer, "PNG");
        state.png = png;
    }
    FakeScreenshot screenshot(state);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                            QDBusConnection::ExportAllSlots |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerObject(QStringLiteral("/control"), &state, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.chromwick.FakePortal")) ||
        !bus.registerService(kPortal)) {
        std::fprintf(stderr, "fake_portal: cannot serve on the session bus\n");
        return 1;
    }
    return app.exec();
}

#include "fakeportal.moc"
