/*
 * Asks the portal's PickColor for a colour and turns its answer into a QColor. PortalRequest's
 * signals map onto picked, failed and cancelled, and an answer that is neither success nor cancel
 * is reported as a failure. colourOf checks the answer's shape before reading it, so a malformed
 * reply yields an invalid colour, which onAnswered reports as failure.
 */
#include "app/capture/portalcolourpick.h"

#include "app/capture/portalrequest.h"

#include <QDBusArgument>
#include <QtMath>

namespace {

QString pickFailure(const QString& reason) {
    return QStringLiteral("The colour could not be picked: ") + reason;
}

int channelOf(double value) {
    // Scales 0..1 to 0..255 and clamps: 0.5 gives 127.5, rounded to 128; 1.2 gives 306, clamped to
    // 255.
    return qBound(0, qRound(value * 255), 255);
}

} // namespace

PortalColourPick::PortalColourPick(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_portal(new PortalRequest(bus, this)) {
    connect(m_portal, &PortalRequest::answered, this, &PortalColourPick::onAnswered);
    connect(m_portal, &PortalRequest::cancelled, this, &PortalColourPick::cancelled);
    connect(m_portal, &PortalRequest::endedOtherwise, this, [this] {
        emit failed(
            pickFailure(QStringLiteral("the desktop's colour picker ended with an error.")));
    });
    connect(m_portal, &PortalRequest::failed, this, &PortalColourPick::failed);
}

void PortalColourPick::start() {
    m_portal->requestColour();
}

bool PortalColourPick::isBusy() const {
    return m_portal->isBusy();
}

void PortalColourPick::cancel() {
    m_portal->cancel();
}

QColor PortalColourPick::colourOf(const QVariantMap& results) {
    const QVariant colour = results.value(QStringLiteral("color"));
    if (!colour.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument argument = colour.value<QDBusArgument>();
    // Anything other than a structure of three doubles is rejected before it is streamed.
    if (argument.currentType() != QDBusArgument::StructureType ||
        argument.currentSignature() != QLatin1String("(ddd)"))
        return {};
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    // NaN or an infinity cannot be rounded to a channel, so they count as no colour.
    if (!qIsFinite(red) || !qIsFinite(green) || !qIsFinite(blue))
        return {};
    return QColor(channelOf(red), channelOf(green), channelOf(blue));
}

void PortalColourPick::onAnswered(const QVariantMap& results) {
    const QColor colour = colourOf(results);
    if (!colour.isValid()) {
        emit failed(pickFailure(QStringLiteral("the desktop's colour picker gave no colour.")));
        return;
    }
    emit picked(colour);
}
