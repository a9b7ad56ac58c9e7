// Cutting one monitor out of the desktop's picture, and which capture a session needs.
#include "app/capture/desktoppicture.h"
#include "fakedesktop.h"

#include <QtTest>

namespace {

MonitorLayout fakeLayout() {
    return {{fakedesktop::kFirst, fakedesktop::kSecond}, {1.0, qreal(fakedesktop::kSecondRatio)}};
}

// Each pixel its own colour.
QImage coded(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, fakedesktop::monitorPixel(0, x, y));
    return picture;
}

} // namespace

class TestDesktopPicture : public QObject {
    Q_OBJECT
private slots:
    void cutsEachMonitorInItsDevicePixels_data();
    void cutsEachMonitorInItsDevicePixels();
    void layoutsAtOneScale_data();
    void layoutsAtOneScale();
    void refusesWhatDoesNotFit_data();
    void refusesWhatDoesNotFit();
    void backendOfTheSession_data();
    void backendOfTheSession();
};

void TestDesktopPicture::cutsEachMonitorInItsDevicePixels_data() {
    QTest::addColumn<int>("monitor");
    QTest::newRow("scale 1, enlarged to 2 x 2 in the picture") << 0;
    QTest::newRow("scale 2") << 1;
}

void TestDesktopPicture::cutsEachMonitorInItsDevicePixels() {
    QFETCH(int, monitor);
    const QImage picture = cutMonitor(fakedesktop::desktopPicture(), fakeLayout(), monitor);
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    QCOMPARE(picture, fakedesktop::monitorPicture(monitor));
}

void TestDesktopPicture::layoutsAtOneScale_data() {
    QTest::addColumn<QList<QRect>>("geometries");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<QRect>("part"); // in the desktop's picture
    QTest::newRow("one monitor") << QList<QRect>{QRect(0, 0, 300, 200)} << 1.0 << 0
                                 << QRect(0, 0, 300, 200);
    QTest::newRow("second below the first")
        << QList<QRect>{QRect(0, 0, 300, 200), QRect(50, 200, 120, 90)} << 1.0 << 1
        << QRect(50, 200, 120, 90);
    QTest::newRow("second left of the origin")
        << QList<QRect>{QRect(0, 0, 300, 200), QRect(-160, 40, 160, 100)} << 1.0 << 0
        << QRect(160, 0, 300, 200);
    QTest::newRow("both at scale 2") << QList<QRect>{QRect(0, 0, 150, 100), QRect(150, 0, 70, 50)}
                                     << 2.0 << 1 << QRect(300, 0, 140, 100);
    QTest::newRow("odd size at scale 1.5")
        << QList<QRect>{QRect(0, 0, 101, 67)} << 1.5 << 0 << QRect(0, 0, 152, 101);
}

// Every monitor at the picture's scale: the part is copied pixel for pixel.
void TestDesktopPicture::layoutsAtOneScale() {
    QFETCH(QList<QRect>, geometries);
    QFETCH(qreal, ratio);
    QFETCH(int, monitor);
    QFETCH(QRect, part);
    QRect desk;
    for (const QRect& geometry : geometries)
        desk = desk.united(geometry);
    const QSize pictureSize(qRound(desk.width() * ratio), qRound(desk.height() * ratio));
    const QImage desktop = coded(pictureSize);
    const MonitorLayout layout{geometries, QList<qreal>(geometries.size(), ratio)};
    QCOMPARE(cutMonitor(desktop, layout, monitor), desktop.copy(part));
}

void TestDesktopPicture::refusesWhatDoesNotFit_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<QString>("message");
    QTest::newRow("monitor 3") << QSize(2880, 1200) << 2
                               << "The screen could not be captured: monitor 3 is not connected.";
    QTest::newRow("no monitor") << QSize(2880, 1200) << -1
                                << "The screen could not be captured: monitor 0 is not connected.";
    QTest::newRow("another shape")
        << QSize(1440, 1200) << 0
        << "The screen could not be captured: the screenshot service's picture (1440 x 1200 "
           "pixels) does not match the monitors (1440 x 600).";
    QTest::newRow("empty picture")
        << QSize() << 0
        << "The screen could not be captured: the screenshot service gave an "
           "empty picture.";
}

void TestDesktopPicture::refusesWhatDoesNotFit() {
    QFETCH(QSize, picture);
    QFETCH(int, monitor);
    QFETCH(QString, message);
    QImage desktop;
    if (picture.isValid()) {
        desktop = QImage(picture, QImage::Format_RGB32);
        desktop.fill(Qt::red);
    }
    try {
        cutMonitor(desktop, fakeLayout(), monitor);
        QFAIL("no error");
    } catch (const CaptureError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

void TestDesktopPicture::backendOfTheSession_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<bool>("portal");
    QTest::newRow("X11") << "xcb"
                         << ""
                         << "x11" << false;
    QTest::newRow("X11, no session type") << "xcb"
                                          << ""
                                          << "" << false;
    QTest::newRow("Wayland") << "wayland"
                             << "wayland-0"
                             << "wayland" << true;
    QTest::newRow("Wayland, EGL") << "wayland-egl"
                                  << "wayland-1"
                                  << "" << true;
    QTest::newRow("XWayland by display") << "xcb"
                                         << "wayland-0"
                                         << "" << true;
    QTest::newRow("XWayland by session type") << "xcb"
                                              << ""
                                              << "wayland" << true;
    QTest::newRow("offscreen in a Wayland session") << "offscreen"
                                                    << "wayland-0"
                                                    << "wayland" << false;
}

void TestDesktopPicture::backendOfTheSession() {
    QFETCH(QString, platform);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(bool, portal);
    QCOMPARE(captureBackendFor(platform, waylandDisplay, sessionType),
             portal ? CaptureBackend::DesktopPortal : CaptureBackend::ScreenGrab);
}

QTEST_GUILESS_MAIN(TestDesktopPicture)
#include "test_desktoppicture.moc"
