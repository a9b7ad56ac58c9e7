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
    void exactRatiosStayExact_data();
    void exactRatiosStayExact();
    void linearChannelsBracketTheExactValues();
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
    // The three primaries give the sRGB channel weights, which add up to white's 1.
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
    // The luminance is checked to within 1e-9, and on failure it is printed to 17 significant
    // digits.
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
        contrastRatio(colourFromWebCode(foreground), colourFromWebCode(background)).value();
    // Cut to millionths: at most a millionth under the published value's rounding.
    QVERIFY2(qAbs(ratio - expected) < 2e-6, qPrintable(QString::number(ratio, 'g', 10)));
}

void TestContrast::ratioIgnoresOrder() {
    const ColorValue a = colourFromWebCode(u"336699");
    const ColorValue b = colourFromWebCode(u"FFCC00");
    // The two orders compare equal as ContrastRatio values.
    QCOMPARE(contrastRatio(a, b), contrastRatio(b, a));
}

// Pairs whose luminances need no rounding: the cut gives their ratio to the millionth.
void TestContrast::exactRatiosStayExact_data() {
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<qint64>("millionths");
    QTest::newRow("black on white") << "000000"
                                    << "FFFFFF" << qint64(21'000'000);
    QTest::newRow("white on black") << "FFFFFF"
                                    << "000000" << qint64(21'000'000);
    QTest::newRow("equal colours") << "336699"
                                   << "336699" << qint64(1'000'000);
    QTest::newRow("red on black: 0.2626 / 0.05") << "FF0000"
                                                 << "000000" << qint64(5'252'000);
    QTest::newRow("yellow on black: 0.9778 / 0.05") << "FFFF00"
                                                    << "000000" << qint64(19'556'000);
}

void TestContrast::exactRatiosStayExact() {
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(qint64, millionths);
    // The compare is on the integer millionths, so no tolerance is allowed.
    QCOMPARE(contrastRatio(colourFromWebCode(foreground), colourFromWebCode(background)).millionths,
             millionths);
}

// The bounds every ratio is worked out from hold the exact linear values, which
// tools/linear_channels.mjs computed with integers alone.
void TestContrast::linearChannelsBracketTheExactValues() {
    // Each data line gives a channel value, the floor of its exact linear value, and 1 when that
    // value is exact; blank lines and # lines are skipped.
    QFile file(QFINDTESTDATA("data/linear-channels.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        QCOMPARE(fields.size(), 3);
        const int value = fields[0].toInt();
        bool ok = false;
        const quint64 exactFloor = fields[1].toULongLong(&ok);
        QVERIFY(ok);
        const bool exact = fields[2] == "1";
        const LinearChannelBounds bounds = linearChannelBounds(value);
        // The low bound may not exceed the exact floor, and the high bound must reach it, or pass
        // it by at least one step when the value is not exact.
        QVERIFY2(bounds.low <= exactFloor, qPrintable(QString::number(value)));
        // An inexact value lies strictly above its floor.
        QVERIFY2(bounds.high >= exactFloor + (exact ? 0 : 1), qPrintable(QString::number(value)));
        if (exact)
            QCOMPARE(bounds.low, bounds.high);
        // Tight enough to decide a cut: a few steps of 2^-60 wide.
        QVERIFY2(bounds.high - bounds.low <= 4, qPrintable(QString::number(value)));
        ++rows;
    }
    // Exactly 256 rows are required, so a table that is short or too long fails even when each of
    // its rows passes.
    QCOMPARE(rows, 256);
}

void TestContrast::levels_data() {
    QTest::addColumn<qint64>("ratio");   // millionths
    QTest::addColumn<QString>("passed"); // AA, AA large, AAA, AAA large, non-text
    // The thresholds 3, 4.5 and 7 are compared on exact millionths, so a ratio one millionth under
    // a threshold fails it.
    QTest::newRow("1:1") << qint64(1'000'000) << "00000";
    QTest::newRow("a millionth under 3") << qint64(2'999'999) << "00000";
    QTest::newRow("3: large text and non-text") << qint64(3'000'000) << "01001";
    QTest::newRow("a millionth under 4.5") << qint64(4'499'999) << "01001";
    // 3 passes AA large text and non-text, 4.5 adds AA text and AAA large text, and 7 adds AAA
    // text.
    QTest::newRow("4.5: AA and AAA large") << qint64(4'500'000) << "11011";
    QTest::newRow("a millionth under 7") << qint64(6'999'999) << "11011";
    QTest::newRow("7: everything") << qint64(7'000'000) << "11111";
    QTest::newRow("21") << qint64(21'000'000) << "11111";
}

void TestContrast::levels() {
    QFETCH(qint64, ratio);
    QFETCH(QString, passed);
    const ContrastLevels levels = contrastLevelsOf(ContrastRatio{ratio});
    // Each level is written as 0 or 1, in the order of the passed column.
    const QString got = QString("%1%2%3%4%5")
                            .arg(int(levels.aaText))
                            .arg(int(levels.aaLargeText))
                            .arg(int(levels.aaaText))
                            .arg(int(levels.aaaLargeText))
                            .arg(int(levels.nonText));
    QCOMPARE(got, passed);
}

void TestContrast::ratioTextIsCutNotRounded_data() {
    QTest::addColumn<qint64>("ratio"); // millionths
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("21, one decimal") << qint64(21'000'000) << 1 << "21.0:1";
    QTest::newRow("21, two decimals") << qint64(21'000'000) << 2 << "21.00:1";
    QTest::newRow("1") << qint64(1'000'000) << 2 << "1.00:1";
    // With no decimals, 4.999999 reads "4:1" and not "5:1".
    QTest::newRow("no decimals") << qint64(4'999'999) << 0 << "4:1";
    // 4.478089 to one decimal reads "4.4:1", so a ratio under 4.5 never prints as 4.5.
    QTest::newRow("777777 never reads 4.5") << qint64(4'478'089) << 1 << "4.4:1";
    QTest::newRow("777777, two decimals") << qint64(4'478'089) << 2 << "4.47:1";
    QTest::newRow("a millionth under 4.5") << qint64(4'499'999) << 2 << "4.49:1";
    QTest::newRow("a millionth under 7") << qint64(6'999'999) << 1 << "6.9:1";
    // 3.005 cut to two decimals stays 3.00, where rounding would give 3.01.
    QTest::newRow("zeros after the point") << qint64(3'005'000) << 2 << "3.00:1";
    QTest::newRow("11.65") << qint64(11'659'000) << 1 << "11.6:1";
}

void TestContrast::ratioTextIsCutNotRounded() {
    QFETCH(qint64, ratio);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(ratioText(ContrastRatio{ratio}, decimals), text);
}

void TestContrast::grades_data() {
    QTest::addColumn<qint64>("ratio"); // millionths
    QTest::addColumn<QString>("grade");
    // The grade is the highest of AA large (3), AA (4.5) and AAA (7) that is reached, or fail
    // otherwise; 4.478089 reaches only AA large.
    QTest::newRow("1") << qint64(1'000'000) << "fail";
    QTest::newRow("2.99") << qint64(2'990'000) << "fail";
    QTest::newRow("3") << qint64(3'000'000) << "AA large";
    QTest::newRow("4.478") << qint64(4'478'089) << "AA large";
    QTest::newRow("4.5") << qint64(4'500'000) << "AA";
    QTest::newRow("6.99") << qint64(6'990'000) << "AA";
    QTest::newRow("7") << qint64(7'000'000) << "AAA";
    QTest::newRow("21") << qint64(21'000'000) << "AAA";
}

void TestContrast::grades() {
    QFETCH(qint64, ratio);
    QFETCH(QString, grade);
    QCOMPARE(textGrade(ContrastRatio{ratio}), grade);
}

void TestContrast::levelLinesSpellEveryLevel() {
    // The four text levels come in this order, each with its threshold and its pass or fail.
    QCOMPARE(levelLines(ContrastRatio{4'478'089}), (QStringList{
                                                       "AA text (4.5:1): fail",
                                                       "AA large text (3:1): pass",
                                                       "AAA text (7:1): fail",
                                                       "AAA large text (4.5:1): fail",
                                                   }));
    QCOMPARE(nonTextLine(ContrastRatio{2'500'000}), QString("Non-text (3:1): fail"));
    // Non-text passes at exactly 3.
    QCOMPARE(nonTextLine(ContrastRatio{3'000'000}), QString("Non-text (3:1): pass"));
}

void TestContrast::againstWhiteAndBlack() {
    // Ratios are cut to two decimals here: red is 3.9984767 against white, read as "3.99", and
    // 5.252 against black, read as "5.25". Each line ends with the grade that grades checks.
    QCOMPARE(contrastAgainstWhiteAndBlack(colourFromWebCode(u"FF0000")),
             QString("Contrast of #FF0000\n"
                     "Against white #FFFFFF: 3.99:1 AA large\n"
                     "Against black #000000: 5.25:1 AA"));
    // White against itself reads 1.00 and fails.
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
    // Going by the rows, a seven-character entry that contains a # loses its first character,
    // whatever that is, so "FF#0000" keeps its # in the code.
    QTest::newRow("# inside: first character goes") << "FF#0000"
                                                    << "F#0000";
    // A # among six characters gives no code, and so do three characters with or without a #,
    // seven characters without a #, and an empty entry.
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
    // Six characters pass without a check that they are hex digits, as "GGGGGG" shows.
    QTest::newRow("any six characters") << "GGGGGG"
                                        << "GGGGGG";
}

void TestContrast::checkCode() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    const std::optional<QString> got = checkCodeOf(typed);
    // value_or turns a missing code into "-", which is the column's marker for a format error.
    QCOMPARE(got.value_or("-"), code);
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
