/*
 * Finds one monitor inside a screenshot of the whole desktop and cuts it out at that monitor's own
 * pixel size. monitorInPicture takes the bounding box of all monitors as the picture's extent,
 * requires both axes to scale alike within 2%, and maps the monitor's edges into picture pixels
 * with rounding. cutMonitor copies that part and, where its size differs from the monitor's
 * pixels, takes the picture pixel at each monitor pixel's centre instead of scaling smoothly.
 * Problems found throw CaptureError with a reason shown to the user.
 */
#include "app/capture/desktoppicture.h"

#include "app/capture/monitorcapture.h"

#include <algorithm>
#include <cmath>

namespace {

// With no monitors the box stays empty, which monitorInPicture refuses.
QRect boundingBox(const MonitorLayout& monitors) {
    QRect box;
    for (const LaidOutMonitor& monitor : monitors.monitors)
        box = box.united(monitor.geometry);
    return box;
}

[[noreturn]] void fail(const QString& reason) {
    throw CaptureError(captureFailure(reason).toStdString());
}

// A coordinate of the layout, counted from the box's edge, in picture pixels.
int scaled(int fromEdge, qint64 pictureLength, int boxLength) {
    // Rounds fromEdge * pictureLength / boxLength to the nearest integer in 64-bit arithmetic:
    // fromEdge 1, picture 3, box 2 gives (6 + 2) / 4 = 2, for 1.5.
    return int((2 * fromEdge * pictureLength + boxLength) / (2 * qint64(boxLength)));
}

// For each of the monitor's `pixels` along one axis, the picture pixel at its centre in a part
// `partLength` long.
QList<int> centres(int pixels, int partLength) {
    QList<int> result(pixels);
    for (int i = 0; i < pixels; ++i)
        result[i] = int((qint64(2 * i + 1) * partLength) / (2 * qint64(pixels)));
    return result;
}

QImage sampledAtCentres(const QImage& part, QSize pixels) {
    // RGB32 lets each scan line be read as QRgb values.
    const QImage source = part.convertToFormat(QImage::Format_RGB32);
    const QList<int> columns = centres(pixels.width(), source.width());
    const QList<int> rows = centres(pixels.height(), source.height());
    QImage picture(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(rows[y]));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            to[x] = from[columns[x]];
    }
    return picture;
}

} // namespace

QRect monitorInPicture(QSize pictureSize, const MonitorLayout& monitors, int index) {
    if (index < 0 || index >= monitors.monitors.size())
        throw CaptureError(monitorNotConnected(index).toStdString());
    const QRect box = boundingBox(monitors);
    if (pictureSize.isEmpty() || box.isEmpty())
        fail("the screenshot service gave an empty picture.");
    const double scaleX = double(pictureSize.width()) / box.width();
    const double scaleY = double(pictureSize.height()) / box.height();
    // Rounded sizes of odd layouts differ by a pixel; anything more is another picture.
    if (std::abs(scaleX - scaleY) > 0.02 * std::max(scaleX, scaleY))
        fail(QStringLiteral("the screenshot service's picture (%1 x %2 pixels) does not match "
                            "the monitors (%3 x %4).")
                 .arg(pictureSize.width())
                 .arg(pictureSize.height())
                 .arg(box.width())
                 .arg(box.height()));
    const QRect geometry = monitors.monitors[index].geometry;
    const QPoint from(scaled(geometry.left() - box.left(), pictureSize.width(), box.width()),
                      scaled(geometry.top() - box.top(), pictureSize.height(), box.height()));
    const QPoint to(
        scaled(geometry.left() + geometry.width() - box.left(), pictureSize.width(), box.width()),
        scaled(geometry.top() + geometry.height() - box.top(), pictureSize.height(), box.height()));
    // The scaled end is exclusive, so one is taken off for QRect's inclusive corner; a monitor
    // that rounds to no width is empty.
    const QRect part = QRect(from, to - QPoint(1, 1));
    if (part.isEmpty())
        fail(QStringLiteral("the screenshot service's picture does not show monitor %1.")
                 .arg(index + 1));
    return part;
}

QImage cutMonitor(const QImage& desktop, const MonitorLayout& monitors, int index) {
    const QRect part = monitorInPicture(desktop.size(), monitors, index);
    const LaidOutMonitor& monitor = monitors.monitors[index];
    QSize pixels = monitor.devicePixels;
    // Unknown device pixels are capped to the part, so sampling never enlarges; known ones are
    // kept even when larger, and centres then repeat picture pixels.
    if (!monitor.devicePixelsKnown)
        pixels = pixels.boundedTo(part.size());
    if (pixels.isEmpty())
        fail(QStringLiteral("monitor %1 has no pixels.").arg(index + 1));
    QImage picture = part.size() == pixels
                         ? desktop.copy(part).convertToFormat(QImage::Format_RGB32)
                         : sampledAtCentres(desktop.copy(part), pixels);
    // The result holds one pixel per monitor pixel, so its ratio is set to 1.
    picture.setDevicePixelRatio(1);
    return picture;
}
