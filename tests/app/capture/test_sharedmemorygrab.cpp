// The shared-memory grab of an X server. On an X11 display (the test runs again under Xvfb,
// also at scale 2) it must give exactly the pixels of Qt's own grab, device pixels of the whole
// monitor, and run makeRoom once before the copy; anywhere else it gives nothing and leaves
// makeRoom alone, so that the caller falls back to Qt's grab.
#include "app/capture/monitorcapture.h"
#include "app/capture/sharedmemorygrab.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>

namespace {

// Colours that differ from pixel to pixel, so that a shifted or scaled copy shows.
class PatternWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int y = 0; y < height(); y += 3)
            for (int x = 0; x < width(); x += 5)
                painter.fillRect(x, y, 5, 3, QColor(x & 0xFF, y & 0xFF, (x * 7 + y * 3) & 0xFF));
    }
};

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The colours of two pictures, the unused top byte of 32-bit RGB set aside.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            if ((l[x] & 0xFFFFFF) != (r[x] & 0xFFFFFF))
                return false;
    }
    return true;
}

} // namespace

class TestSharedMemoryGrab : public QObject {
    Q_OBJECT
private slots:
    void nativeRect_data();
    void nativeRect();
    void givesNothingWithoutAnX11Display();
    void copiesTheMonitorAsQtDoes();
    void fallsBackWhereItGivesNothing();
    void roomIsMadeOnceWhenTheFirstGrabFailsLate();
};

void TestSharedMemoryGrab::nativeRect_data() {
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("native");
    QTest::newRow("scale 1") << QRect(0, 0, 1280, 1024) << 1.0 << QRect(0, 0, 1280, 1024);
    QTest::newRow("scale 2") << QRect(0, 0, 640, 512) << 2.0 << QRect(0, 0, 1280, 1024);
    // Qt keeps a monitor's native origin: only the size is scaled.
    QTest::newRow("second monitor at scale 2")
        << QRect(1280, 0, 960, 540) << 2.0 << QRect(1280, 0, 1920, 1080);
    QTest::newRow("scale 1.5 rounds") << QRect(0, 0, 853, 683) << 1.5 << QRect(0, 0, 1280, 1025);
}

void TestSharedMemoryGrab::nativeRect() {
    QFETCH(QRect, logical);
    QFETCH(qreal, ratio);
    QFETCH(QRect, native);
    QCOMPARE(nativeMonitorRect(logical, ratio), native);
}

void TestSharedMemoryGrab::givesNothingWithoutAnX11Display() {
    if (onX11())
        QSKIP("runs on the other platforms");
    int roomMade = 0;
    QVERIFY(
        grabThroughSharedMemory(QGuiApplication::primaryScreen(), [&] { ++roomMade; }).isNull());
    QCOMPARE(roomMade, 0);
}

void TestSharedMemoryGrab::copiesTheMonitorAsQtDoes() {
    if (!onX11())
        QSKIP("needs an X11 display");
    QScreen* screen = QGuiApplication::primaryScreen();
    PatternWindow window;
    window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(37, 21), QSize(300, 200)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(0); // lets the first paint reach the server

    int roomMade = 0;
    const QImage shared = grabThroughSharedMemory(screen, [&] { ++roomMade; });
    QVERIFY2(!shared.isNull(), "no shared-memory grab on this X server");
    QCOMPARE(roomMade, 1);
    QCOMPARE(shared.format(), QImage::Format_RGB32);
    QCOMPARE(shared.size(), screen->size() * screen->devicePixelRatio());
    const QImage qtOwn = screen->grabWindow(0).toImage();
    QVERIFY(samePixels(shared, qtOwn));
    // The pattern is there, one screen pixel per picture pixel.
    const qreal ratio = screen->devicePixelRatio();
    const QPoint inside = (QPointF(37 + 12, 21 + 7) * ratio).toPoint();
    QCOMPARE(QColor(shared.pixel(inside)).rgb() & 0xFFFFFF, qtOwn.pixel(inside) & 0xFFFFFF);
    QVERIFY(QColor(shared.pixel(inside)) != QColor(Qt::black));
}

// The picker's grab: the same pixels whichever way they came, makeRoom run once.
void TestSharedMemoryGrab::fallsBackWhereItGivesNothing() {
    QScreen* screen = QGuiApplication::primaryScreen();
    int roomMade = 0;
    const QImage picture = grabScreenMakingRoom(screen, [&] { ++roomMade; });
    QCOMPARE(roomMade, 1);
    QCOMPARE(picture.size(), screen->size() * screen->devicePixelRatio());
    QVERIFY(samePixels(picture, screen->grabWindow(0).toImage()));
}

// The shared-memory grab may make room and then fail (the server refuses the copy): the
// fallback copies without making room again.
void TestSharedMemoryGrab::roomIsMadeOnceWhenTheFirstGrabFailsLate() {
    int roomMade = 0;
    QImage fallback(4, 3, QImage::Format_RGB32);
    fallback.fill(Qt::green);
    const QImage picture = grabWithFallback(
        [](const std::function<void()>& makeRoom) {
            makeRoom();
            return QImage();
        },
        [&] { return fallback; }, [&] { ++roomMade; });
    QCOMPARE(roomMade, 1);
    QCOMPARE(picture, fallback);
}

QTEST_MAIN(TestSharedMemoryGrab)
#include "test_sharedmemorygrab.moc"
