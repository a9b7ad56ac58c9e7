// A stand-in for the desktop's screenshot service, for tests on a private session bus. It owns
// org.freedesktop.portal.Desktop and answers org.freedesktop.portal.Screenshot's Screenshot and
// PickColor with a Response on the request's path, as a portal does; it keeps a permission
// store (org.freedesktop.impl.portal.PermissionStore) as xdg-desktop-portal's does. It
// pictures one of the desktops of fakedesktop.h (FAKE_DESKTOP, "wlroots" when unset) and
// behaves as that desktop's portal:
//   gnome    writes Screenshot.png, Screenshot-1.png, ... into its folder (the user's home)
//            and never overwrites; "ask" answers as GNOME's permission question
//   others   write out.png into the folder, again and again
// It is told how to answer through org.chromwick.FakePortal at /control:
//   SetAnswer(mode)  picture   the desktop's picture (PickColor: the colour of SetColour)
//                    cancel    response 1 at once, no question shown (KDE does this)
//                    error     response 2
//                    ask       GNOME: "yes" stored: the picture; "no": response 2 at once;
//                              none: a question stays open until AnswerQuestion(allow)
//                              stores the answer and answers (denied: response 2)
//                    missing   a uri of a file that does not exist
//                    emptyuri  response 0 with an empty uri
//                    never     no Response at all
//                    hold      answers like "picture" once Release() is called
//                    silent    no reply to the call itself
//                    garbled   a Response that is no (ua{sv})
//   SetFolder(path), SetColour(r, g, b) (each 0 to 1), Release(), AnswerQuestion(allow),
//   QuestionOpen(), Requests() (how many came), LastOptions(), LastSender(), LastFile(),
//   Closed() (the request paths Close came to), Leave() (gives up the portal's name: no
//   portal on the bus) and Return().
// Usage: fake_portal (the bus from DBUS_SESSION_BUS_ADDRESS).
#include "fakedesktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>
#include <utility>

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kStoreName = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString kRequests = QStringLiteral("/org/freedesktop/portal/desktop/request");
using Permissions = QMap<QString, QStringList>;

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Colour& colour) {
    argument.beginStructure();
    argument << colour.red << colour.green << colour.blue;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Colour& colour) {
    argument.beginStructure();
    argument >> colour.red >> colour.green >> colour.blue;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Colour)

// The permission store's table "screenshot", entry "screenshot": app id to its answer.
class FakeStore : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.PermissionStore")
public:
    Permissions entry;

    QString answerOf(const QString& app) const { return entry.value(app).value(0); }

public slots:
    void Lookup(const QString& table, const QString& id, const QDBusMessage& message) {
        message.setDelayedReply(true);
        if (table != QLatin1String("screenshot") || id != QLatin1String("screenshot") ||
            entry.isEmpty()) {
            QDBusConnection::sessionBus().send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                         QStringLiteral("no entry")));
            return;
        }
        QDBusConnection::sessionBus().send(message.createReply(
            {QVariant::fromValue(entry), QVariant::fromValue(QDBusVariant(QVariant(0u)))}));
    }
    void SetPermission(const QString&, bool, const QString&, const QString& app,
                       const QStringList& permissions) {
        entry.insert(app, permissions);
    }
    void DeletePermission(const QString&, const QString&, const QString& app) { entry.remove(app); }
};

class FakeState : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.chromwick.FakePortal")
public:
    explicit FakeState(FakeStore& store) : store(store) {}

    FakeStore& store;
    fakedesktop::Desktop desktop;
    QString mode = QStringLiteral("picture");
    int requests = 0;
    QVariantMap lastOptions;
    QString lastSender;
    QString lastFile;
    QStringList closed;
    QTemporaryDir ownFolder;
    QString folder;
    Colour colour;
    // A request that waits: for Release() or, for a question, AnswerQuestion().
    QString heldPath;
    bool heldIsPick = false;
    bool questionOpen = false;
    QByteArray png; // the desktop, encoded once

    void answer(const QString& path, bool pick, const QString& answerMode) {
        QDBusMessage response = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        if (answerMode == QLatin1String("picture")) {
            if (pick)
                response << 0u
                         << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(colour)}};
            else
                response << 0u << QVariantMap{{QStringLiteral("uri"), writePicture()}};
        } else if (answerMode == QLatin1String("cancel")) {
            response << 1u << QVariantMap();
        } else if (answerMode == QLatin1String("error")) {
            response << 2u << QVariantMap();
        } else if (answerMode == QLatin1String("missing")) {
            lastFile = QDir(folder).filePath(QStringLiteral("fake-portal-no-such-file.png"));
            response << 0u << QVariantMap{{QStringLiteral("uri"), "file://" + lastFile}};
        } else if (answerMode == QLatin1String("emptyuri")) {
            response << 0u << QVariantMap{{QStringLiteral("uri"), QString()}};
        } else if (answerMode == QLatin1String("garbled")) {
            response << QStringLiteral("nonsense");
        } else {
            return;
        }
        QDBusConnection::sessionBus().send(response);
    }

    // What a request gets at once; "" when it waits.
    QString immediateAnswer(const QString& path, bool pick) {
        if (mode == QLatin1String("hold") || mode == QLatin1String("never")) {
            if (mode == QLatin1String("hold")) {
                heldPath = path;
                heldIsPick = pick;
            }
            return {};
        }
        if (mode != QLatin1String("ask") || pick)
            return mode;
        const QString stored = store.answerOf(QString());
        if (stored == QLatin1String("yes"))
            return QStringLiteral("picture");
        if (stored == QLatin1String("no"))
            return QStringLiteral("error");
        heldPath = path;
        heldIsPick = false;
        questionOpen = true;
        return {};
    }

    void close(const QString& path) {
        closed << path;
        if (path == heldPath) {
            heldPath.clear();
            questionOpen = false;
        }
    }

public slots:
    void SetAnswer(const QString& newMode) { mode = newMode; }
    void SetFolder(const QString& path) { folder = path; }
    void SetColour(double red, double green, double blue) { colour = {red, green, blue}; }
    void Release() {
        if (!heldPath.isEmpty() && !questionOpen)
            answer(std::exchange(heldPath, QString()), heldIsPick, QStringLiteral("picture"));
    }
    void AnswerQuestion(bool allow) {
        if (!questionOpen)
            return;
        questionOpen = false;
        store.entry.insert(QString(), {allow ? QStringLiteral("yes") : QStringLiteral("no")});
        answer(std::exchange(heldPath, QString()), false,
               allow ? QStringLiteral("picture") : QStringLiteral("error"));
    }
    bool QuestionOpen() { return questionOpen; }
    int Requests() { return requests; }
    QVariantMap LastOptions() { return lastOptions; }
    QString LastSender() { return lastSender; }
    QString LastFile() { return lastFile; }
    QStringList Closed() { return closed; }
    void Leave() { QDBusConnection::sessionBus().unregisterService(kPortal); }
    void Return() { QDBusConnection::sessionBus().registerService(kPortal); }

private:
    // GNOME never overwrites a picture of the user's; wlroots' portal writes one name again.
    QString pictureName() const {
        const QDir into(folder);
        if (desktop.name != QLatin1String("gnome"))
            return into.filePath(QStringLiteral("out.png"));
        QString name = into.filePath(QStringLiteral("Screenshot.png"));
        for (int n = 1; QFile::exists(name); ++n)
            name = into.filePath(QStringLiteral("Screenshot-%1.png").arg(n));
        return name;
    }

    QString writePicture() {
        lastFile = pictureName();
        QFile file(lastFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size())
            std::fprintf(stderr, "fake_portal: cannot write %s\n", qPrintable(lastFile));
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
        return take(options, message, false);
    }
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                              const QDBusMessage& message) {
        Q_UNUSED(parentWindow);
        return take(options, message, true);
    }

private:
    QDBusObjectPath take(const QVariantMap& options, const QDBusMessage& message, bool pick) {
        ++m_state.requests;
        m_state.lastOptions = options;
        m_state.lastSender = message.service();
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = kRequests + QLatin1Char('/') + sender + QLatin1Char('/') +
                             options.value(QStringLiteral("handle_token")).toString();
        if (m_state.mode == QLatin1String("silent")) {
            message.setDelayedReply(true); // and never replies
            return {};
        }
        const QString now = m_state.immediateAnswer(path, pick);
        if (!now.isEmpty()) // after the reply, as a portal does
            QTimer::singleShot(0, &m_state,
                               [this, path, pick, now] { m_state.answer(path, pick, now); });
        return QDBusObjectPath(path);
    }

    FakeState& m_state;
};

// org.freedesktop.portal.Request on every request's path: Close closes it.
class FakeRequests : public QDBusVirtualObject {
public:
    explicit FakeRequests(FakeState& state) : m_state(state) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String("org.freedesktop.portal.Request") ||
            message.member() != QLatin1String("Close"))
            return false;
        m_state.close(message.path());
        connection.send(message.createReply());
        return true;
    }

private:
    FakeState& m_state;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Colour>();
    qDBusRegisterMetaType<Permissions>();
    FakeStore store;
    FakeState state(store);
    state.desktop = fakedesktop::desktopNamed(qEnvironmentVariable("FAKE_DESKTOP"));
    state.folder = state.ownFolder.path();
    {
        QBuffer buffer(&state.png);
        buffer.open(QIODevice::WriteOnly);
        fakedesktop::desktopPicture(state.desktop).save(&buffer, "PNG");
    }
    FakeScreenshot screenshot(state);
    FakeRequests requests(state);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                            QDBusConnection::ExportAllSlots |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerVirtualObject(kRequests, &requests, QDBusConnection::SubPath) ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"), &store,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral("/control"), &state, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.chromwick.FakePortal")) ||
        !bus.registerService(kStoreName) || !bus.registerService(kPortal)) {
        std::fprintf(stderr, "fake_portal: cannot serve on the session bus\n");
        return 1;
    }
    return app.exec();
}

#include "fakeportal.moc"
