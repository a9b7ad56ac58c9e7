#pragma once
// A colour picked straight from the screen with the desktop's own picker (the screenshot
// service's PickColor: GNOME and KDE show their loupe), without a screenshot and, usually,
// without a question about permission.
#include <QColor>
#include <QObject>

class PortalRequest;
class QDBusConnection;

class PortalColourPick : public QObject {
    Q_OBJECT
public:
    explicit PortalColourPick(const QDBusConnection& bus, QObject* parent = nullptr);

    PortalRequest* portal() const { return m_portal; }
    // Ignored while a pick is open. After it exactly one of picked, failed and cancelled
    // follows, unless cancel() comes first.
    void start();
    bool isBusy() const;
    void cancel();

    // The colour of the answer's "color", three doubles from 0 to 1; invalid when there is none.
    static QColor colourOf(const QVariantMap& results);

signals:
    void picked(const QColor& colour);
    void failed(const QString& message);
    void cancelled();

private:
    void onAnswered(const QVariantMap& results);

    PortalRequest* m_portal;
};
