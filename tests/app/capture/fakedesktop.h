#pragma once
// The desktop that the fake screenshot service pictures: two monitors side by side, the first
// 800 x 600 at scale 1, the second 640 x 480 at scale 2 (1280 x 960 device pixels). Like a
// real service it pictures the whole desktop at the highest scale, so the first monitor's
// pixels come enlarged to 2 x 2.
#include <QImage>
#include <QList>
#include <QRect>

namespace fakedesktop {

inline const QRect kFirst(0, 0, 800, 600);
inline const QRect kSecond(800, 0, 640, 480);
inline constexpr int kSecondRatio = 2;

// A pixel tells its monitor (blue's top bit) and its place on it.
inline QRgb monitorPixel(int monitor, int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, (monitor << 7) | ((x >> 8) & 0x7) | (((y >> 8) & 0x7) << 3));
}

// Monitor 0 or 1 in its own device pixels.
inline QImage monitorPicture(int monitor) {
    const QSize size = monitor == 0 ? kFirst.size() : kSecond.size() * kSecondRatio;
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = monitorPixel(monitor, x, y);
    }
    return picture;
}

// The whole desktop at scale 2: 2880 x 1200.
inline QImage desktopPicture() {
    const QRect desk = kFirst.united(kSecond);
    QImage picture(desk.size() * kSecondRatio, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QImage first = monitorPicture(0);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kFirst.width() * kSecondRatio; ++x)
            line[x] = first.pixel(x / kSecondRatio, y / kSecondRatio);
    }
    const QImage second = monitorPicture(1);
    for (int y = 0; y < second.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < second.width(); ++x)
            line[kSecond.x() * kSecondRatio + x] = second.pixel(x, y);
    }
    return picture;
}

} // namespace fakedesktop
