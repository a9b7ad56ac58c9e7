/*
 * Checks the line-text format. Reading takes bytes as Latin-1 and splits them into lines at CR LF,
 * a lone CR or a lone LF; writing puts each line as Latin-1 followed by CR LF. Writing goes three
 * ways: writeLineText into a new array, appendLineText onto existing bytes, and writeLineText
 * through a BlockWriter. The tests require all three to give the same bytes, and lineTextFileSize
 * must predict how many. readLineText and readLineTexts, which returns a TextList, must agree.
 */
#include "store/blockwriter.h"
#include "store/linetext.h"

#include <QTest>

using namespace chromwick;

class TestLineText : public QObject {
    Q_OBJECT
private slots:
    void readsLines_data();
    void readsLines();
    void writesLines_data();
    void writesLines();
    // Appending reuses the writing rows, since appended bytes must be exactly those writeLineText
    // makes.
    void appendsPackedLines_data() { writesLines_data(); }
    void appendsPackedLines();
    void writesInBlocksAsInOne();
    void aFirstLineLikeAMarkReadsBack_data();
    void aFirstLineLikeAMarkReadsBack();
};

void TestLineText::readsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    using B = QByteArray;
    // An empty array gives no lines, while a single line end gives one empty line.
    QTest::newRow("empty input gives no lines") << B() << QStringList{};
    QTest::newRow("CR LF") << B("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << B("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << B("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("mixed ends") << B("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    // LF followed by CR is not one pair: it ends one line and then an empty one.
    QTest::newRow("LF CR is two ends") << B("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("last line without end") << B("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty line between") << B("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    // The final end closes the last line without starting another, so only one empty line appears.
    QTest::newRow("two ends at the end") << B("a\r\nb\r\n\r\n") << QStringList{"a", "b", ""};
    QTest::newRow("only a line end") << B("\r\n") << QStringList{""};
    QTest::newRow("nothing trimmed") << B(" a \t\r\n\tB ") << QStringList{" a \t", "\tB "};
    // Each byte maps to the code point of the same value, so no byte is lost or refused.
    QTest::newRow("bytes 0x80-0xFF as Latin-1")
        << B("\x80\xE9\r\n\xFF") << QStringList{QString(QChar(0x80)) + QChar(0xE9), QChar(0xFF)};
}

void TestLineText::readsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(readLineText(bytes), lines);
    QCOMPARE(readLineTexts(bytes).toStringList(), lines);
}

void TestLineText::writesLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readsBack");

    QTest::newRow("empty list gives 0 bytes") << QStringList{} << QByteArray() << true;
    QTest::newRow("one empty line") << QStringList{""} << QByteArray("\r\n") << true;
    QTest::newRow("CR LF after every line")
        << QStringList{"336699", "", "FFFFFF"} << QByteArray("336699\r\n\r\nFFFFFF\r\n") << true;
    QTest::newRow("Latin-1 bytes")
        << QStringList{QString(QChar(0xE9)) + QChar(0xFF)} << QByteArray("\xE9\xFF\r\n") << true;
    // The program never writes a file it would refuse to read.
    QTest::newRow("a NUL as '?'") << QStringList{QString("a") + QChar(0) + "b"}
                                  << QByteArray("a?b\r\n") << false;
    // Neither this row nor the NUL row above round-trips. NUL and each character beyond Latin-1
    // are written as '?', and the emoji, two UTF-16 units, still gives a single '?'.
    QTest::newRow("beyond Latin-1 one '?' per character")
        << QStringList{QString::fromUtf8("a\u4e2d\U0001F600b")} << QByteArray("a??b\r\n") << false;
}

void TestLineText::writesLines() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readsBack);
    QCOMPARE(writeLineText(lines), bytes);
    // Rows whose characters were replaced cannot read back as they were, so the read-back check is
    // skipped for them.
    if (readsBack)
        QCOMPARE(readLineText(bytes), lines);
}

// Packed texts appended after bytes already there: the same lines in the same form.
void TestLineText::appendsPackedLines() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    // The "12" line is bytes already in the array; they must stay untouched, with the new lines
    // following them.
    QByteArray appended("12\r\n");
    appendLineText(appended, TextList(lines));
    QCOMPARE(appended, QByteArray("12\r\n") + bytes);
    QByteArray alone;
    appendLineText(alone, TextList(lines));
    QCOMPARE(alone, bytes);
}

// Written block by block, long lines and all, the bytes are those written in one piece; a
// surrogate pair on the edge of a block still gives one '?'.
void TestLineText::writesInBlocksAsInOne() {
    // The second line is piece - 1 'a's, the surrogate pair and piece 'b's, kBlockSize + 1 UTF-16
    // units in all; the last line is 3 * piece + 7 'c's. Both are longer than a block. The emoji
    // is the only character beyond Latin-1, hence exactly one '?'.
    const qsizetype piece = BlockWriter::kBlockSize / 2;
    QString straddling(piece - 1, u'a');
    straddling += QString::fromUtf8("\U0001F600") + QString(piece, u'b');
    const TextList lines(QStringList{"FF0000", straddling, "", QString(3 * piece + 7, u'c')});
    QByteArray whole;
    appendLineText(whole, lines);
    // The bytes the lambda writes through a BlockWriter, gathered by bytesOf, must equal those
    // appended in one call.
    QCOMPARE(bytesOf([&lines](BlockWriter& out) { writeLineText(lines, out); }), whole);
    QCOMPARE(whole.count('?'), 1);
}

// Latin-1 bytes that begin as a byte-order mark would read back as UTF-16 or lose their first
// characters: such a file is written as UTF-8 after a UTF-8 mark, by every writer alike.
void TestLineText::aFirstLineLikeAMarkReadsBack_data() {
    QTest::addColumn<QStringList>("lines");
    const auto latin1 = [](const char* text) { return QString::fromLatin1(text); };
    // Only the first line starts with bytes a reader would take for a mark; the later lines are
    // ordinary.
    QTest::newRow("UTF-16 big-endian mark") << QStringList{latin1("\xFE\xFF"), "FF0000"};
    QTest::newRow("UTF-16 little-endian mark") << QStringList{latin1("\xFF\xFE\xE9x"), ""};
    QTest::newRow("UTF-8 mark") << QStringList{latin1("\xEF\xBB\xBF"
                                                      "336699"),
                                               latin1("\xE9")};
}

void TestLineText::aFirstLineLikeAMarkReadsBack() {
    QFETCH(QStringList, lines);
    const QByteArray written = writeLineText(lines);
    // Written as UTF-8 behind a UTF-8 mark, the file reads back with the mark dropped and the
    // Latin-1 characters as they were.
    QVERIFY(written.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(readLineText(written), lines);
    const TextList packed(lines);
    QByteArray appended;
    appendLineText(appended, packed);
    QCOMPARE(appended, written);
    QCOMPARE(bytesOf([&packed](BlockWriter& out) { writeLineText(packed, out); }), written);
    // The size is worked out without writing. It counts the three mark bytes and the UTF-8 form,
    // which is longer than Latin-1 for characters above 0x7F.
    QCOMPARE(lineTextFileSize(packed), qint64(written.size()));
}

QTEST_GUILESS_MAIN(TestLineText)
#include "tst_linetext.moc"
