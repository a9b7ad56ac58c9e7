/*
 * Checks integerFromText, which turns a line of text into an int or throws a StoreError that
 * quotes the text. acceptsIntegers lists the forms it takes: optional leading spaces, one sign,
 * then decimal digits or hexadecimal digits after '$', 'x', 'X' or '0x', up to the limits of int.
 * rejectsOtherTexts expects the same message form for every refusal. The last test checks that a
 * huge text is reported by its first 100 characters and an ellipsis.
 */
#include "store/integertext.h"
#include "store/storeerror.h"

#include <QTest>

#include <limits>

using namespace chromwick;

class TestIntegerText : public QObject {
    Q_OBJECT
private slots:
    void acceptsIntegers_data();
    void acceptsIntegers();
    void rejectsOtherTexts_data();
    void rejectsOtherTexts();
    void showsAtMostTheFirst100Characters_data();
    void showsAtMostTheFirst100Characters();
};

void TestIntegerText::acceptsIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // Both ends of int can be reached in decimal and in hexadecimal, the negative end only through
    // the sign: -$80000000 is accepted while $80000000 alone is refused.
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    const std::pair<const char*, int> rows[] = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-3", -3},
        {" -3", -3},
        {"   12", 12},
        {"007", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X1a", 26},
        {"$0", 0},
        {"-$10", -16},
        {"+0x10", 16},
        {" -x1", -1},
        {"2147483647", highest},
        {"-2147483648", lowest},
        {"$7FFFFFFF", highest},
        {"-$80000000", lowest},
    };
    for (const auto& [text, value] : rows)
        QTest::addRow("'%s'", text) << QString::fromLatin1(text) << value;
}

void TestIntegerText::acceptsIntegers() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(integerFromText(text), value);
}

void TestIntegerText::rejectsOtherTexts_data() {
    QTest::addColumn<QString>("text");

    // Trailing blanks and any tab are refused, even though leading spaces pass. The sign must come
    // before the prefix and right against it, so "$-10" and "- 1" fail. A prefix with no digits, a
    // fraction, an exponent, and values one past either end of int also fail.
    const char* const rows[] = {
        "",
        " ",
        "3 ",
        "3\t",
        "\t3",
        "+",
        "-",
        "$",
        "x",
        "0x",
        "-$",
        "--1",
        "+-1",
        "- 1",
        "$-10",
        "0x-1",
        "$ 1",
        "1.0",
        "1e3",
        "12a",
        "$G",
        "0b1",
        "x$1",
        "2147483648",
        "-2147483649",
        "$80000000",
        "$FFFFFFFF",
        "99999999999999999999",
    };
    for (const char* text : rows)
        QTest::addRow("'%s'", text) << QString::fromLatin1(text);
    // Only ASCII digits count; digits from other scripts are refused.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662");
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF11");
}

void TestIntegerText::rejectsOtherTexts() {
    QFETCH(QString, text);
    try {
        const int value = integerFromText(text);
        // Reaching this line means the text was accepted, and the message shows the value it was
        // read as.
        QFAIL(qPrintable(QStringLiteral("accepted as %1").arg(value)));
    } catch (const StoreError& error) {
        // The message quotes the text as given; all these rows are under 100 characters, so none
        // is cut.
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestIntegerText::showsAtMostTheFirst100Characters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // 99 nines and an 'x' make exactly 100 characters, invalid because of the final letter, so the
    // whole text is shown. One more character puts U+2026 after the first 100.
    const QString hundred = QString(99, u'9') + u'x';
    QTest::newRow("100 characters as they are") << hundred << hundred;
    QTest::newRow("101 characters cut") << hundred + u'1' << hundred + QChar(0x2026);
    QTest::newRow("10 MB of digits")
        << QString(10'000'000, u'7') << QString(100, u'7') + QChar(0x2026);
    // Leading zeros do not make a long text acceptable; the part shown is the first 100 zeros, not
    // the 'z' that makes it invalid.
    QTest::newRow("10 MB of zeros and a letter")
        << QString(10'000'000, u'0') + u'z' << QString(100, u'0') + QChar(0x2026);
    QTest::newRow("10 MB of blanks")
        << QString(10'000'000, u' ') << QString(100, u' ') + QChar(0x2026);
}

// A line of any length gives a short message, and quickly: the parse is linear.
void TestIntegerText::showsAtMostTheFirst100Characters() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    try {
        integerFromText(text);
        QFAIL("accepted");
    } catch (const StoreError& error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(shown));
        // what() gives the same message encoded as UTF-8, so a caller reading only what() sees the
        // same words.
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
    }
}

QTEST_GUILESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
