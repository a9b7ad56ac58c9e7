/*
 * Checks the 140-row named colour table and the lookups built on it. Row 0 is a "None"
 * placeholder. The other rows are checked against Qt's SVG colour keywords and against the
 * web-safe palette. LightSalmon must be the single repeated entry, at rows 5 and 16. Lookups by
 * code ignore case and return the first matching row, and the kind and drop-down helpers are
 * tested on the same kinds of code.
 */
#include "colour/namedcolours.h"
#include "colour/safepalette.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace chromwick;

class TestNamedColours : public QObject {
    Q_OBJECT
private slots:
    void onlyRowsFiveAndSixteenRepeat();
    void rows_data();
    void rows();
    void codesMatchTheStandardKeywords();
    void webSafeRows();
    void rowLookup_data();
    void rowLookup();
    void colourKind_data();
    void colourKind();
    void dropDownRowAfterCheck_data();
    void dropDownRowAfterCheck();
};

// Records each code and name against the row where it was last seen, so a repeat is listed with
// the earlier row. The only pair allowed is LightSalmon at rows 5 and 16. Rows outside 0 to 139
// give an empty name.
void TestNamedColours::onlyRowsFiveAndSixteenRepeat() {
    QCOMPARE(kNamedColourCount, 140);
    QHash<QString, int> codeRow, nameRow;
    QList<QPair<int, int>> repeatedCodes, repeatedNames;
    for (int row = 0; row < kNamedColourCount; ++row) {
        const QString code = namedColourCode(row);
        const QString name = namedColourName(row);
        QVERIFY(!code.isEmpty() && !name.isEmpty());
        if (codeRow.contains(code))
            repeatedCodes.append({codeRow[code], row});
        if (nameRow.contains(name))
            repeatedNames.append({nameRow[name], row});
        codeRow.insert(code, row);
        nameRow.insert(name, row);
    }
    const QList<QPair<int, int>> onlyLightSalmon = {{5, 16}};
    QCOMPARE(repeatedCodes, onlyLightSalmon);
    QCOMPARE(repeatedNames, onlyLightSalmon);
    QCOMPARE(namedColourName(-1), QString());
    QCOMPARE(namedColourName(kNamedColourCount), QString());
}

void TestNamedColours::rows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    // The placeholder row has "None" as both name and code, so it is not a hex code, which is why
    // the keyword check starts at row 1.
    QTest::newRow("placeholder") << 0 << "None"
                                 << "None";
    QTest::newRow("first red") << 1 << "IndianRed"
                               << "CD5C5C";
    QTest::newRow("LightSalmon in reds") << 5 << "LightSalmon"
                                         << "FFA07A";
    QTest::newRow("LightSalmon in oranges") << 16 << "LightSalmon"
                                            << "FFA07A";
    // Rows with two keywords carry both, the second in parentheses.
    QTest::newRow("fuchsia") << 38 << "Fuchsia (Magenta)"
                             << "FF00FF";
    QTest::newRow("aqua") << 72 << "Aqua (Cyan)"
                          << "00FFFF";
    QTest::newRow("first brown") << 96 << "Cornsilk"
                                 << "FFF8DC";
    // Both the grey and the gray spellings appear as names.
    QTest::newRow("light grey") << 131 << "LightGrey"
                                << "D3D3D3";
    QTest::newRow("dark gray") << 133 << "DarkGray"
                               << "A9A9A9";
    QTest::newRow("last") << 139 << "Black"
                          << "000000";
}

void TestNamedColours::rows() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(namedColourName(row), name);
    QCOMPARE(namedColourCode(row), code);
}

// Every named row carries the value that the SVG / CSS colour keyword of its name gives.
void TestNamedColours::codesMatchTheStandardKeywords() {
    // Splits a name such as "Fuchsia (Magenta)" into Fuchsia and Magenta so each keyword is
    // checked on its own.
    const QRegularExpression joinedName(QStringLiteral(R"(^(\w+) \((\w+)\)$)"));
    for (int row = 1; row < kNamedColourCount; ++row) {
        const QString code = namedColourCode(row);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")).match(code).hasMatch(),
                 qPrintable(code));
        QStringList keywords = {namedColourName(row)};
        if (const auto m = joinedName.match(keywords.first()); m.hasMatch())
            keywords = {m.captured(1), m.captured(2)};
        for (const QString& keyword : keywords) {
            const QColor standard(keyword);
            QVERIFY2(standard.isValid(), qPrintable(keyword));
            // QColor::name() gives "#rrggbb" in lower case, so the number sign is dropped and the
            // rest upper-cased to match the table's form.
            QCOMPARE(code, standard.name().mid(1).toUpper());
        }
    }
}

void TestNamedColours::webSafeRows() {
    QList<int> safeRows;
    for (int row = 0; row < kNamedColourCount; ++row) {
        if (isWebSafe(namedColourCode(row)))
            safeRows.append(row);
    }
    // Only eight named codes lie on the web-safe grid, among them Fuchsia at 38, Aqua at 72 and
    // Black at 139.
    QCOMPARE(safeRows, (QList<int>{7, 23, 38, 52, 72, 91, 113, 139}));
}

void TestNamedColours::rowLookup_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");

    // The code shared by rows 5 and 16 finds 5. Matching ignores case, and "None" finds the
    // placeholder. A number sign, a short code or empty text finds nothing and gives -1.
    QTest::newRow("repeated code finds first row") << "FFA07A" << 5;
    QTest::newRow("lower case") << "ffa07a" << 5;
    QTest::newRow("None") << "None" << 0;
    QTest::newRow("NONE") << "NONE" << 0;
    QTest::newRow("black") << "000000" << 139;
    QTest::newRow("no row") << "1A2B3C" << -1;
    QTest::newRow("number sign") << "#000000" << -1;
    QTest::newRow("part of a code") << "00000" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestNamedColours::rowLookup() {
    QFETCH(QString, text);
    QFETCH(int, row);
    QCOMPARE(namedColourRowOf(text), row);
}

void TestNamedColours::colourKind_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");

    // The kind is "safe" for a web-safe code and "x11" for a named row, joined with a slash when
    // both apply and empty when neither does. "None" counts as named through the placeholder row.
    QTest::newRow("white") << "FFFFFF"
                           << "safe/x11";
    QTest::newRow("safe only") << "FF6699"
                               << "safe";
    QTest::newRow("named only") << "CD5C5C"
                                << "x11";
    QTest::newRow("neither") << "1A2B3C"
                             << "";
    QTest::newRow("lower-case named") << "ffa07a"
                                      << "x11";
    QTest::newRow("lower-case both") << "ff0000"
                                     << "safe/x11";
    QTest::newRow("placeholder row") << "None"
                                     << "x11";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNamedColours::colourKind() {
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QCOMPARE(colourKindOf(code), kind);
}

void TestNamedColours::dropDownRowAfterCheck_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("syncFlag");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("row");

    // With a nonzero flag the row follows the code, falling back to 0 (None) when no row matches.
    // With flag 0 the current row is kept whatever the code.
    QTest::newRow("first of repeated") << "FFA07A" << 1 << 42 << 5;
    QTest::newRow("no row selects None") << "1A2B3C" << 1 << 42 << 0;
    QTest::newRow("black") << "000000" << 1 << 0 << 139;
    QTest::newRow("lower case") << "cd5c5c" << 1 << 0 << 1;
    QTest::newRow("flag 0 keeps row") << "000000" << 0 << 42 << 42;
    QTest::newRow("flag 0, no row, keeps row") << "1A2B3C" << 0 << 42 << 42;
}

void TestNamedColours::dropDownRowAfterCheck() {
    QFETCH(QString, code);
    QFETCH(int, syncFlag);
    QFETCH(int, currentRow);
    QFETCH(int, row);
    QCOMPARE(syncedNamedRow(code, syncFlag, currentRow), row);
}

QTEST_APPLESS_MAIN(TestNamedColours)
#include "tst_namedcolours.moc"
