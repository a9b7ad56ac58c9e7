/*
 * Checks the 216-colour web-safe palette helpers: the table order, lookup from text, the pair of
 * safe levels around a channel value, and the safe colours proposed for an unsafe one. Safe levels
 * are multiples of 51 (00, 33, 66, 99, CC, FF). Proposals come back as three strings, empty where
 * a cell has nothing to offer.
 */
#include "colour/safepalette.h"

#include <QSet>
#include <QtTest>

using namespace chromwick;

class TestSafePalette : public QObject {
    Q_OBJECT
private slots:
    void tableHoldsEveryCombinationOnce();
    void tablePositions_data();
    void tablePositions();
    void lookup_data();
    void lookup();
    void levelsAroundEveryValue();
    void proposals_data();
    void proposals();
    void safeColoursGetNoProposal();
    void greysProposeTheirNearestLevel();
};

// Every code must be three pairs from the six levels, and all 216 must differ, so the table holds
// the whole 6 × 6 × 6 grid.
void TestSafePalette::tableHoldsEveryCombinationOnce() {
    const QStringList pairs = {"00", "33", "66", "99", "CC", "FF"};
    QSet<QString> seen;
    for (int i = 0; i < kSafePaletteSize; ++i) {
        const QString code = safePaletteCode(i);
        QCOMPARE(code.size(), 6);
        for (int c = 0; c < 6; c += 2)
            QVERIFY2(pairs.contains(code.mid(c, 2)), qPrintable(code));
        QVERIFY2(!seen.contains(code), qPrintable(code));
        seen.insert(code);
    }
    QCOMPARE(seen.size(), 6 * 6 * 6);
}

void TestSafePalette::tablePositions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");

    // The positions pin the table's order: six cells to a row, so position 6 starts row 1, with
    // white at 210 and black last at 215. Positions outside 0 to 215 give empty text.
    QTest::newRow("first") << 0 << "FFFFCC";
    QTest::newRow("end of row 0") << 5 << "CCCC00";
    QTest::newRow("row 1") << 6 << "FFCC66";
    QTest::newRow("red") << 27 << "FF0000";
    QTest::newRow("FF00CC") << 55 << "FF00CC";
    QTest::newRow("blue") << 110 << "0000FF";
    QTest::newRow("336699") << 124 << "336699";
    QTest::newRow("lime") << 176 << "00FF00";
    QTest::newRow("last band end") << 209 << "666600";
    QTest::newRow("white") << 210 << "FFFFFF";
    QTest::newRow("black last") << 215 << "000000";
    QTest::newRow("before the table") << -1 << "";
    QTest::newRow("after the table") << 216 << "";
}

void TestSafePalette::tablePositions() {
    QFETCH(int, position);
    QFETCH(QString, code);
    QCOMPARE(safePaletteCode(position), code);
}

void TestSafePalette::lookup_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    // Lookup ignores case but needs exactly six hex digits, with no number sign or blanks.
    // isWebSafe is checked to agree with it.
    QTest::newRow("first") << "FFFFCC" << 0;
    QTest::newRow("last") << "000000" << 215;
    QTest::newRow("lower case") << "ff00cc" << 55;
    QTest::newRow("mixed case") << "FfFfCc" << 0;
    QTest::newRow("not safe") << "FF00CD" << -1;
    QTest::newRow("five chars") << "FFFFC" << -1;
    QTest::newRow("number sign") << "#FFFFCC" << -1;
    QTest::newRow("trailing blank") << "FFFFCC " << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestSafePalette::lookup() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(safePaletteIndexOf(text), position);
    QCOMPARE(isWebSafe(text), position >= 0);
}

// safeLevelsAround returns the level at or above the value, then the level below it. 51 gives (51,
// 0), 52 gives (102, 51) and 0 gives (0, 0). Every value from 0 to 255 is checked.
void TestSafePalette::levelsAroundEveryValue() {
    struct Range {
        int first, last, upper, lower;
    };
    const Range ranges[] = {{0, 0, 0, 0},         {1, 51, 51, 0},       {52, 102, 102, 51},
                            {103, 153, 153, 102}, {154, 204, 204, 153}, {205, 255, 255, 204}};
    for (const Range& r : ranges) {
        for (int v = r.first; v <= r.last; ++v) {
            QVERIFY2(safeLevelsAround(v) == std::make_pair(r.upper, r.lower),
                     qPrintable(QStringLiteral("value %1").arg(v)));
        }
    }
}

// In every row the first cell takes each channel to its nearest level. For ABCDEF, 171 goes to 153
// (99), 205 to 204 (CC) and 239 to 255 (FF).
void TestSafePalette::proposals_data() {
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("cell2");
    QTest::addColumn<QString>("cell3");
    QTest::addColumn<QString>("cell4");

    QTest::newRow("nearest is upper") << "FAFAFA"
                                      << "FFFFFF"
                                      << "CCCCCC"
                                      << "";
    QTest::newRow("nearest is lower") << "0A0A0A"
                                      << "000000"
                                      << "333333"
                                      << "";
    QTest::newRow("just above black") << "010101"
                                      << "000000"
                                      << "333333"
                                      << "";
    // 128 lies 25 from 153 and 26 from 102, so it goes up to 99.
    QTest::newRow("128 goes up") << "808080"
                                 << "999999"
                                 << "666666"
                                 << "";
    QTest::newRow("26 up, 60 down") << "1A2B3C"
                                    << "333333"
                                    << "333366"
                                    << "000033";
    // 25 goes down to 0, 76 down to 51 and 77 up to 102, each on its own side of the midpoint.
    QTest::newRow("25, 76, 77") << "194C4D"
                                << "003366"
                                << "336666"
                                << "003333";
    QTest::newRow("229, 230") << "E5E6FF"
                              << "CCFFFF"
                              << "FFFFFF"
                              << "CCCCCC";
    QTest::newRow("two proposals") << "4DCCE6"
                                   << "66CCFF"
                                   << "3399CC"
                                   << "";
    QTest::newRow("channel on a level drops") << "330AC8"
                                              << "3300CC"
                                              << "3333CC"
                                              << "000099";
    QTest::newRow("zero channel") << "00FA0A"
                                  << "00FF00"
                                  << "00FF33"
                                  << "00CC00";
    QTest::newRow("ABCDEF") << "ABCDEF"
                            << "99CCFF"
                            << "CCFFFF"
                            << "99CCCC";
}

void TestSafePalette::proposals() {
    QFETCH(QString, colour);
    QFETCH(QString, cell2);
    QFETCH(QString, cell3);
    QFETCH(QString, cell4);

    // Gathers the three cells into a QStringList so they compare as one list.
    const auto cells = [](ColorValue c) {
        const std::array<QString, 3> texts = safeSuggestions(c);
        return QStringList(texts.begin(), texts.end());
    };
    const QStringList expected = {cell2, cell3, cell4};
    QCOMPARE(cells(colourFromWebCode(colour)), expected);
    // The highest byte plays no part.
    QCOMPARE(cells(colourFromWebCode(colour) | 0xFF000000), expected);
}

// Every safe colour gets three empty cells.
void TestSafePalette::safeColoursGetNoProposal() {
    for (int i = 0; i < kSafePaletteSize; ++i) {
        const std::array<QString, 3> none{};
        QVERIFY2(safeSuggestions(colourFromWebCode(safePaletteCode(i))) == none,
                 qPrintable(safePaletteCode(i)));
    }
}

// The first proposal for a grey is the grey at its nearest level, or empty when the grey already
// is one. Level midpoints fall on halves such as 25.5, so no value ties: 25 goes to 0 while 26
// goes to 51.
void TestSafePalette::greysProposeTheirNearestLevel() {
    struct Range {
        int first, last, nearest;
    };
    const Range ranges[] = {{0, 25, 0},      {26, 76, 51},    {77, 127, 102},
                            {128, 178, 153}, {179, 229, 204}, {230, 255, 255}};
    for (const Range& r : ranges) {
        for (int v = r.first; v <= r.last; ++v) {
            const std::array<QString, 3> proposals = safeSuggestions(makeColor(v, v, v));
            const QString expected =
                v == r.nearest ? QString() : webCodeOf(makeColor(r.nearest, r.nearest, r.nearest));
            QVERIFY2(proposals[0] == expected, qPrintable(QStringLiteral("grey %1").arg(v)));
        }
    }
}

QTEST_APPLESS_MAIN(TestSafePalette)
#include "tst_safepalette.moc"
