#pragma once
// The desktops that the fake screenshot service pictures, as the real ones lay out two
// monitors and picture them (the tests on real compositors check these rules):
//   wlroots     800 x 600 at scale 1 and 1280 x 960 at scale 2 (640 x 480 in the layout);
//               the picture covers the layout at the largest scale, 2, so the first monitor
//               comes enlarged to 2 x 2 (wlroots blends it; here each pixel is repeated, so
//               that reading it back can be checked exactly)
//   fractional  the same with 960 x 720 at scale 1.5 (640 x 480 in the layout, enlarged 4/3)
//   xwayland    the wlroots desktop, which Qt on X11 lists at its logical sizes, scale 1
//   gnome       1280 x 720 at scale 1 and 1920 x 1200 at scale 2 in GNOME's physical layout:
//               the layout is in pixels, the picture 3200 x 1200 shows every monitor 1:1
// A pixel tells its monitor (blue's top bit) and its place on it.
#include "app/capture/monitorlayout.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace fakedesktop {

struct Monitor {
    QString name;
    QRect layout;
    QSize pixels;
    QRect qtGeometry; // what Qt lists
    qreal qtRatio;
};

struct Desktop {
    QString name;
    QList<Monitor> monitors;
    int pictureScale; // the picture's pixels per unit of the layout
};

inline Desktop desktopNamed(const QString& name) {
    if (name == QLatin1String("gnome"))
        return {name,
                {{"Virtual-1", QRect(0, 0, 1280, 720), QSize(1280, 720), QRect(0, 0, 1280, 720), 1},
                 {"Virtual-2", QRect(1280, 0, 1920, 1200), QSize(1920, 1200),
                  QRect(1280, 0, 1920, 1200), 2}},
                1};
    if (name == QLatin1String("fractional"))
        return {
            name,
            {{"HEADLESS-1", QRect(0, 0, 800, 600), QSize(800, 600), QRect(0, 0, 800, 600), 1},
             // Qt 6.4 knows whole scales only: 1.5 comes as 2
             {"HEADLESS-2", QRect(800, 0, 640, 480), QSize(960, 720), QRect(800, 0, 640, 480), 2}},
            2};
    if (name == QLatin1String("xwayland"))
        return {
            name,
            {{"HEADLESS-1", QRect(0, 0, 800, 600), QSize(800, 600), QRect(0, 0, 800, 600), 1},
             {"HEADLESS-2", QRect(800, 0, 640, 480), QSize(1280, 960), QRect(800, 0, 640, 480), 1}},
            2};
    return {QStringLiteral("wlroots"),
            {{"HEADLESS-1", QRect(0, 0, 800, 600), QSize(800, 600), QRect(0, 0, 800, 600), 1},
             {"HEADLESS-2", QRect(800, 0, 640, 480), QSize(1280, 960), QRect(800, 0, 640, 480), 2}},
            2};
}

// What the compositor tells of its outputs.
inline QList<WaylandOutput> outputsOf(const Desktop& desktop) {
    QList<WaylandOutput> outputs;
    for (const Monitor& monitor : desktop.monitors)
        outputs << WaylandOutput{monitor.name, monitor.layout, monitor.pixels};
    return outputs;
}

// What Qt lists; under XWayland the outputs have X11's names.
inline QList<ScreenReport> screensOf(const Desktop& desktop) {
    QList<ScreenReport> screens;
    for (int i = 0; i < desktop.monitors.size(); ++i) {
        const Monitor& monitor = desktop.monitors[i];
        const QString name = desktop.name == QLatin1String("xwayland")
                                 ? QStringLiteral("XWAYLAND%1").arg(i)
                                 : monitor.name;
        screens << ScreenReport{name, monitor.qtGeometry, monitor.qtRatio};
    }
    return screens;
}

inline QRgb monitorPixel(int monitor, int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, (monitor << 7) | ((x >> 8) & 0x7) | (((y >> 8) & 0x7) << 3));
}

// Monitor `index` in its own pixels.
inline QImage monitorPicture(const Desktop& desktop, int index) {
    const QSize size = desktop.monitors[index].pixels;
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = monitorPixel(index, x, y);
    }
    return picture;
}

// The whole desktop as its screenshot service pictures it: each monitor's pixels fill its
// part of the picture, each picture pixel showing the monitor pixel under its centre (so a
// pixel repeats as often as the part is larger), black between.
inline QImage desktopPicture(const Desktop& desktop) {
    QRect box;
    for (const Monitor& monitor : desktop.monitors)
        box = box.united(monitor.layout);
    QImage picture(box.size() * desktop.pictureScale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int index = 0; index < desktop.monitors.size(); ++index) {
        const Monitor& monitor = desktop.monitors[index];
        const QRect part((monitor.layout.topLeft() - box.topLeft()) * desktop.pictureScale,
                         monitor.layout.size() * desktop.pictureScale);
        const QImage own = monitorPicture(desktop, index);
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(part.top() + y));
            const int fromY = (2 * y + 1) * own.height() / (2 * part.height());
            for (int x = 0; x < part.width(); ++x)
                line[part.left() + x] =
                    own.pixel((2 * x + 1) * own.width() / (2 * part.width()), fromY);
        }
    }
    return picture;
}

} // namespace fakedesktop
