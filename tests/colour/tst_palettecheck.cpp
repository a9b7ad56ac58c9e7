// Which palette colours become hard to tell apart, per vision: OKLab against its published
// reference values, the pairs found for colours on known confusion lines, and the limits.
#include "colour/oklab.h"
#include "colour/palettecheck.h"

#include <QtTest>

using namespace chromwick;

namespace {

// Converts the web codes in order, keeping repeats.
std::vector<ColorValue> coloursOf(const QStringList& codes) {
    std::vector<ColorValue> colours;
    for (const QString& code : codes)
        colours.push_back(colourFromWebCode(code));
    return colours;
}

// "deuteranopia: 648C50 E00C59" for each pair found, in order.
QStringList pairsOf(const std::vector<VisionFindings>& findings) {
    // Visions with no pairs add no lines.
    QStringList lines;
    for (const VisionFindings& found : findings) {
        for (const HardPair& pair : found.pairs)
            lines << QString("%1: %2 %3")
                         .arg(visionName(found.vision).toLower(), webCodeOf(pair.first),
                              webCodeOf(pair.second));
    }
    return lines;
}

} // namespace

class TestPaletteCheck : public QObject {
    Q_OBJECT
private slots:
    void okLabOfPublishedColours_data();
    void okLabOfPublishedColours();
    void findsThePairsEachVisionLoses_data();
    void findsThePairsEachVisionLoses();
    void visionsInOrder();
    void differenceIsTheOneTheVisionSees();
    void repeatsCountOnce();
    void refusesMoreColoursThanItCompares();
};

// Björn Ottosson's reference values for the sRGB primaries and white.
void TestPaletteCheck::okLabOfPublishedColours_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("white") << "FFFFFF" << 1.0 << 0.0 << 0.0;
    QTest::newRow("black") << "000000" << 0.0 << 0.0 << 0.0;
    QTest::newRow("red") << "FF0000" << 0.627955 << 0.224863 << 0.125846;
    QTest::newRow("green") << "00FF00" << 0.866440 << -0.233888 << 0.179498;
    QTest::newRow("blue") << "0000FF" << 0.452014 << -0.032457 << -0.311528;
}

void TestPaletteCheck::okLabOfPublishedColours() {
    QFETCH(QString, code);
    QFETCH(double, lightness);
    QFETCH(double, a);
    QFETCH(double, b);
    // The colour is taken to linear light first. Each component must land within 1e-4 of the
    // reference, and on failure the computed values are printed.
    const OkLab lab = okLabOf(linearOf(colourFromWebCode(code)));
    QVERIFY2(std::abs(lab.lightness - lightness) < 1e-4 && std::abs(lab.a - a) < 1e-4 &&
                 std::abs(lab.b - b) < 1e-4,
             qPrintable(QString("%1 %2 %3").arg(lab.lightness).arg(lab.a).arg(lab.b)));
}

void TestPaletteCheck::findsThePairsEachVisionLoses_data() {
    QTest::addColumn<QStringList>("palette");
    QTest::addColumn<QStringList>("pairs");
    // Far apart for normal vision; the first two on one deuteranopia confusion line, the first
    // and the third on one protanopia line.
    QTest::newRow("confusion lines")
        << QStringList{"648C50", "E00C59", "FF674F"}
        << QStringList{"protanopia: 648C50 FF674F", "deuteranopia: 648C50 E00C59"};
    // Rows with fewer than two colours, or with colours far apart, find nothing.
    QTest::newRow("black and white") << QStringList{"000000", "FFFFFF"} << QStringList{};
    QTest::newRow("one colour") << QStringList{"336699"} << QStringList{};
    QTest::newRow("none") << QStringList{} << QStringList{};
    // Close for everyone: listed for normal vision alone.
    QTest::newRow("near white") << QStringList{"FFFFFF", "000000", "FAFAFA"}
                                << QStringList{"normal vision: FFFFFF FAFAFA"};
    // Green and amber of about the same lightness: apart in hue alone.
    QTest::newRow("traffic lights")
        << QStringList{"D0021B", "7ED321", "F5A623"}
        << QStringList{"deuteranopia: 7ED321 F5A623", "achromatopsia: 7ED321 F5A623"};
}

void TestPaletteCheck::findsThePairsEachVisionLoses() {
    QFETCH(QStringList, palette);
    QFETCH(QStringList, pairs);
    const std::vector<VisionFindings> findings = checkPalette(coloursOf(palette));
    QCOMPARE(pairsOf(findings), pairs);
    // anyHardPair must agree with whether any line was listed.
    QCOMPARE(anyHardPair(findings), !pairs.isEmpty());
}

void TestPaletteCheck::visionsInOrder() {
    QStringList names;
    // Even an empty palette yields one entry per vision, in this order.
    // differenceIsTheOneTheVisionSees relies on deuteranopia sitting at index 2.
    for (const VisionFindings& found : checkPalette({}))
        names << visionName(found.vision);
    QCOMPARE(names, (QStringList{"Normal vision", "Protanopia", "Deuteranopia", "Tritanopia",
                                 "Achromatopsia"}));
}

void TestPaletteCheck::differenceIsTheOneTheVisionSees() {
    const std::vector<VisionFindings> findings =
        checkPalette(coloursOf({"648C50", "E00C59", "FF674F"}));
    // Index 2 is deuteranopia, per visionsInOrder, and its first pair is 648C50 with E00C59. The
    // pair's difference must be under 0.01.
    const HardPair& deutan = findings.at(2).pairs.at(0);
    QVERIFY(deutan.difference < 0.01);
    const Vision deuteranopia{VisionKind::Deutan, 1.0};
    // The reported difference must be the OKLab distance after the full-strength deuteranopia
    // filter, not the unfiltered one. The two literals are the pair's colours as ColorValue
    // numbers.
    QCOMPARE(deutan.difference,
             okLabDifference(okLabOf(VisionFilter(deuteranopia).applyLinear(linearOf(0x508C64))),
                             okLabOf(VisionFilter(deuteranopia).applyLinear(linearOf(0x590CE0)))));
}

void TestPaletteCheck::repeatsCountOnce() {
    // Repeats are dropped, and first appearances keep their order.
    const std::vector<ColorValue> distinct =
        distinctColours(coloursOf({"FFFFFF", "336699", "FFFFFF", "336699", "000000"}));
    QCOMPARE(distinct, coloursOf({"FFFFFF", "336699", "000000"}));
    // White, 336699 and black then give no hard pair for any vision.
    QVERIFY(!anyHardPair(checkPalette(distinct)));
}

void TestPaletteCheck::refusesMoreColoursThanItCompares() {
    std::vector<ColorValue> many;
    // Red cycles from 0 to 255 and green steps by 60 every 256 colours, so neighbours such as
    // 000000 and 010000 differ by one red level.
    for (int i = 0; i < kMaxPaletteCheckColours; ++i)
        many.push_back(makeColor(i % 256, (i / 256) * 60, 0));
    QVERIFY(anyHardPair(checkPalette(many))); // neighbouring reds
    // Exactly kMaxPaletteCheckColours colours are accepted; one more makes checkPalette throw
    // std::length_error.
    many.push_back(makeColor(255, 255, 255));
    QVERIFY_THROWS_EXCEPTION(std::length_error, checkPalette(many));
}

QTEST_APPLESS_MAIN(TestPaletteCheck)
#include "tst_palettecheck.moc"
