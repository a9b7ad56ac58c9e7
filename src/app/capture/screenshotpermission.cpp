/*
 * Reads and deletes this program's screenshot entries in the portal's permission store over the
 * session bus. lookUp() sends one Lookup and reduces the reply to the ids from appIds() whose
 * first permission is "no". askWhetherRefused() turns that list into a boolean. forgetRefusal()
 * follows it with one DeletePermission for each refusing id and reports once, after all of them
 * have answered. Answers arrive on the event loop, except when there is no bus; then lookUp
 * answers at once.
 */
#include "app/capture/screenshotpermission.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <memory>

namespace {

const QString kStore = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString kStorePath = QStringLiteral("/org/freedesktop/impl/portal/PermissionStore");
const QString kTable = QStringLiteral("screenshot");
const QString kEntry = QStringLiteral("screenshot");
const QString kNo = QStringLiteral("no");
const QString kNotFound = QStringLiteral("org.freedesktop.portal.Error.NotFound");
// Each store call gives up after five seconds; the handler then receives an error reply.
constexpr int kStoreTimeoutMs = 5000;

using Permissions = QMap<QString, QStringList>;

QDBusMessage storeCall(const QString& method, const QVariantList& arguments) {
    // The store exports its methods under an interface named like the service itself.
    QDBusMessage call = QDBusMessage::createMethodCall(kStore, kStorePath, kStore, method);
    call.setArguments(arguments);
    return call;
}

template <class Handler>
void whenAnswered(const QDBusConnection& bus, const QDBusMessage& call, QObject* context,
                  Handler handler) {
    // The watcher is a child of context, and the connection uses context too, so neither outlives
    // it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kStoreTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, handler](QDBusPendingCallWatcher*) {
                         // deleteLater, since the watcher is still emitting; the reply is read
                         // before the deletion takes effect.
                         watcher->deleteLater();
                         // Return and error replies both reach the handler as a message, so each
                         // caller checks the type itself.
                         handler(QDBusMessage(watcher->reply()));
                     });
}

// The permissions of a Lookup reply (a{sas}, v).
Permissions permissionsOf(const QDBusMessage& reply) {
    Permissions permissions;
    const QList<QVariant> arguments = reply.arguments();
    // Only the first argument, the a{sas} table, is read. A reply of another shape leaves the map
    // empty, so no id counts as refusing.
    if (!arguments.isEmpty() && arguments.at(0).canConvert<QDBusArgument>())
        arguments.at(0).value<QDBusArgument>() >> permissions;
    return permissions;
}

} // namespace

ScreenshotPermission::ScreenshotPermission(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

QStringList ScreenshotPermission::appIds() {
    return {QString(), QStringLiteral("chromwick")};
}

void ScreenshotPermission::lookUp(
    const std::function<void(const QStringList& refusing, const QString& error)>& then) {
    if (!m_bus.isConnected()) {
        // Answered at once rather than on the event loop: there is nothing to wait for.
        then({}, QStringLiteral("there is no session bus"));
        return;
    }
    whenAnswered(m_bus, storeCall(QStringLiteral("Lookup"), {kTable, kEntry}), this,
                 [then](const QDBusMessage& reply) {
                     // A NotFound error gives an empty list and no error; any other error passes
                     // its message on with an empty list.
                     if (reply.type() == QDBusMessage::ErrorMessage) {
                         // No entry at all: nobody was ever refused.
                         if (reply.errorName() == kNotFound)
                             then({}, QString());
                         else
                             then({}, reply.errorMessage());
                         return;
                     }
                     const Permissions permissions = permissionsOf(reply);
                     QStringList refusing;
                     // For an id without a row, value(app) is an empty list and value(0) an empty
                     // string, so it never counts. Only a first permission of exactly "no" does.
                     for (const QString& app : appIds())
                         if (permissions.value(app).value(0) == kNo)
                             refusing << app;
                     then(refusing, QString());
                 });
}

void ScreenshotPermission::askWhetherRefused(const std::function<void(bool refused)>& answer) {
    // The error text is dropped and the list is empty, so a store that cannot be asked reads as
    // not refused.
    lookUp([answer](const QStringList& refusing, const QString&) { answer(!refusing.isEmpty()); });
}

void ScreenshotPermission::forgetRefusal(const std::function<void(const QString& failure)>& done) {
    lookUp([this, done](const QStringList& refusing, const QString& error) {
        // An error is passed on as it is; an empty list means there is nothing to delete, so done
        // gets an empty text.
        if (!error.isEmpty() || refusing.isEmpty()) {
            done(error);
            return;
        }
        // One deletion per app id; `done` once, after the last answer.
        auto left = std::make_shared<int>(int(refusing.size()));
        auto failure = std::make_shared<QString>();
        for (const QString& app : refusing)
            whenAnswered(m_bus,
                         storeCall(QStringLiteral("DeletePermission"), {kTable, kEntry, app}), this,
                         [left, failure, done](const QDBusMessage& reply) {
                             // Only the first error message is kept; later errors do not overwrite
                             // it.
                             if (reply.type() == QDBusMessage::ErrorMessage && failure->isEmpty())
                                 *failure = reply.errorMessage();
                             if (--*left == 0)
                                 done(*failure);
                         });
    });
}
