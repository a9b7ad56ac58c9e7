// Types keys into a GNOME Shell session through mutter's RemoteDesktop interface, as a user at
// the keyboard would: the GNOME test answers the desktop's questions with it.
//   gnome_remote_keys KEYSYM...   (X keysyms, e.g. 0xff09 Tab, 0xff0d Return, 0xff1b Escape)
// The remote desktop session lives as long as this program's connection to the session bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QThread>
#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString kSession = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message);
}

bool failed(const QDBusMessage& reply, const char* what) {
    if (reply.type() != QDBusMessage::ErrorMessage)
        return false;
    std::fprintf(stderr, "gnome_remote_keys: %s: %s\n", what, qPrintable(reply.errorMessage()));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList keys = app.arguments().mid(1);
    if (keys.isEmpty()) {
        std::fprintf(stderr, "usage: gnome_remote_keys KEYSYM...\n");
        return 2;
    }
    const QDBusMessage created = call(QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
                                      QStringLiteral("CreateSession"));
    if (failed(created, "CreateSession"))
        return 1;
    const QString session = created.arguments().value(0).value<QDBusObjectPath>().path();
    if (failed(call(session, kSession, QStringLiteral("Start")), "Start"))
        return 1;
    for (const QString& key : keys) {
        bool number = false;
        const uint keysym = key.toUInt(&number, 0);
        if (!number)
            return 2;
        for (const bool pressed : {true, false})
            if (failed(call(session, kSession, QStringLiteral("NotifyKeyboardKeysym"),
                            {keysym, pressed}),
                       "NotifyKeyboardKeysym"))
                return 1;
        QThread::msleep(200);
    }
    call(session, kSession, QStringLiteral("Stop"));
    return 0;
}
