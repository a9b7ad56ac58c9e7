// The text in a file's bytes, which every reader goes through first: byte-order marks,
// UTF-16 and UTF-32 with or without them, and NULs, which no text holds.
#include "store/lineerror.h"
#include "store/linetext.h"
#include "store/textencoding.h"

#include <QStringDecoder>
#include <QTest>

using namespace chromwick;

// Needed so TextEncoding can be a QTest data column.
Q_DECLARE_METATYPE(chromwick::TextEncoding)

namespace {

// WriteBom makes the encoder put the byte-order mark first, and Default writes none, so each
// encoding can be tested with and without its mark.
QByteArray encoded(const QString& text, QStringConverter::Encoding encoding, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                          : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// ASCII, a Latin-1 letter, a CJK character and an emoji outside the BMP (a surrogate pair in
// UTF-16), with an empty line. kLines is the expected split at CRLF, without the line ends.
const QString kText = QStringLiteral("FF0000\r\nGr\u00FCn \u4E2D \U0001F600\r\n\r\n336699");
const QStringList kLines{"FF0000", QStringLiteral("Gr\u00FCn \u4E2D \U0001F600"), "", "336699"};

} // namespace

class TestTextEncoding : public QObject {
    Q_OBJECT
private slots:
    void readsEveryEncoding_data();
    void readsEveryEncoding();
    void plainTextIsNotCopied();
    void refusesWhatIsNoText_data();
    void refusesWhatIsNoText();
    void utf8OfDecodedText();
};

void TestTextEncoding::readsEveryEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QStringList>("lines");

    using E = QStringConverter::Encoding;
    // Without a mark or NULs the bytes are 8-bit, and 0xE9 is expected as U+00E9.
    QTest::newRow("8-bit") << QByteArray("FF0000\r\n\xE9") << TextEncoding::EightBit
                           << QStringList{"FF0000", QString(QChar(0xE9))};
    // The first colour of a file saved "with BOM" is not another colour.
    QTest::newRow("UTF-8 with its mark, ASCII")
        << QByteArray("\xEF\xBB\xBF"
                      "FF0000\r\n00FF00")
        << TextEncoding::Utf8 << QStringList{"FF0000", "00FF00"};
    QTest::newRow("UTF-8 with its mark")
        << encoded(kText, E::Utf8, true) << TextEncoding::Utf8 << kLines;
    QTest::newRow("UTF-16 LE with its mark")
        << encoded(kText, E::Utf16LE, true) << TextEncoding::Utf16LE << kLines;
    QTest::newRow("UTF-16 BE with its mark")
        << encoded(kText, E::Utf16BE, true) << TextEncoding::Utf16BE << kLines;
    QTest::newRow("UTF-32 LE with its mark")
        << encoded(kText, E::Utf32LE, true) << TextEncoding::Utf32LE << kLines;
    QTest::newRow("UTF-32 BE with its mark")
        << encoded(kText, E::Utf32BE, true) << TextEncoding::Utf32BE << kLines;
    // Without a mark the NULs of the ASCII characters tell.
    QTest::newRow("UTF-16 LE without a mark")
        << encoded(kText, E::Utf16LE, false) << TextEncoding::Utf16LE << kLines;
    QTest::newRow("UTF-16 BE without a mark")
        << encoded(kText, E::Utf16BE, false) << TextEncoding::Utf16BE << kLines;
    QTest::newRow("UTF-32 LE without a mark")
        << encoded(kText, E::Utf32LE, false) << TextEncoding::Utf32LE << kLines;
    QTest::newRow("UTF-32 BE without a mark")
        << encoded(kText, E::Utf32BE, false) << TextEncoding::Utf32BE << kLines;
    // Two bytes with no mark: the NUL after 'A' is expected to make it UTF-16 little-endian.
    QTest::newRow("one UTF-16 character")
        << QByteArray("A\0", 2) << TextEncoding::Utf16LE << QStringList{"A"};
    // A lone FF FE mark selects UTF-16 LE and gives no lines at all.
    QTest::newRow("only a mark") << QByteArray("\xFF\xFE") << TextEncoding::Utf16LE
                                 << QStringList{};
}

void TestTextEncoding::readsEveryEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QStringList, lines);
    QCOMPARE(fileTextOf(bytes).encoding, encoding);
    QCOMPARE(readLineTexts(bytes).toStringList(), lines);
}

// The common case costs no copy of a file that may be 256 MiB.
void TestTextEncoding::plainTextIsNotCopied() {
    // Comparing data pointers shows fileTextOf hands back a view into the input.
    const QByteArray bytes("FF0000\r\n00FF00\r\n");
    QCOMPARE(fileTextOf(bytes).bytes.constData(), bytes.constData());
    const QByteArray marked("\xEF\xBB\xBF"
                            "FF0000");
    // With a UTF-8 mark the view starts 3 bytes in, just past EF BB BF.
    QCOMPARE(fileTextOf(marked).bytes.constData(), marked.constData() + 3);
}

void TestTextEncoding::refusesWhatIsNoText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QString nul =
        QStringLiteral("This line holds a NUL byte (0): the file is damaged, or it is no text.");
    // A block of zeros, the usual damage after a crash, in 8-bit text: no UTF-16 in it.
    QTest::newRow("NUL starting a line")
        << QByteArray("424242\n\0garbled\n434343\n", 23) << 2 << nul;
    QTest::newRow("NULs first") << QByteArray("\0\0\0\0a\r\nb\r\n", 10) << 1 << nul;
    QTest::newRow("a block of zeros")
        << QByteArray("a\r\nb\r\n") + QByteArray(64, '\0') << 3 << nul;
    QTest::newRow("NUL after a lone CR") << QByteArray("abc\rdef\r\0", 9) << 3 << nul;
    QTest::newRow("NUL after the mark") << QByteArray("\xEF\xBB\xBF\r\n\0", 6) << 2 << nul;
    QTest::newRow("NUL in UTF-16")
        << QByteArray("\xFF\xFE"
                      "a\0\n\0\0\0",
                      8)
        << 2
        << "This line holds a NUL character (the file is UTF-16 (little-endian)): the file is "
           "damaged, or it is no text.";
    // Seven bytes are the two-byte mark and five more, so the last character has only one of its
    // two bytes.
    QTest::newRow("UTF-16 cut short") << QByteArray("\xFE\xFF\0a\0\n\0", 7) << 2
                                      << "The file is UTF-16 (big-endian) and ends in the middle "
                                         "of a character.";
    // After 'a' and '\n' comes DC00, a low surrogate with no high one before it.
    QTest::newRow("UTF-16 lone low surrogate")
        << QByteArray("\xFF\xFE"
                      "a\0\n\0\x00\xDC",
                      8)
        << 2
        << "This line is not valid UTF-16 (little-endian): a surrogate stands without its pair.";
    // D800 is a high surrogate, and the file ends before its pair.
    QTest::newRow("UTF-16 high surrogate at the end")
        << QByteArray("\xFF\xFE\x00\xD8", 4) << 1
        << "This line is not valid UTF-16 (little-endian): a surrogate stands without its pair.";
    QTest::newRow("UTF-32 beyond Unicode")
        << QByteArray("\0\0\xFE\xFF\0\0\0a\0\x11\0\0", 12) << 1
        << "This line is not valid UTF-32 (big-endian): 0x110000 is no character.";
    QTest::newRow("UTF-8 mark, then Latin-1")
        << QByteArray("\xEF\xBB\xBF"
                      "a\r\nGr\xFCn")
        << 2 << "This line is not valid UTF-8, which the file's byte-order mark announces.";
}

void TestTextEncoding::refusesWhatIsNoText() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    try {
        const TextList lines = readLineTexts(bytes);
        // If nothing is thrown, the failure shows the lines that were read.
        QFAIL(qPrintable("read: " + lines.toStringList().join('|')));
    } catch (const LineError& error) {
        QCOMPARE(error.reason(), reason);
        QCOMPARE(error.line(), line);
    }
}

void TestTextEncoding::utf8OfDecodedText() {
    // utf8BytesOf gives the decoded text as UTF-8 without any mark, whatever the file's encoding.
    QCOMPARE(utf8BytesOf(fileTextOf(encoded(kText, QStringConverter::Utf16BE, true))),
             kText.toUtf8());
    // The UTF-8 mark is dropped and the rest is given as it stands.
    QCOMPARE(utf8BytesOf(fileTextOf("\xEF\xBB\xBF#fff")), QByteArray("#fff"));
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
