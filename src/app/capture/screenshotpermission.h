#pragma once
// The desktop's stored answer to "may this program take screenshots?": xdg-desktop-portal keeps
// it in its permission store (org.freedesktop.impl.portal.PermissionStore, table "screenshot",
// entry "screenshot"), under the program's app id: empty for a program outside a sandbox, or,
// with newer portals, the name of its desktop file. A stored "no" makes the portal refuse
// every screenshot at once (answer 2, as for any other failure) without asking again.
#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <functional>

class ScreenshotPermission : public QObject {
    Q_OBJECT
public:
    ScreenshotPermission(const QDBusConnection& bus, QObject* parent = nullptr);

    // The app ids the portal may file this program under.
    static QStringList appIds();

    // Whether the store holds a "no" for this program; false too when the store cannot be
    // asked. Answered on the event loop.
    void askWhetherRefused(const std::function<void(bool refused)>& answer);
    // Deletes this program's stored "no" (and nothing else, never a "yes"), so that the
    // desktop asks the user again. `done` gets an empty text when there is no "no" left, else
    // the reason it could not be deleted.
    void forgetRefusal(const std::function<void(const QString& failure)>& done);

private:
    // The app ids of this program that hold a "no", or the error of asking.
    void lookUp(const std::function<void(const QStringList& refusing, const QString& error)>& then);

    QDBusConnection m_bus;
};
