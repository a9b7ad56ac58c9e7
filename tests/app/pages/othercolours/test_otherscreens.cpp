// The screen colour picker with two monitors of different sizes side by side (the offscreen
// platform configured by the test's environment): the monitor menu and the second monitor's
// own picture.
#include "test_othersupport.h"

#include <QAction>
#include <QScreen>

namespace {

const QRect kFirst(0, 0, 800, 600);
const QRect kSecond(800, 0, 640, 480);

} // namespace

class TestOtherScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void monitorRuleWithTwoScreens();
    void captureTakesTheChosenMonitor_data();
    void captureTakesTheChosenMonitor();
    void realGrabHasTheMonitorsOwnSize_data();
    void realGrabHasTheMonitorsOwnSize();
};

void TestOtherScreens::initTestCase() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->geometry(), kFirst);
    QCOMPARE(screens[1]->geometry(), kSecond);
}

void TestOtherScreens::monitorRuleWithTwoScreens() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(picker->secondMonitorAction->isEnabled());
    QVERIFY(picker->firstMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 0);

    picker->secondMonitorAction->trigger();
    QCOMPARE(f.form->captureMonitorIndex, 1);
    hideAndShow(f); // the choice stays
    QVERIFY(picker->secondMonitorAction->isEnabled());
    QVERIFY(picker->secondMonitorAction->isChecked());
    QVERIFY(!picker->firstMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 1);

    // As a show with the second monitor away left it: the next show with both monitors there
    // enables "Monitor 2" again and leaves the choice alone.
    picker->firstMonitorAction->trigger();
    picker->secondMonitorAction->setEnabled(false);
    hideAndShow(f);
    QVERIFY(picker->secondMonitorAction->isEnabled());
    QVERIFY(picker->firstMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 0);
}

void TestOtherScreens::captureTakesTheChosenMonitor_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Monitor 1") << 0 << kFirst;
    QTest::newRow("Monitor 2") << 1 << kSecond;
}

// The grabber is given the chosen monitor, with its own size and origin.
void TestOtherScreens::captureTakesTheChosenMonitor() {
    QFETCH(int, monitor);
    QFETCH(QRect, geometry);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    (monitor == 0 ? picker->firstMonitorAction : picker->secondMonitorAction)->trigger();
    QList<QScreen*> asked;
    picker->grabber = [&asked](QScreen* screen) {
        asked << screen;
        return codedPicture(screen->geometry().size());
    };
    shortenCaptureDelay(f);
    picker->startCapture();
    QTRY_VERIFY(f.form->isVisible());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0], QGuiApplication::screens().at(monitor));
    QCOMPARE(asked[0]->geometry(), geometry);
    QCOMPARE(picker->screenshotImage->size(), geometry.size());
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestOtherScreens::realGrabHasTheMonitorsOwnSize_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Monitor 1") << 0 << kFirst.size();
    QTest::newRow("Monitor 2") << 1 << kSecond.size();
}

void TestOtherScreens::realGrabHasTheMonitorsOwnSize() {
    QFETCH(int, monitor);
    QFETCH(QSize, size);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    (monitor == 0 ? picker->firstMonitorAction : picker->secondMonitorAction)->trigger();
    picker->grabber = grabWholeScreen;
    shortenCaptureDelay(f);
    picker->startCapture();
    QTRY_VERIFY(f.form->isVisible());
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(picker->screenshotImage->picture().size(), size);
    QCOMPARE(picker->screenshotImage->size(), size);
}

QTEST_MAIN(TestOtherScreens)
#include "test_otherscreens.moc"
