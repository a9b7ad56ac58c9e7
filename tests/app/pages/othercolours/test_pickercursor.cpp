/*
 * Checks the picker cursor's compiled-in picture and the cursor built from it. The picture must be
 * 32 by 32, with every pixel either fully transparent or opaque pure black or white, and with both
 * colours present. The hot spot constants must land on an opaque black pixel, with nothing drawn
 * left of that column or below that row. pickerCursor() must give a bitmap cursor with that same
 * picture and hot spot (4, 27), and the window icon resource must load at 48 by 48.
 */
#include "app/pages/othercolours/pickercursor.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

// The picker cursor and the window icon are compiled into the program.
class TestPickerCursor : public QObject {
    Q_OBJECT
private slots:
    void pictureIsMonochrome();
    void tipIsTheHotSpot();
    void cursorUsesThePictureAndHotSpot();
    void windowIconIsCompiledIn();
};

namespace {

// Converting to ARGB32 makes pixel() carry a real alpha. A missing resource gives a null image,
// which fails the size check in pictureIsMonochrome and the isNull check in tipIsTheHotSpot.
QImage cursorImage() {
    return QImage(QStringLiteral(":/cursors/MYCUR.png")).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestPickerCursor::pictureIsMonochrome() {
    const QImage image = cursorImage();
    QCOMPARE(image.size(), QSize(32, 32));
    int black = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QCOMPARE(qAlpha(pixel), 255);
            // Masking off the alpha byte leaves only the RGB part, so black is 0 and white is
            // 0xFFFFFF, whatever the alpha.
            const QRgb colour = pixel & 0xFFFFFF;
            QVERIFY2(
                colour == 0 || colour == 0xFFFFFF,
                qPrintable(QStringLiteral("pixel %1,%2 is neither black nor white").arg(x).arg(y)));
            // Bumps whichever counter matches the pixel's colour, so the check below can ask for
            // both colours.
            ++(colour == 0 ? black : white);
        }
    }
    QVERIFY2(black > 0 && white > 0, "a black outline around a white fill");
}

void TestPickerCursor::tipIsTheHotSpot() {
    const QImage image = cursorImage();
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(kPickerHotSpotX, kPickerHotSpotY), qRgba(0, 0, 0, 255));
    // The tip is the lowest and leftmost point: nothing is drawn left of it or below it.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as past the tip if it lies left of the hot spot's column or below its
            // row. Every such pixel must be transparent, which puts the hot spot at the
            // bottom-left corner of the drawn shape.
            if (x < kPickerHotSpotX || y > kPickerHotSpotY)
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                         qPrintable(QStringLiteral("pixel %1,%2 lies past the tip").arg(x).arg(y)));
        }
    }
}

void TestPickerCursor::cursorUsesThePictureAndHotSpot() {
    const QCursor cursor = pickerCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(4, 27));
    // Comparing in the same ARGB32 format as cursorImage() shows that the cursor displays exactly
    // the resource picture.
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), cursorImage());
}

void TestPickerCursor::windowIconIsCompiledIn() {
    const QPixmap icon(QStringLiteral(":/icons/chromwick.png"));
    QCOMPARE(icon.size(), QSize(48, 48));
}

QTEST_MAIN(TestPickerCursor)
#include "test_pickercursor.moc"
