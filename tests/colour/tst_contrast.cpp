// Contrast by the WCAG 2.2 definitions, against published values, and its text forms.
#include "colour/checkcode.h"
#include "colour/contrast.h"
#include "colour/contrasttext.h"

#include <QtTest>

using namespace chromwick;

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void luminance_data();
    void luminance();
    void ratio_data();
    void ratio();
    void ratioIgnoresOrder();
    void levels_data();
    void levels();
    void ratioTextIsCutNotRounded_data();
    void ratioTextIsCutNotRounded();
    void grades_data();
    void grades();
    void levelLinesSpellEveryLevel();
    void againstWhiteAndBlack();
    void checkCode_data();
    void checkCode();
};

void TestContrast::luminance_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("expected");
    QTest::newRow("black") << "000000" << 0.0;
    QTest::newRow("white") << "FFFFFF" << 1.0;
    QTest::newRow("red") << "FF0000" << 0.2126;
    QTest::newRow("green") << "00FF00" << 0.7152;
    QTest::newRow("blue") << "0000FF" << 0.0722;
    // Below the sRGB knee a channel is divided by 12.92; above it, the power curve.
    QTest::newRow("10 on the straight part") << "0A0A0A" << (10 / 255.0) / 12.92;
    QTest::newRow("11 on the curve") << "0B0B0B" << 0.003346535763899161;
    QTest::newRow("mid grey 777777") << "777777" << 0.184474994500441;
}

void TestContrast::luminance() {
    QFETCH(QString, code);
    QFETCH(double, expected);
    QVERIFY2(qAbs(relativeLuminance(colourFromWebCode(code)) - expected) < 1e-9,
             qPrintable(QString::number(relativeLuminance(colourFromWebCode(code)), 'g', 17)));
}

void TestContrast::ratio_data() {
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << "000000"
                                    << "FFFFFF" << 21.0;
    QTest::newRow("equal colours") << "336699"
                                   << "336699" << 1.0;
    QTest::newRow("777777 on white, just under 4.5") << "777777"
                                                     << "FFFFFF" << 4.4780894;
    QTest::newRow("767676 on white, just over 4.5") << "767676"
                                                    << "FFFFFF" << 4.5422250;
    QTest::newRow("red on white") << "FF0000"
                                  << "FFFFFF" << 3.9984767;
    QTest::newRow("blue on white") << "0000FF"
                                   << "FFFFFF" << 8.5924714;
    QTest::newRow("white on green") << "FFFFFF"
                                    << "00FF00" << 1.3721903;
}

void TestContrast::ratio() {
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(double, expected);
    const double ratio =
        contrastRatio(colourFromWebCode(foreground), colourFromWebCode(background));
    QVERIFY2(qAbs(ratio - expected) < 1e-6, qPrintable(QString::number(ratio, 'g', 10)));
}

void TestContrast::ratioIgnoresOrder() {
    const ColorValue a = colourFromWebCode(u"336699");
    const ColorValue b = colourFromWebCode(u"FFCC00");
    QCOMPARE(contrastRatio(a, b), contrastRatio(b, a));
}

void TestContrast::levels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("passed"); // AA, AA large, AAA, AAA large, non-text
    QTest::newRow("1:1") << 1.0 << "00000";
    QTest::newRow("just under 3") << 2.999 << "00000";
    QTest::newRow("3: large text and non-text") << 3.0 << "01001";
    QTest::newRow("just under 4.5") << 4.4780894 << "01001";
    QTest::newRow("4.5: AA and AAA large") << 4.5 << "11011";
    QTest::newRow("just under 7") << 6.999 << "11011";
    QTest::newRow("7: everything") << 7.0 << "11111";
    QTest::newRow("21") << 21.0 << "11111";
}

void TestContrast::levels() {
    QFETCH(double, ratio);
    QFETCH(QString, passed);
    const ContrastLevels levels = contrastLevelsOf(ratio);
    const QString got = QString("%1%2%3%4%5")
                            .arg(int(levels.aaText))
                            .arg(int(levels.aaLargeText))
                            .arg(int(levels.aaaText))
                            .arg(int(levels.aaaLargeText))
                            .arg(int(levels.nonText));
    QCOMPARE(got, passed);
}

void TestContrast::ratioTextIsCutNotRounded_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("21, one decimal") << 21.0 << 1 << "21.0:1";
    QTest::newRow("21, two decimals") << 21.0 << 2 << "21.00:1";
    QTest::newRow("1") << 1.0 << 2 << "1.00:1";
    QTest::newRow("777777 never reads 4.5") << 4.4780894 << 1 << "4.4:1";
    QTest::newRow("777777, two decimals") << 4.4780894 << 2 << "4.47:1";
    QTest::newRow("just under 7") << 6.999 << 1 << "6.9:1";
    QTest::newRow("11.65") << 11.659 << 1 << "11.6:1";
}

void TestContrast::ratioTextIsCutNotRounded() {
    QFETCH(double, ratio);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(ratioText(ratio, decimals), text);
}

void TestContrast::grades_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("grade");
    QTest::newRow("1") << 1.0 << "fail";
    QTest::newRow("2.99") << 2.99 << "fail";
    QTest::newRow("3") << 3.0 << "AA large";
    QTest::newRow("4.478") << 4.4780894 << "AA large";
    QTest::newRow("4.5") << 4.5 << "AA";
    QTest::newRow("6.99") << 6.99 << "AA";
    QTest::newRow("7") << 7.0 << "AAA";
    QTest::newRow("21") << 21.0 << "AAA";
}

void TestContrast::grades() {
    QFETCH(double, ratio);
    QFETCH(QString, grade);
    QCOMPARE(textGrade(ratio), grade);
}

void TestContrast::levelLinesSpellEveryLevel() {
    QCOMPARE(levelLines(4.4780894), (QStringList{
                                        "AA text (4.5:1): fail",
                                        "AA large text (3:1): pass",
                                        "AAA text (7:1): fail",
                                        "AAA large text (4.5:1): fail",
                                    }));
    QCOMPARE(nonTextLine(2.5), QString("Non-text (3:1): fail"));
    QCOMPARE(nonTextLine(3.0), QString("Non-text (3:1): pass"));
}

void TestContrast::againstWhiteAndBlack() {
    QCOMPARE(contrastAgainstWhiteAndBlack(colourFromWebCode(u"FF0000")),
             QString("Contrast of #FF0000\n"
                     "Against white #FFFFFF: 3.99:1 AA large\n"
                     "Against black #000000: 5.25:1 AA"));
    QCOMPARE(contrastAgainstWhiteAndBlack(colourFromWebCode(u"FFFFFF")),
             QString("Contrast of #FFFFFF\n"
                     "Against white #FFFFFF: 1.00:1 fail\n"
                     "Against black #000000: 21.00:1 AAA"));
}

void TestContrast::checkCode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code"); // "-": Format error
    QTest::newRow("six digits") << "FF0000"
                                << "FF0000";
    QTest::newRow("with #") << "#FF0000"
                            << "FF0000";
    QTest::newRow("# inside: first character goes") << "FF#0000"
                                                    << "F#0000";
    QTest::newRow("# inside, five left") << "F#0000"
                                         << "-";
    QTest::newRow("three digits") << "ABC"
                                  << "-";
    QTest::newRow("short with #") << "#ABC"
                                  << "-";
    QTest::newRow("seven without #") << "ABCDEF1"
                                     << "-";
    QTest::newRow("empty") << ""
                           << "-";
    QTest::newRow("any six characters") << "GGGGGG"
                                        << "GGGGGG";
}

void TestContrast::checkCode() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    const std::optional<QString> got = checkCodeOf(typed);
    QCOMPARE(got.value_or("-"), code);
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
