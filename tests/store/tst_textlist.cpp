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
};

void TestTextList::keepsTextsAsGiven_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("web codes") << QStringList{"FF0000", "00ff00", "0000FF"};
    QTest::newRow("empty texts between") << QStringList{"", "a", "", "", "bc", ""};
    QTest::newRow("beyond Latin-1, lone surrogate")
        << QStringList{QString::fromUtf8("\u4e2d\U0001F600"), QString(QChar(0xD800)), "x"};
}

void TestTextList::keepsTextsAsGiven() {
    QFETCH(QStringList, texts);
    TextList list(texts);
    QCOMPARE(list.size(), texts.size());
    QCOMPARE(list.isEmpty(), texts.isEmpty());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QCOMPARE(list.at(i), QStringView(texts.at(i)));
        QCOMPARE(list.text(i), texts.at(i));
    }
    QCOMPARE(list.toStringList(), texts);

    TextList oneByOne;
    for (const QString& text : texts)
        oneByOne.append(text);
    QCOMPARE(oneByOne, list);
    oneByOne.clear();
    QVERIFY(oneByOne.isEmpty());
    QCOMPARE(oneByOne.toStringList(), QStringList{});
}

void TestTextList::appendsLatin1Bytes() {
    TextList list;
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
    list.append(TextList(second));
    QCOMPARE(list.toStringList(), first + second);

    TextList twice(first);
    twice.append(twice); // itself
    QCOMPARE(twice.toStringList(), first + first);
}

void TestTextList::removesFirstTexts_data() {
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("none") << qsizetype(0) << QStringList{"ab", "", "cde", "f"};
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
    QTest::newRow("from the middle to the end")
        << qsizetype(2) << qsizetype(-1) << QStringList{"", "d"};
    QTest::newRow("none") << qsizetype(1) << qsizetype(0) << QStringList{};
    QTest::newRow("past the end") << qsizetype(7) << qsizetype(2) << QStringList{};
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

QTEST_GUILESS_MAIN(TestTextList)
#include "tst_textlist.moc"
