/*
 * Tests TextList, a list of texts that is built from a QStringList or text by text, and read back
 * with at, text and toStringList. A list built either way must equal one built from the same
 * texts. The tests also cover appending Latin-1 bytes and whole lists, the list itself included,
 * and dropping texts from the front. Ranges are read with clamped counts, and reorderRange can
 * reorder or drop texts within a range. After each change the tests append another text and
 * compare against a list built afresh, so the list must stay usable after it is changed.
 */
#include "store/textlist.h"

#include <QTest>

using namespace chromwick;

class TestTextList : public QObject {
    Q_OBJECT
private slots:
    void keepsTextsAsGiven_data();
    void keepsTextsAsGiven();
    void appendsLatin1Bytes();
    void appendsAnotherList_data();
    void appendsAnotherList();
    void removesFirstTexts_data();
    void removesFirstTexts();
    void givesRanges_data();
    void givesRanges();
    void reordersARange_data();
    void reordersARange();
};

void TestTextList::keepsTextsAsGiven_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("web codes") << QStringList{"FF0000", "00ff00", "0000FF"};
    QTest::newRow("empty texts between") << QStringList{"", "a", "", "", "bc", ""};
    // A CJK character, an emoji and a lone high surrogate must be kept as given.
    QTest::newRow("beyond Latin-1, lone surrogate")
        << QStringList{QString::fromUtf8("\u4e2d\U0001F600"), QString(QChar(0xD800)), "x"};
}

void TestTextList::keepsTextsAsGiven() {
    QFETCH(QStringList, texts);
    TextList list(texts);
    QCOMPARE(list.size(), texts.size());
    QCOMPARE(list.isEmpty(), texts.isEmpty());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // at gives a QStringView into the list, text a QString copy; both must match.
        QCOMPARE(list.at(i), QStringView(texts.at(i)));
        QCOMPARE(list.text(i), texts.at(i));
    }
    QCOMPARE(list.toStringList(), texts);

    TextList oneByOne;
    for (const QString& text : texts)
        oneByOne.append(text);
    // Lists are compared by their texts, whether built from a QStringList or one text at a time.
    QCOMPARE(oneByOne, list);
    oneByOne.clear();
    QVERIFY(oneByOne.isEmpty());
    QCOMPARE(oneByOne.toStringList(), QStringList{});
}

void TestTextList::appendsLatin1Bytes() {
    TextList list;
    // Each byte is read as Latin-1, so 0xE9 becomes U+00E9; a zero length appends one empty text.
    list.appendLatin1("\xE9t\xE9", 3);
    list.appendLatin1("", 0);
    list.appendLatin1("ab\0cd", 5); // every byte counts, 0 too: the reader stops before it
    QCOMPARE(list.toStringList(), QStringList({QString::fromLatin1("\xE9t\xE9"), QString(),
                                               QString::fromLatin1("ab\0cd", 5)}));
}

void TestTextList::appendsAnotherList_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("to an empty list") << QStringList{} << QStringList{"a", "", "bcd"};
    QTest::newRow("an empty list") << QStringList{"a", "bc"} << QStringList{};
    QTest::newRow("both with texts") << QStringList{"a", "bc"} << QStringList{"", "def", "g"};
}

void TestTextList::appendsAnotherList() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    TextList list(first);
    // The texts of the other list follow the existing ones, in order.
    list.append(TextList(second));
    QCOMPARE(list.toStringList(), first + second);

    TextList twice(first);
    // Appending the list to itself must give each text twice, the original ones first.
    twice.append(twice); // itself
    QCOMPARE(twice.toStringList(), first + first);
}

void TestTextList::removesFirstTexts_data() {
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("none") << qsizetype(0) << QStringList{"ab", "", "cde", "f"};
    // A negative count removes nothing, and a count past the size removes all.
    QTest::newRow("negative: none") << qsizetype(-2) << QStringList{"ab", "", "cde", "f"};
    QTest::newRow("one") << qsizetype(1) << QStringList{"", "cde", "f"};
    QTest::newRow("two") << qsizetype(2) << QStringList{"cde", "f"};
    QTest::newRow("all") << qsizetype(4) << QStringList{};
    QTest::newRow("more than all") << qsizetype(9) << QStringList{};
}

void TestTextList::removesFirstTexts() {
    QFETCH(qsizetype, count);
    QFETCH(QStringList, left);
    TextList list(QStringList{"ab", "", "cde", "f"});
    list.removeFirst(count);
    QCOMPARE(list.toStringList(), left);
    QCOMPARE(list, TextList(left));
    list.append(u"gh"); // still whole after the removal
    QCOMPARE(list.toStringList(), left + QStringList{"gh"});
}

void TestTextList::givesRanges_data() {
    QTest::addColumn<qsizetype>("first");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("first three") << qsizetype(0) << qsizetype(3) << QStringList{"a", "b", ""};
    QTest::newRow("more than there are")
        << qsizetype(0) << qsizetype(10) << QStringList{"a", "b", "", "d"};
    // A count of -1 reads from first to the end.
    QTest::newRow("from the middle to the end")
        << qsizetype(2) << qsizetype(-1) << QStringList{"", "d"};
    QTest::newRow("none") << qsizetype(1) << qsizetype(0) << QStringList{};
    // A first past the end gives an empty list, not an error.
    QTest::newRow("past the end") << qsizetype(7) << qsizetype(2) << QStringList{};
    // The largest qsizetype count from index 3 still gives just "d".
    QTest::newRow("the largest count")
        << qsizetype(3) << std::numeric_limits<qsizetype>::max() << QStringList{"d"};
}

void TestTextList::givesRanges() {
    QFETCH(qsizetype, first);
    QFETCH(qsizetype, count);
    QFETCH(QStringList, texts);
    const TextList list(QStringList{"a", "b", "", "d"});
    QCOMPARE(list.toStringList(first, count), texts);
}

void TestTextList::reordersARange_data() {
    QTest::addColumn<qsizetype>("first");
    QTest::addColumn<qsizetype>("last");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<QStringList>("texts");
    // The list is {"ab", "", "cde", "f", "gh"}: texts of unequal lengths, one empty.
    QTest::newRow("nothing") << qsizetype(2) << qsizetype(2) << std::vector<int>{}
                             << QStringList{"ab", "", "cde", "f", "gh"};
    QTest::newRow("the same order")
        << qsizetype(0) << qsizetype(5) << std::vector<int>{0, 1, 2, 3, 4}
        << QStringList{"ab", "", "cde", "f", "gh"};
    // The range is first to last, last excluded, and order holds list indices, not offsets within
    // the range: with first 1 and last 4, order {3, 1, 2} moves "f" to index 1.
    QTest::newRow("one moved down") << qsizetype(0) << qsizetype(3) << std::vector<int>{1, 2, 0}
                                    << QStringList{"", "cde", "ab", "f", "gh"};
    QTest::newRow("one moved up, in the middle")
        << qsizetype(1) << qsizetype(4) << std::vector<int>{3, 1, 2}
        << QStringList{"ab", "f", "", "cde", "gh"};
    QTest::newRow("two swapped at the ends")
        << qsizetype(0) << qsizetype(5) << std::vector<int>{4, 1, 2, 3, 0}
        << QStringList{"gh", "", "cde", "f", "ab"};
    QTest::newRow("reversed tail") << qsizetype(2) << qsizetype(5) << std::vector<int>{4, 3, 2}
                                   << QStringList{"ab", "", "gh", "f", "cde"};
    // Indices missing from order are dropped: {2} keeps only "cde" from the range, and "f" and
    // "gh" close up after it.
    QTest::newRow("some removed, texts after the range")
        << qsizetype(0) << qsizetype(3) << std::vector<int>{2} << QStringList{"cde", "f", "gh"};
    // From range 1..5, only "gh" then "cde" remain, and "" and "f" are dropped.
    QTest::newRow("removed and reordered")
        << qsizetype(1) << qsizetype(5) << std::vector<int>{4, 2} << QStringList{"ab", "gh", "cde"};
    QTest::newRow("all removed") << qsizetype(0) << qsizetype(5) << std::vector<int>{}
                                 << QStringList{};
}

void TestTextList::reordersARange() {
    QFETCH(qsizetype, first);
    QFETCH(qsizetype, last);
    QFETCH(std::vector<int>, order);
    QFETCH(QStringList, texts);
    TextList list(QStringList{"ab", "", "cde", "f", "gh"});
    list.reorderRange(first, last, order);
    QCOMPARE(list.toStringList(), texts);
    QCOMPARE(list, TextList(texts)); // the same characters and ends as a list built afresh
    list.append(u"ij");              // still whole after the change
    QCOMPARE(list.toStringList(), texts + QStringList{"ij"});
}

// Runs the tests without a GUI application; the moc include is needed for the Q_OBJECT class
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestTextList)
#include "tst_textlist.moc"
