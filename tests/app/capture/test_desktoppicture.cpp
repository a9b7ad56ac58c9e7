// Cutting one monitor out of the desktop's picture, the monitors as Qt and the compositor
// tell them, and which capture a session needs.
#include "app/capture/desktoppicture.h"
#include "app/capture/monitorcapture.h"
#include "fakedesktop.h"

#include <QtTest>

namespace {

// The layout built from both of the fake desktop's reports: its screens as Qt gives them and its
// outputs as the compositor gives them, which is the mix the cutting tests rely on.
MonitorLayout layoutOf(const fakedesktop::Desktop& desktop) {
    return layoutOfScreens(fakedesktop::screensOf(desktop), fakedesktop::outputsOf(desktop));
}

// Each pixel its own colour.
QImage coded(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, fakedesktop::monitorPixel(0, x, y));
    return picture;
}

// Each geometry is paired with the pixel size at the same index, so pixels must hold at least as
// many sizes as geometries; the monitors get no name and are marked with their pixel sizes known.
MonitorLayout knownLayout(const QList<QRect>& geometries, const QList<QSize>& pixels) {
    MonitorLayout layout;
    for (int i = 0; i < geometries.size(); ++i)
        layout.monitors << LaidOutMonitor{QString(), geometries[i], pixels[i], true};
    return layout;
}

// Returns the CaptureError's message, or an empty string when cutMonitor succeeds; any other
// exception escapes and fails the test.
QString errorOf(const QImage& desktop, const MonitorLayout& layout, int monitor) {
    try {
        cutMonitor(desktop, layout, monitor);
    } catch (const CaptureError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

} // namespace

class TestDesktopPicture : public QObject {
    Q_OBJECT
private slots:
    void cutsEachMonitorInItsOwnPixels_data();
    void cutsEachMonitorInItsOwnPixels();
    void layoutsAtOneScale_data();
    void layoutsAtOneScale();
    void eachAxisHasItsOwnScale();
    void refusesWhatDoesNotFit_data();
    void refusesWhatDoesNotFit();
    void screensFindTheirOutputs_data();
    void screensFindTheirOutputs();
    void backendOfTheSession_data();
    void backendOfTheSession();
};

// Eight rows: two monitors on each of four fake desktops, named with 1-based monitor numbers.
void TestDesktopPicture::cutsEachMonitorInItsOwnPixels_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("monitor");
    for (const char* desktop : {"wlroots", "fractional", "xwayland", "gnome"})
        for (int monitor = 0; monitor < 2; ++monitor)
            QTest::addRow("%s, monitor %d", desktop, monitor + 1) << QString(desktop) << monitor;
}

// Enlarged (wlroots' lower scales, 2 and 4/3 here) or shown 1:1 (wlroots' largest scale,
// GNOME's physical layout): every screen pixel comes back as it was.
void TestDesktopPicture::cutsEachMonitorInItsOwnPixels() {
    QFETCH(QString, desktop);
    QFETCH(int, monitor);
    const fakedesktop::Desktop fake = fakedesktop::desktopNamed(desktop);
    // The result must be the monitor's own picture in RGB32 at ratio 1, with no rescaling and no
    // ratio tag left over from the desktop's picture.
    const QImage picture = cutMonitor(fakedesktop::desktopPicture(fake), layoutOf(fake), monitor);
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    QCOMPARE(picture, fakedesktop::monitorPicture(fake, monitor));
}

// Geometries are logical, ratio scales the whole layout, and part is the expected rectangle in the
// picture. In "second left of the origin" the union runs from x = -160 to 299, so the first
// monitor starts at 160. In "odd size at scale 1.5", 101 x 67 becomes 151.5 x 100.5, which rounds
// to 152 x 101.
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
    QTest::newRow("both at scale 1.25")
        << QList<QRect>{QRect(0, 0, 1024, 576), QRect(1024, 0, 640, 480)} << 1.25 << 1
        << QRect(1280, 0, 800, 600);
}

// Every monitor at the picture's scale: the part is copied pixel for pixel.
void TestDesktopPicture::layoutsAtOneScale() {
    QFETCH(QList<QRect>, geometries);
    QFETCH(qreal, ratio);
    QFETCH(int, monitor);
    QFETCH(QRect, part);
    // The union of all geometries, which may start at a negative x, sets the picture's size once
    // it is scaled by ratio and rounded.
    QRect desk;
    for (const QRect& geometry : geometries)
        desk = desk.united(geometry);
    const QSize pictureSize(qRound(desk.width() * ratio), qRound(desk.height() * ratio));
    const QImage desktop = coded(pictureSize);
    // Each monitor's pixels are rounded the same way as the picture, so the expected parts line up
    // exactly with the picture's edges.
    QList<QSize> pixels;
    for (const QRect& geometry : geometries)
        pixels << QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio));
    // Both the rectangle and the pixels cut from the coded picture must match, so a part taken
    // from the wrong place fails even when its size is right.
    QCOMPARE(monitorInPicture(pictureSize, knownLayout(geometries, pixels), monitor), part);
    QCOMPARE(cutMonitor(desktop, knownLayout(geometries, pixels), monitor), desktop.copy(part));
}

// A layout 33 x 101 pictured 50 x 152: 1.515 across, 1.505 down. The second monitor's top
// edge, 100, lies at row 150 (at 1.515 it would lie at 152).
void TestDesktopPicture::eachAxisHasItsOwnScale() {
    const QList<QRect> geometries{QRect(0, 0, 33, 100), QRect(0, 100, 33, 1)};
    const QSize pictureSize(50, 152);
    // The pixel heights add up to the picture's height, 150 + 2 = 152, and the cut part is 2 rows
    // tall even though the second monitor is only 1 unit tall in the layout.
    const MonitorLayout layout = knownLayout(geometries, {QSize(50, 150), QSize(50, 2)});
    QCOMPARE(monitorInPicture(pictureSize, layout, 1), QRect(0, 150, 50, 2));
    const QImage desktop = coded(pictureSize);
    QCOMPARE(cutMonitor(desktop, layout, 1), desktop.copy(0, 150, 50, 2));
}

// Every row is checked against the wlroots layout, which the messages give as 1440 x 600. The
// monitor in a message is the index plus one, so -1 reads as "monitor 0". "3 % taller" is 1236
// against an expected 1200.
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
    // Rounding explains a pixel, not 3 %.
    QTest::newRow("3 % taller")
        << QSize(2880, 1236) << 0
        << "The screen could not be captured: the screenshot service's picture (2880 x 1236 "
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
    // An invalid QSize leaves desktop as a null QImage, which gives the empty-picture row. Any
    // other size is filled red, since only its size matters here.
    if (picture.isValid()) {
        desktop = QImage(picture, QImage::Format_RGB32);
        desktop.fill(Qt::red);
    }
    // The wlroots layout is always used, whatever FAKE_DESKTOP says, so the sizes in the messages
    // stay fixed.
    QCOMPARE(errorOf(desktop, layoutOf(fakedesktop::desktopNamed("wlroots")), monitor), message);
}

void TestDesktopPicture::screensFindTheirOutputs_data() {
    QTest::addColumn<QList<ScreenReport>>("screens");
    QTest::addColumn<QList<WaylandOutput>>("outputs");
    QTest::addColumn<QStringList>("found"); // each monitor's output, in the layout's order
    // Both outputs have 800 x 600 pixels, but the right one is 533 x 400 logical, about scale 1.5.
    // Qt's ratios in the rows differ on purpose and must not show up in the result.
    const WaylandOutput left{"DP-1", QRect(0, 0, 800, 600), QSize(800, 600)};
    const WaylandOutput right{"DP-2", QRect(800, 0, 533, 400), QSize(800, 600)};
    QTest::newRow("by name, whatever the order")
        << QList<ScreenReport>{{"DP-2", QRect(800, 0, 533, 400), 2},
                               {"DP-1", QRect(0, 0, 800, 600), 1}}
        << QList<WaylandOutput>{left, right} << QStringList{"DP-2", "DP-1"};
    QTest::newRow("X11's names: by place")
        << QList<ScreenReport>{{"XWAYLAND1", QRect(800, 0, 533, 400), 1},
                               {"XWAYLAND0", QRect(0, 0, 800, 600), 1}}
        << QList<WaylandOutput>{left, right} << QStringList{"DP-2", "DP-1"};
    // Neither the names nor the geometries match any output here, so monitors take the outputs in
    // list order.
    QTest::newRow("neither: by order")
        << QList<ScreenReport>{{"a", QRect(0, 0, 400, 300), 2}, {"b", QRect(400, 0, 266, 200), 3}}
        << QList<WaylandOutput>{left, right} << QStringList{"DP-1", "DP-2"};
    QTest::newRow("an output Qt does not list comes last")
        << QList<ScreenReport>{{"DP-2", QRect(800, 0, 533, 400), 2}}
        << QList<WaylandOutput>{left, right} << QStringList{"DP-2", "DP-1"};
}

// The compositor's place and pixels replace Qt's numbers.
void TestDesktopPicture::screensFindTheirOutputs() {
    QFETCH(QList<ScreenReport>, screens);
    QFETCH(QList<WaylandOutput>, outputs);
    QFETCH(QStringList, found);
    const MonitorLayout layout = layoutOfScreens(screens, outputs);
    QCOMPARE(layout.monitors.size(), found.size());
    for (int i = 0; i < found.size(); ++i) {
        const LaidOutMonitor& monitor = layout.monitors[i];
        QCOMPARE(monitor.name, found[i]);
        // Every expected name is DP-1 or DP-2, so this picks the matching output and compares the
        // monitor with the compositor's numbers, not Qt's.
        const WaylandOutput& output = found[i] == "DP-1" ? outputs[0] : outputs[1];
        QCOMPARE(monitor.geometry, output.logical);
        QCOMPARE(monitor.devicePixels, output.devicePixels);
        QVERIFY(monitor.devicePixelsKnown);
    }
}

// Columns: the Qt platform name, the Wayland display, the session type, and whether the portal is
// expected. A Wayland platform, or xcb with either Wayland hint, gives the portal. Offscreen gives
// a screen grab even inside a Wayland session.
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
    // true expects CaptureBackend::DesktopPortal and false expects ScreenGrab; no other backend is
    // checked.
    QCOMPARE(captureBackendFor(platform, waylandDisplay, sessionType),
             portal ? CaptureBackend::DesktopPortal : CaptureBackend::ScreenGrab);
}

// The tests run under a QCoreApplication and show no window.
QTEST_GUILESS_MAIN(TestDesktopPicture)
#include "test_desktoppicture.moc"
