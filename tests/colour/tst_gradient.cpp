/*
 * Checks the gradient helpers through data-driven Qt tests. mulDivRounded is tested for rounding
 * half away from zero, for a zero divisor and for products past 32 bits. gradientBands is checked
 * against gradientBandColour band by band, against listed web codes, and against a floating-point
 * reading of the two-segment rule. It is also checked for one-pixel band rectangles. The band
 * count is the height for horizontal strips and the width for vertical ones.
 */
#include "colour/gradient.h"

#include <QtTest>
#include <cmath>

using namespace chromwick;

class TestGradient : public QObject {
    Q_OBJECT
private slots:
    void mulDiv_data();
    void mulDiv();
    void bandColours_data();
    void bandColours();
    void segmentsMeetAtSplit_data();
    void segmentsMeetAtSplit();
    void bandRectangles_data();
    void bandRectangles();
};

void TestGradient::mulDiv_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("result");

    QTest::newRow("exact") << 4 << 255 << 5 << 204;
    // 1 × 255 / 2 is 127.5, which rounds up to 128. The next two rows show that the negative half
    // rounds to -128 whichever operand carries the sign.
    QTest::newRow("half up") << 1 << 255 << 2 << 128;
    QTest::newRow("negative half away from zero") << 1 << -255 << 2 << -128;
    QTest::newRow("negative divisor") << 1 << 255 << -2 << -128;
    QTest::newRow("below half") << 1 << 1 << 3 << 0;
    QTest::newRow("above half") << 2 << 1 << 3 << 1;
    // A zero divisor yields 0 instead of dividing.
    QTest::newRow("divisor 0") << 7 << 255 << 0 << 0;
    // 65534 × 65535 is 4,294,770,690, beyond the int range, so the product must be held in 64 bits
    // before dividing back to 65534.
    QTest::newRow("64-bit product") << 65534 << 65535 << 65535 << 65534;
}

void TestGradient::mulDiv() {
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, r);
    QFETCH(int, result);
    QCOMPARE(mulDivRounded(p, q, r), result);
}

// expected: "band:CODE" pairs; "*" lists the whole strip from band 0.
void TestGradient::bandColours_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");

    // 100 bands with offset 2 put the middle colour at band 50. Band 1 is 255 − round(255 / 50 =
    // 5.1) = 250, hence FA0500.
    QTest::newRow("three colours, split 50")
        << true << 100 << 100 << "FF0000"
        << "00FF00"
        << "0000FF" << 2
        << "0:FF0000 1:FA0500 49:05FA00 50:00FF00 51:00FA05 52:00F50A 98:0005FA 99:0000FF";
    // Offset 1 puts the split at 100, clamped to the last band, 99, which is the middle colour.
    // Band 1 is 192 − round(192 / 99 ≈ 1.94) = 190, BE.
    QTest::newRow("offset 1 ignores end")
        << true << 100 << 100 << "C0C0C0"
        << "000000"
        << "FFFFFF" << 1 << "0:C0C0C0 1:BEBEBE 49:616161 50:5F5F5F 99:000000";
    // Horizontal bands are counted from the height, so width 7 gives the same colours as width
    // 100.
    QTest::newRow("width plays no part")
        << true << 7 << 100 << "C0C0C0"
        << "000000"
        << "FFFFFF" << 1 << "1:BEBEBE 49:616161 50:5F5F5F 99:000000";
    // Ten bands with split 10 / 3 = 3 give three steps of 85 up to white, then six steps of 42.5
    // down. Band 4 is 255 − 43 = 212 (D4).
    QTest::newRow("vertical, split 3")
        << false << 10 << 1 << "000000"
        << "FFFFFF"
        << "000000" << 3
        << "* 000000 555555 AAAAAA FFFFFF D4D4D4 AAAAAA 7F7F7F 555555 2A2A2A 000000";
    QTest::newRow("vertical, split 1") << false << 5 << 3 << "000000"
                                       << "FFFFFF"
                                       << "FF0000" << 5 << "* 000000 FFFFFF FFAAAA FF5555 FF0000";
    QTest::newRow("extent 2") << true << 9 << 2 << "123456"
                              << "ABCDEF"
                              << "FFFFFF" << 1 << "* 123456 ABCDEF";
    QTest::newRow("extent 2, offset 2") << true << 9 << 2 << "123456"
                                        << "ABCDEF"
                                        << "FFFFFF" << 2 << "* 123456 ABCDEF";
    // A single band is the start colour for every offset.
    for (int offset = 1; offset <= 5; ++offset) {
        QTest::addRow("extent 1, offset %d", offset) << false << 1 << 50 << "123456"
                                                     << "ABCDEF"
                                                     << "FFFFFF" << offset << "* 123456";
    }
}

void TestGradient::bandColours() {
    QFETCH(bool, horizontal);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, start);
    QFETCH(QString, middle);
    QFETCH(QString, end);
    QFETCH(int, offset);
    QFETCH(QString, expected);

    const ColorValue s = colourFromWebCode(start), m = colourFromWebCode(middle),
                     e = colourFromWebCode(end);
    const std::vector<GradientBand> bands =
        gradientBands(horizontal, width, height, s, m, e, offset);
    const int bandCount = horizontal ? height : width;
    QCOMPARE(int(bands.size()), bandCount);
    for (int n = 0; n < bandCount; ++n)
        QCOMPARE(gradientBandColour(n, bandCount, s, m, e, offset), bands[n].colour);

    QStringList items = expected.split(u' ');
    // A leading "*" means the rest lists every band in order, so its count must equal the band
    // count.
    if (items.first() == u"*") {
        items.removeFirst();
        QCOMPARE(int(items.size()), bandCount);
        for (int n = 0; n < bandCount; ++n)
            QCOMPARE(webCodeOf(bands[n].colour), items[n]);
        return;
    }
    for (const QString& item : items) {
        // Otherwise each item is "band:CODE", and only the named bands are checked.
        const int n = item.section(u':', 0, 0).toInt();
        QCOMPARE(webCodeOf(bands[n].colour), item.section(u':', 1));
    }
}

// Each segment runs over its own bands: band S is exactly the middle colour (the last band
// for offset 1) and the second segment starts one step beyond it. Checked against a plain
// floating-point reading of that rule.
void TestGradient::segmentsMeetAtSplit_data() {
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("split");

    // Each split is the extent divided by the offset, rounded down. The 3- and 7-band rows below
    // follow the same rule.
    const int splits100[] = {100, 50, 33, 25, 20};
    const int splits2000[] = {2000, 1000, 666, 500, 400};
    for (int offset = 1; offset <= 5; ++offset) {
        QTest::addRow("100 bands, offset %d", offset) << 100 << offset << splits100[offset - 1];
        QTest::addRow("2000 bands, offset %d", offset) << 2000 << offset << splits2000[offset - 1];
    }
    QTest::newRow("3 bands, offset 2") << 3 << 2 << 1;
    QTest::newRow("7 bands, offset 4") << 7 << 4 << 1;
}

void TestGradient::segmentsMeetAtSplit() {
    QFETCH(int, extent);
    QFETCH(int, offset);
    QFETCH(int, split);

    const ColorValue start = 0x302010, middle = 0xD0E0F0, end = 0x0C0B0A;
    const std::vector<GradientBand> bands =
        gradientBands(false, extent, 3, start, middle, end, offset);
    // Offset 1 makes the split equal the extent, so it is clamped to the last band. The end colour
    // is then never reached, which is why the end check needs a band after the peak.
    const int peak = std::min(split, extent - 1);
    QCOMPARE(bands[peak].colour, middle);
    if (peak < extent - 1)
        QCOMPARE(bands.back().colour, end);

    // Rounds step × (to − from) / steps half away from zero, the rule the mulDiv rows pin down.
    // Red from 0x30 to 0xD0 at step 1 of 50 is 48 + round(3.2) = 51.
    const auto between = [](int from, int to, int step, int steps) {
        const double exact = double(step) * (to - from) / steps;
        return from + int(exact < 0 ? -std::floor(-exact + 0.5) : std::floor(exact + 0.5));
    };
    for (int n = 0; n < extent; ++n) {
        const bool first = n <= peak;
        const ColorValue from = first ? start : middle, to = first ? middle : end;
        const int step = first ? n : n - peak;
        // When peak is the last band, no n passes it, so the second segment's zero step count is
        // never divided by.
        const int steps = first ? peak : extent - 1 - peak;
        const ColorValue expected = makeColor(between(redOf(from), redOf(to), step, steps),
                                              between(greenOf(from), greenOf(to), step, steps),
                                              between(blueOf(from), blueOf(to), step, steps));
        QVERIFY2(bands[n].colour == expected,
                 qPrintable(QStringLiteral("band %1: %2, not %3")
                                .arg(n)
                                .arg(webCodeOf(bands[n].colour), webCodeOf(expected))));
    }
}

void TestGradient::bandRectangles_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("horizontal 100 x 40") << true << 100 << 40;
    QTest::newRow("vertical 100 x 40") << false << 100 << 40;
    // The widest strip checked: 65535 one-pixel columns in a one-pixel-high area.
    QTest::newRow("largest extent") << false << 65535 << 1;
}

void TestGradient::bandRectangles() {
    QFETCH(bool, horizontal);
    QFETCH(int, width);
    QFETCH(int, height);

    const std::vector<GradientBand> bands =
        gradientBands(horizontal, width, height, 0x0000FF, 0x00FF00, 0xFF0000, 2);
    QCOMPARE(int(bands.size()), horizontal ? height : width);
    for (int n = 0; n < int(bands.size()); ++n) {
        const GradientBand& b = bands[n];
        // Each band is one pixel thick and spans the full other side, with edges given as start
        // and one-past-end coordinates. The colour is copied from the band, so only the geometry
        // is compared.
        const GradientBand expected = horizontal ? GradientBand{0, n, width, n + 1, b.colour}
                                                 : GradientBand{n, 0, n + 1, height, b.colour};
        QVERIFY2(b == expected, qPrintable(QStringLiteral("band %1").arg(n)));
    }
}

QTEST_APPLESS_MAIN(TestGradient)
#include "tst_gradient.moc"
