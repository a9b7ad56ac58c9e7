// The gradient bitmap painted with each pixel written once, against a plain painting of the same
// picture: white everywhere, then every band pixel by pixel. No window.
#include "app/controls/qtcolour.h"
#include "app/pages/preview/gradientimage.h"
#include "colour/gradient.h"

#include <QtTest>
#include <algorithm>

using chromwick::colourFromWebCode;

// Registers GradientColours so it can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(GradientColours)

namespace {

// Paints the expected picture one pixel at a time. The bitmap is at least 1 by 1, so a zero or
// negative requested side becomes 1. It starts white, and only the overlap of control and bitmap
// gets band colours. Example: requested (0, -5) with a 2 by 2 vertical control gives a 1 by 1
// image whose pixel is band 0 of 2.
QImage referencePainting(QSize requested, QSize control, bool horizontal,
                         const GradientColours& colours, int offset) {
    QImage image(std::max(requested.width(), 1), std::max(requested.height(), 1),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // Bands are counted from the control, not the bitmap. For requested 5 by 3 with a 100 by 100
    // horizontal control, rows 0 to 2 get bands 0 to 2 out of 100.
    const int bands = horizontal ? control.height() : control.width();
    for (int y = 0; y < std::min(control.height(), image.height()); ++y)
        for (int x = 0; x < std::min(control.width(), image.width()); ++x)
            image.setPixelColor(
                x, y,
                toQColor(chromwick::gradientBandColour(horizontal ? y : x, bands, colours.start,
                                                       colours.middle, colours.end, offset)));
    return image;
}

// The first pixel where two images of the same size differ, for the failure message.
QString firstDifference(const QImage& actual, const QImage& expected) {
    // Returns an empty string only when size and every pixel match, so comparing with QString()
    // passes on a match and otherwise prints where the images first differ.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    // Scans row by row, so the first row with a difference is reported first. Pixels print as
    // 8-digit hex.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1, %2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

} // namespace

class TestGradientImage : public QObject {
    Q_OBJECT
private slots:
    void paintedOnceMatchesWhiteThenBands_data();
    void paintedOnceMatchesWhiteThenBands();
};

void TestGradientImage::paintedOnceMatchesWhiteThenBands_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("offset");
    QTest::addColumn<GradientColours>("colours");
    const GradientColours rgb{colourFromWebCode(u"FF0000"), colourFromWebCode(u"00FF00"),
                              colourFromWebCode(u"0000FF")};
    const GradientColours greys{colourFromWebCode(u"C0C0C0"), colourFromWebCode(u"000000"),
                                colourFromWebCode(u"808080")};
    const GradientColours dark{colourFromWebCode(u"000000"), colourFromWebCode(u"FFFFFF"),
                               colourFromWebCode(u"FF0000")};
    // Rows cover a bitmap larger than the control (white margins), smaller (clipped bands), larger
    // on one side only, one pixel, and a non-positive requested size. For "wider, lower bitmap",
    // columns 0 to 99 of rows 0 to 49 are painted and columns 100 to 299 stay white.
    QTest::newRow("same size, horizontal")
        << QSize(100, 100) << QSize(100, 100) << true << 2 << rgb;
    QTest::newRow("same size, vertical")
        << QSize(100, 100) << QSize(100, 100) << false << 3 << dark;
    QTest::newRow("bitmap larger, horizontal")
        << QSize(300, 200) << QSize(100, 100) << true << 1 << greys;
    QTest::newRow("bitmap larger, vertical")
        << QSize(300, 200) << QSize(100, 100) << false << 5 << rgb;
    QTest::newRow("bitmap only wider") << QSize(50, 10) << QSize(20, 10) << true << 2 << rgb;
    QTest::newRow("bitmap only taller") << QSize(20, 45) << QSize(20, 10) << false << 4 << greys;
    QTest::newRow("bitmap smaller, horizontal")
        << QSize(5, 3) << QSize(100, 100) << true << 2 << rgb;
    QTest::newRow("bitmap smaller, vertical")
        << QSize(5, 3) << QSize(100, 100) << false << 1 << rgb;
    QTest::newRow("wider, lower bitmap") << QSize(300, 50) << QSize(100, 100) << false << 2 << dark;
    QTest::newRow("narrower, taller bitmap")
        << QSize(40, 130) << QSize(100, 100) << true << 3 << dark;
    QTest::newRow("odd widths") << QSize(1999, 7) << QSize(1033, 5) << true << 5 << greys;
    QTest::newRow("odd widths, vertical") << QSize(1999, 7) << QSize(17, 5) << false << 5 << rgb;
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1) << true << 1 << rgb;
    QTest::newRow("zero requested, control 2 x 2")
        << QSize(0, -5) << QSize(2, 2) << false << 2 << dark;
    QTest::newRow("largest, horizontal")
        << QSize(2000, 40) << QSize(2000, 2000) << true << 3 << rgb;
}

void TestGradientImage::paintedOnceMatchesWhiteThenBands() {
    QFETCH(QSize, requested);
    QFETCH(QSize, control);
    QFETCH(bool, horizontal);
    QFETCH(int, offset);
    QFETCH(GradientColours, colours);
    // One reference picture serves both the one-pass and the two-step painting.
    const QImage expected = referencePainting(requested, control, horizontal, colours, offset);

    const QImage once = gradientBitmap(requested, control, horizontal, colours, offset);
    // Checked separately, because the pixel comparison does not look at the format.
    QCOMPARE(once.format(), QImage::Format_RGB32);
    QCOMPARE(firstDifference(once, expected), QString());

    // A blank bitmap with the bands painted over it gives the same picture.
    QImage twoSteps = blankGradientBitmap(requested);
    paintGradient(twoSteps, control, horizontal, colours, offset);
    QCOMPARE(firstDifference(twoSteps, expected), QString());
}

QTEST_MAIN(TestGradientImage)
#include "test_gradientimage.moc"
