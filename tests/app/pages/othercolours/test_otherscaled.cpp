// The screenshot on a display scaled by 2 (QT_SCALE_FACTOR=2, or a monitor whose device pixel
// ratio is 2; the test's environment sets one of them up): the picture keeps the monitor's
// device pixels, shows one of them per device pixel, and the pointer reads the device pixel
// under it, also at half-pixel logical positions.
#include "app/controls/stringgrid.h"
#include "test_othersupport.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QSize kPicture(301, 201); // odd: the last logical column and row hold one device pixel

} // namespace

class TestOtherScaled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictureShowsAtFullSize();
    void hoverReadsTheDevicePixel_data();
    void hoverReadsTheDevicePixel();
    void clickChecksTheDevicePixel();
    void pastTheLastDevicePixelReadsWhite();
    void scrollsToEveryDevicePixel();
};

void TestOtherScaled::initTestCase() {
    FormFixture f;
    QCOMPARE(pickerOf(f)->screenshotImage->devicePixelRatioF(), 2.0);
}

void TestOtherScaled::pictureShowsAtFullSize() {
    FormFixture f;
    ScreenshotImage* image = pickerOf(f)->screenshotImage;
    const QImage picture = codedPicture(kPicture);
    QVERIFY(captureWith(f, picture));
    QCOMPARE(image->size(), QSize(151, 101));
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(302, 202));
    QImage devicePixels = shown.copy(QRect(QPoint(0, 0), kPicture));
    devicePixels.setDevicePixelRatio(1);
    QCOMPARE(devicePixels, picture);
}

void TestOtherScaled::hoverReadsTheDevicePixel_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("whole logical pixel") << QPointF(10, 20) << QPoint(20, 40);
    QTest::newRow("half logical pixel") << QPointF(10.5, 20.5) << QPoint(21, 41);
    QTest::newRow("quarters") << QPointF(0.25, 0.75) << QPoint(0, 1);
    QTest::newRow("last device pixel") << QPointF(150.4, 100.4) << QPoint(300, 200);
    QTest::newRow("beyond 255") << QPointF(140.5, 99.5) << QPoint(281, 199);
}

void TestOtherScaled::hoverReadsTheDevicePixel() {
    QFETCH(QPointF, at);
    QFETCH(QPoint, pixel);
    FormFixture f;
    QVERIFY(captureWith(f, codedPicture(kPicture)));
    sendMouse(pickerOf(f)->screenshotImage, QEvent::MouseMove, at);
    QCOMPARE(checkOf(f)->suggestionStrip->cell(0, 0), webOf(codedPixel(pixel.x(), pixel.y())));
}

void TestOtherScaled::clickChecksTheDevicePixel() {
    FormFixture f;
    QVERIFY(captureWith(f, codedPicture(kPicture)));
    sendMouse(pickerOf(f)->screenshotImage, QEvent::MouseButtonPress, QPointF(33.5, 12.5),
              Qt::LeftButton, Qt::LeftButton);
    const QString code = webOf(codedPixel(67, 25));
    QCOMPARE(checkOf(f)->hexField->text(), code);
    QCOMPARE(checkOf(f)->suggestionStrip->cell(1, 0), code);
}

// The widget's last logical column covers device pixel 300 and the missing 301.
void TestOtherScaled::pastTheLastDevicePixelReadsWhite() {
    FormFixture f;
    QVERIFY(captureWith(f, codedPicture(kPicture)));
    ScreenshotImage* image = pickerOf(f)->screenshotImage;
    sendMouse(image, QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton);
    sendMouse(image, QEvent::MouseMove, QPointF(150.5, 3), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(checkOf(f)->suggestionStrip->cell(0, 0), QString("FFFFFF"));
}

void TestOtherScaled::scrollsToEveryDevicePixel() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(captureWith(f, codedPicture(QSize(2001, 1501))));
    QScrollArea* box = picker->screenshotScroll;
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    const QPoint lastLogical = picker->screenshotImage->mapTo(box->viewport(), QPoint(1000, 750));
    QVERIFY(box->viewport()->rect().contains(lastLogical));
    sendMouse(picker->screenshotImage, QEvent::MouseMove, QPointF(1000.2, 750.2));
    QCOMPARE(checkOf(f)->suggestionStrip->cell(0, 0), webOf(codedPixel(2000, 1500)));
}

QTEST_MAIN(TestOtherScaled)
#include "test_otherscaled.moc"
