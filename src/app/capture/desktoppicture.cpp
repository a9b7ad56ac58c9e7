#include "app/capture/desktoppicture.h"

#include <algorithm>
#include <cmath>

namespace {

QRect boundingBox(const QList<QRect>& geometries) {
    QRect box;
    for (const QRect& geometry : geometries)
        box = box.united(geometry);
    return box;
}

[[noreturn]] void fail(const QString& reason) {
    throw CaptureError(captureFailure(reason).toStdString());
}

int scaled(int logical, double scale) {
    return int(std::lround(logical * scale));
}

} // namespace

QImage cutMonitor(const QImage& desktop, const MonitorLayout& monitors, int index) {
    if (index < 0 || index >= monitors.geometries.size() || index >= monitors.ratios.size())
        throw CaptureError(monitorNotConnected(index).toStdString());
    const QString monitor = QStringLiteral("monitor %1").arg(index + 1);
    const QRect desk = boundingBox(monitors.geometries);
    if (desktop.isNull() || desk.isEmpty())
        fail("the screenshot service gave an empty picture.");
    const double scaleX = double(desktop.width()) / desk.width();
    const double scaleY = double(desktop.height()) / desk.height();
    // Rounded sizes of odd layouts differ by a pixel; anything more is another picture.
    if (std::abs(scaleX - scaleY) > 0.02 * std::max(scaleX, scaleY))
        fail(QStringLiteral("the screenshot service's picture (%1 x %2 pixels) does not match "
                            "the monitors (%3 x %4).")
                 .arg(desktop.width())
                 .arg(desktop.height())
                 .arg(desk.width())
                 .arg(desk.height()));

    const QRect geometry = monitors.geometries.at(index);
    const QPoint from(scaled(geometry.left() - desk.left(), scaleX),
                      scaled(geometry.top() - desk.top(), scaleY));
    const QPoint to(scaled(geometry.left() + geometry.width() - desk.left(), scaleX),
                    scaled(geometry.top() + geometry.height() - desk.top(), scaleY));
    const QRect part = QRect(from, to - QPoint(1, 1)).intersected(desktop.rect());
    if (part.isEmpty())
        fail("the screenshot service's picture does not show " + monitor + ".");

    const qreal ratio = monitors.ratios.at(index);
    const QSize devicePixels(scaled(geometry.width(), ratio), scaled(geometry.height(), ratio));
    QImage picture = desktop.copy(part);
    if (picture.size() != devicePixels) // nearest pixel: enlarged pixels come back as they were
        picture = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}
