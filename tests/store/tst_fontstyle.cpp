/*
 * Checks the two-way mapping between a FontStyle's four flags and an integer code, and that codes
 * outside the known set read as the default style. Each row of codesBothWays_data holds a style,
 * its code and what reading that code gives, so one test function checks both directions.
 * unknownCodesReadRegular then feeds codes past the table and at both ends of int.
 */
#include "store/fontstyle.h"

#include <QTest>

#include <limits>

using namespace chromwick;

namespace chromwick {
// Lets QCOMPARE print a FontStyle as four letters in the order bold, italic, underline,
// strike-out, with '-' for each flag that is off, e.g. "B-U-" for bold underline; QTest finds it
// in the type's namespace.
char* toString(const FontStyle& style) {
    return QTest::toString(QStringLiteral("%1%2%3%4")
                               .arg(style.bold ? 'B' : '-')
                               .arg(style.italic ? 'I' : '-')
                               .arg(style.underline ? 'U' : '-')
                               .arg(style.strikeOut ? 'S' : '-'));
}
} // namespace chromwick

// Registers FontStyle so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(chromwick::FontStyle)

class TestFontStyle : public QObject {
    Q_OBJECT
private slots:
    void codesBothWays_data();
    void codesBothWays();
    void unknownCodesReadRegular_data();
    void unknownCodesReadRegular();
};

void TestFontStyle::codesBothWays_data() {
    QTest::addColumn<FontStyle>("style");
    QTest::addColumn<int>("code");
    QTest::addColumn<FontStyle>("readBack");

    // bold, italic, underline, strike-out
    const std::pair<FontStyle, int> rows[] = {
        {{false, false, false, false}, 0}, {{true, false, false, false}, 1},
        {{false, true, false, false}, 2},  {{true, true, false, false}, 3},
        {{false, false, true, false}, 4},  {{true, false, true, false}, 5},
        {{false, true, true, false}, 6},   {{true, true, true, false}, 7},
        {{true, true, true, true}, 8},     {{false, false, false, true}, 9},
        {{true, false, false, true}, 10},  {{false, true, false, true}, 11},
        {{true, true, false, true}, 12},   {{true, false, true, true}, 13},
        {{false, true, true, true}, 14},
    };
    // Codes 0 to 7 follow the bits bold 1, italic 2, underline 4, without strike-out. Codes 8 to
    // 14 carry strike-out in their own order: 8 is all four flags and 9 is strike-out alone. Each
    // of these rows reads back as the same style.
    for (const auto& [style, code] : rows)
        QTest::addRow("code %d", code) << style << code << style;
    // Underline with strike-out and nothing else has no code in the table, so it writes 0 and
    // reads back as the default style.
    QTest::newRow("underline with strike-out alone")
        << FontStyle{false, false, true, true} << 0 << FontStyle{};
}

void TestFontStyle::codesBothWays() {
    QFETCH(FontStyle, style);
    QFETCH(int, code);
    QFETCH(FontStyle, readBack);
    QCOMPARE(fontStyleCode(style), code);
    QCOMPARE(fontStyleFromCode(code), readBack);
}

void TestFontStyle::unknownCodesReadRegular_data() {
    QTest::addColumn<int>("code");
    // 15 is the first code past the table; 16, -1 and both ends of int must also give the default
    // style rather than any flags.
    for (int code : {15, 16, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        QTest::addRow("%d", code) << code;
}

void TestFontStyle::unknownCodesReadRegular() {
    QFETCH(int, code);
    QCOMPARE(fontStyleFromCode(code), FontStyle{});
}

QTEST_GUILESS_MAIN(TestFontStyle)
#include "tst_fontstyle.moc"
