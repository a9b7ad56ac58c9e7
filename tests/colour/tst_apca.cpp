// APCA lightness contrast against the golden figures of the reference implementation (the
// apca-w3 npm package; tests/colour/data/apca-w3-golden.tsv, written by
// tools/apca-golden/generate.mjs), its levels and its text forms.
#include "colour/apca.h"
#include "colour/apcatext.h"

#include <QFile>
#include <QtTest>

using namespace chromwick;

class TestApca : public QObject {
    Q_OBJECT
private slots:
    void goldenFigures_data();
    void goldenFigures();
    void polarityFollowsTheOrder();
    void levels_data();
    void levels();
    void lcTextIsCutNotRounded_data();
    void lcTextIsCutNotRounded();
    void levelLines();
    void againstWhiteAndBlack();
};

void TestApca::goldenFigures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("textY");
    QTest::addColumn<double>("backgroundY");
    QTest::addColumn<double>("lc");
    // Each data line holds five tab-separated fields: text colour, background colour, their two
    // luminances and the Lc; blank lines and lines starting with # are skipped.
    QFile file(QFINDTESTDATA("data/apca-w3-golden.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly), "the golden table could not be read");
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split('\t');
        // Rows are named "<text> on <background>", so a failing pair shows up by its colour codes.
        QTest::newRow(qPrintable(f.at(0) + " on " + f.at(1)))
            << f.at(0) << f.at(1) << f.at(2).toDouble() << f.at(3).toDouble() << f.at(4).toDouble();
    }
}

void TestApca::goldenFigures() {
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(double, textY);
    QFETCH(double, backgroundY);
    QFETCH(double, lc);
    const ColorValue t = colourFromWebCode(text);
    const ColorValue b = colourFromWebCode(background);
    // Luminances must match to within 1e-12 and Lc to within 1e-9, and a failure prints the
    // computed Lc to 17 significant digits beside the reference figure.
    QVERIFY(std::abs(apcaLuminance(t) - textY) < 1e-12);
    QVERIFY(std::abs(apcaLuminance(b) - backgroundY) < 1e-12);
    QVERIFY2(std::abs(apcaContrast(t, b) - lc) < 1e-9,
             qPrintable(QString("Lc %1, apca-w3 %2").arg(apcaContrast(t, b), 0, 'g', 17).arg(lc)));
}

void TestApca::polarityFollowsTheOrder() {
    const ColorValue grey = colourFromWebCode(u"777777");
    const ColorValue white = colourFromWebCode(u"FFFFFF");
    // The first argument is the text and the second the background: dark text on light gives a
    // positive Lc, and light text on dark a negative one.
    QVERIFY(apcaContrast(grey, white) > 0);
    QVERIFY(apcaContrast(white, grey) < 0);
    // Not a mirror image: light text on dark reads differently from dark on light.
    QVERIFY(std::abs(apcaContrast(white, grey)) != std::abs(apcaContrast(grey, white)));
}

void TestApca::levels_data() {
    QTest::addColumn<double>("lc");
    QTest::addColumn<bool>("body");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("nonText");
    // The thresholds apply to the size of Lc (75 for body, 45 for large, 30 for non-text), and the
    // sign is ignored, as the -75 and -44.9 rows show. Any level passed also passes every lower
    // one.
    QTest::newRow("just under body text") << 74.99 << false << true << true;
    QTest::newRow("body text") << 75.0 << true << true << true;
    QTest::newRow("reverse polarity counts by size") << -75.0 << true << true << true;
    QTest::newRow("large text") << 45.0 << false << true << true;
    QTest::newRow("just under large") << -44.9 << false << false << true;
    QTest::newRow("non-text") << 30.0 << false << false << true;
    QTest::newRow("nothing") << 29.9 << false << false << false;
    QTest::newRow("zero") << 0.0 << false << false << false;
}

void TestApca::levels() {
    QFETCH(double, lc);
    QFETCH(bool, body);
    QFETCH(bool, large);
    QFETCH(bool, nonText);
    QCOMPARE(apcaLevelsOf(lc), (ApcaLevels{body, large, nonText}));
}

void TestApca::lcTextIsCutNotRounded_data() {
    QTest::addColumn<double>("lc");
    QTest::addColumn<QString>("text");
    QTest::newRow("777777 on white") << 71.11110332561125 << "Lc 71.1";
    // Cutting keeps 74.99 at "Lc 74.9" where rounding would give 75.0, so a value under a
    // threshold never prints as meeting it.
    QTest::newRow("just under 75") << 74.99 << "Lc 74.9";
    QTest::newRow("75 through a binary fraction") << 0.75 * 100 << "Lc 75.0";
    // Negatives are also cut towards zero, so -76.58 becomes -76.5, and -0.04 prints as 0.0 with
    // no minus sign.
    QTest::newRow("negative, cut towards zero") << -76.58194638938959 << "Lc -76.5";
    QTest::newRow("zero") << 0.0 << "Lc 0.0";
    QTest::newRow("tiny negative reads zero") << -0.04 << "Lc 0.0";
}

void TestApca::lcTextIsCutNotRounded() {
    QFETCH(double, lc);
    QFETCH(QString, text);
    QCOMPARE(lcText(lc), text);
}

void TestApca::levelLines() {
    // At 71.1 body text (75) fails and large text (45) passes. The grade names the highest level
    // passed, and the sign only chooses the polarity text.
    QCOMPARE(apcaTextLevelLines(71.1),
             (QStringList{"APCA body text (Lc 75): fail", "APCA large text (Lc 45): pass"}));
    QCOMPARE(apcaNonTextLine(-31), QString("APCA non-text (Lc 30): pass"));
    QCOMPARE(apcaNonTextLine(29.9), QString("APCA non-text (Lc 30): fail"));
    QCOMPARE(apcaGrade(90), QString("body text"));
    QCOMPARE(apcaGrade(-50), QString("large text"));
    QCOMPARE(apcaGrade(35), QString("non-text only"));
    QCOMPARE(apcaGrade(10), QString("fail"));
    QCOMPARE(apcaPolarityText(71.1), QString("dark on light"));
    QCOMPARE(apcaPolarityText(-71.1), QString("light on dark"));
}

void TestApca::againstWhiteAndBlack() {
    // 777777 reads Lc 71.1 on white and a negative -30.5 on black, since it is the lighter colour
    // there; the size of -30.5 passes non-text only.
    QCOMPARE(apcaAgainstWhiteAndBlack(colourFromWebCode(u"777777")),
             QString("APCA as text on white: Lc 71.1 large text\n"
                     "APCA as text on black: Lc -30.5 non-text only\n"
                     "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement."));
}

QTEST_APPLESS_MAIN(TestApca)
#include "tst_apca.moc"
