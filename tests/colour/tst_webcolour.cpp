#include "colour/webcolour.h"

#include <QtTest>

using namespace chromwick;

class TestWebColour : public QObject {
    Q_OBJECT
private slots:
    void readsText_data();
    void readsText();
    void digitValueOfEveryByte();
    void pairValue_data();
    void pairValue();
    void writesWebCode_data();
    void writesWebCode();
    void roundTrip();
    void fieldText_data();
    void fieldText();
};

void TestWebColour::readsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("rgb");

    QTest::newRow("white") << "FFFFFF" << 255 << 255 << 255 << "FFFFFF"
                           << "255;255;255";
    QTest::newRow("digits") << "336699" << 51 << 102 << 153 << "336699"
                            << "51;102;153";
    QTest::newRow("lower case") << "abcdef" << 171 << 205 << 239 << "ABCDEF"
                                << "171;205;239";
    QTest::newRow("eight chars") << "FF00FF00" << 255 << 0 << 255 << "FF00FF"
                                 << "255;0;255";
    QTest::newRow("number sign kept") << "#FF0000" << 63 << 240 << 0 << "3FF000"
                                      << "63;240;0";
    QTest::newRow("letters past F") << "GGGGGG" << 16 << 16 << 16 << "101010"
                                    << "16;16;16";
    QTest::newRow("zz") << "zz0000" << 83 << 0 << 0 << "530000"
                        << "83;0;0";
    QTest::newRow("leading blank") << " 00000" << 0 << 0 << 0 << "000000"
                                   << "0;0;0";
    QTest::newRow("five chars") << "12345" << 18 << 52 << 32 << "123420"
                                << "18;52;32";
    QTest::newRow("empty") << "" << 0 << 0 << 0 << "000000"
                           << "0;0;0";
    // Past the end of a short text every position reads as byte 0 (digit value -48).
    QTest::newRow("four chars") << "1234" << 18 << 52 << 208 << "1234D0"
                                << "18;52;208";
    QTest::newRow("one char") << "1" << 224 << 208 << 208 << "E0D0D0"
                              << "224;208;208";
    // Bytes above 127 are Latin-1; characters beyond U+00FF read as '?'.
    QTest::newRow("latin-1 y diaeresis")
        << QString::fromUtf16(u"\u00FF\u00FF0000") << 72 << 0 << 0 << "480000"
        << "72;0;0";
    QTest::newRow("euro sign as ?")
        << QString::fromUtf16(u"\u20AC\u20AC0000") << 136 << 0 << 0 << "880000"
        << "136;0;0";
}

void TestWebColour::readsText() {
    QFETCH(QString, text);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, web);
    QFETCH(QString, rgb);

    const ColorValue colour = colourFromWebCode(text);
    QCOMPARE(colour, ColorValue(red + 256 * green + 65536 * blue));
    QCOMPARE(webCodeOf(colour), web);
    QCOMPARE(rgbText(text), rgb);
}

void TestWebColour::digitValueOfEveryByte() {
    struct Range {
        int firstCode, lastCode, firstValue;
    };
    const Range ranges[] = {
        {0, 47, -48}, {48, 57, 0},   {58, 64, 3},    {65, 70, 10},   {71, 90, 16},
        {91, 96, 36}, {97, 102, 10}, {103, 122, 16}, {123, 127, 68}, {128, 255, 73},
    };
    int covered = 0;
    for (const Range& r : ranges) {
        for (int code = r.firstCode; code <= r.lastCode; ++code, ++covered) {
            const int expected = r.firstValue + (code - r.firstCode);
            QVERIFY2(hexDigitValue(static_cast<unsigned char>(code)) == expected,
                     qPrintable(QStringLiteral("byte %1").arg(code)));
        }
    }
    QCOMPARE(covered, 256);
    QCOMPARE(hexDigitValue(' '), -16);
    QCOMPARE(hexDigitValue('#'), -13);
}

void TestWebColour::pairValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("FF") << "FF" << 255;
    QTest::newRow("lower a0") << "a0" << 160;
    QTest::newRow("#F") << "#F" << -193;
    QTest::newRow("zz") << "zz" << 595;
    QTest::newRow("lowest") << QString(2, QChar(0)) << -816;
    QTest::newRow("highest") << QString(2, QChar(0xFF)) << 3400;
}

void TestWebColour::pairValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(hexPairValue(text), value);
}

void TestWebColour::writesWebCode_data() {
    QTest::addColumn<ColorValue>("colour");
    QTest::addColumn<QString>("web");

    QTest::newRow("zero padded") << ColorValue(0x000A0B0C) << "0C0B0A";
    QTest::newRow("high byte ignored") << ColorValue(0xFF0A0B0C) << "0C0B0A";
    QTest::newRow("red is first") << ColorValue(0x000000FF) << "FF0000";
    QTest::newRow("blue is last") << ColorValue(0x00FF0000) << "0000FF";
}

void TestWebColour::writesWebCode() {
    QFETCH(ColorValue, colour);
    QFETCH(QString, web);
    QCOMPARE(webCodeOf(colour), web);
}

void TestWebColour::roundTrip() {
    for (int v = 0; v < 256; ++v) {
        const ColorValue colour = makeColor(v, 255 - v, v ^ 0x5A);
        QCOMPARE(colourFromWebCode(webCodeOf(colour | 0xAB000000)), colour);

        const QString code = webCodeOf(colour);
        QCOMPARE(webCodeOf(colourFromWebCode(code.toLower())), code);
    }
}

void TestWebColour::fieldText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("black") << "000000"
                           << "0;0;0";
    QTest::newRow("code") << "336699"
                          << "51;102;153";
}

void TestWebColour::fieldText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(rgbFieldText(text), shown);
}

QTEST_APPLESS_MAIN(TestWebColour)
#include "tst_webcolour.moc"
