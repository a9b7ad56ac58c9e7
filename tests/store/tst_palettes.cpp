// GIMP palettes and CSS colour lists: the writers against golden files, the readers on files
// as other tools write them, and malformed files with the line they fail at.
#include "store/csspalette.h"
#include "store/cssvaluecolours.h"
#include "store/gimppalette.h"
#include "store/palettesyntaxerror.h"

#include <QFile>
#include <QTest>

using namespace chromwick;

// Registers CssForm so it can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(chromwick::CssForm)

namespace {

// A missing fixture gives placeholder bytes that no expected value matches, so the test fails on
// its comparison instead of reading empty input.
QByteArray fixture(const QString& name) {
    QFile file(QFINDTESTDATA("data/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}

const QStringList kThree{"FF0000", "00FF00", "336699"};

// The reader of the fixture's format, giving plain strings.
QStringList readFixtureFormat(const QString& fixtureName, const QByteArray& bytes) {
    // Any name not ending in ".gpl" is read as CSS. That is why a caller with no fixture passes
    // ".gpl" to get the GIMP reader.
    return (fixtureName.endsWith(".gpl") ? readGimpPalette(bytes) : readCssPalette(bytes))
        .toStringList();
}

TextList texts(const QStringList& entries) {
    return TextList(entries);
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT
private slots:
    void writersMatchGoldenFiles();
    void goldenFilesReadBack_data();
    void goldenFilesReadBack();
    void readsOtherToolsFiles_data();
    void readsOtherToolsFiles();
    void writersTakeTheColourAnEntryShows_data();
    void writersTakeTheColourAnEntryShows();
    void emptyListsRoundTrip();
    void gimpNameStaysOnItsLine();
    void crLineEndsCount();
    void malformedFilesNameTheLine_data();
    void malformedFilesNameTheLine();
    void echoedInputIsCut();
    void leftOutColoursAreListed();
    void cssWritesEachForm_data();
    void cssWritesEachForm();
};

void TestPalettes::writersMatchGoldenFiles() {
    // Each writer must match its golden file, and its size function must give the same length
    // without the bytes being built.
    QCOMPARE(writeGimpPalette(texts(kThree), "three"), fixture("three.gpl"));
    QCOMPARE(gimpPaletteSize(texts(kThree), "three"), fixture("three.gpl").size());
    QCOMPARE(writeCssPalette(texts(kThree)), fixture("three.css"));
    QCOMPARE(cssPaletteSize(texts(kThree)), fixture("three.css").size());
}

void TestPalettes::goldenFilesReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("gpl") << "three.gpl";
    QTest::newRow("css") << "three.css";
}

void TestPalettes::goldenFilesReadBack() {
    QFETCH(QString, name);
    // Each golden file reads back as the list that made it.
    QCOMPARE(readFixtureFormat(name, fixture(name)), kThree);
}

void TestPalettes::readsOtherToolsFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    // Byte order mark, CR LF, "Columns: 4", comments, blank lines, aligned channels, names
    // with blanks and parentheses, a tab before the first channel, a line without a name.
    QTest::newRow("exported gpl") << "exported.gpl"
                                  << QStringList{"FF0000", "008080", "111111", "CCCCCC", "FFFFFF"};
    // Selectors (#main, #fed, #cafe), comments, strings and url(#shadow) are no colours;
    // #06c and #FFF are doubled.
    QTest::newRow("stylesheet") << "stylesheet.css"
                                << QStringList{"FF6600", "0066CC", "333333", "FFFFFF", "ABCDEF"};
    // As Windows editors save them: UTF-16 with a byte-order mark, or a UTF-8 mark; UTF-16
    // and UTF-32 without a mark, known by their NULs.
    QTest::newRow("UTF-16 css with its mark")
        << "utf16.css" << QStringList{"FF0000", "00FF00", "336699"};
    // Big-endian UTF-16 with no mark must be recognised from the bytes alone.
    QTest::newRow("UTF-16 BE css without a mark")
        << "utf16be-nobom.css" << QStringList{"FF0000", "00FF00", "336699"};
    // Every CSS form, each the opaque colour in sRGB (brought into it where it lies outside);
    // currentcolor and a colour built on var() are passed over, colours in a gradient count.
    QTest::newRow("every CSS form")
        << "every-form.css"
        << QStringList{"FF6600", "FF6600", "1A2B3C", "1A2B3C", "663399", "000000", "1A2B3C",
                       "1A2B3C", "1A2B3D", "00FFFF", "00FF00", "FF0000", "FF0000", "FF0000",
                       "FF0000", "FF0B0C", "7551B6", "FF0000", "0000FF"};
    // A lone '#' gives no colour and no error; the file's one colour is still read.
    QTest::newRow("a lone # in a declaration") << "lone-hash.css" << QStringList{"FFFFFF"};
    QTest::newRow("a string with an escaped quote") << "escaped-quote.css" << QStringList{"000000"};
    QTest::newRow("UTF-8 gpl with its mark") << "bom.gpl" << kThree;
    QTest::newRow("UTF-32 gpl with a name beyond ASCII") << "utf32.gpl" << kThree;
}

void TestPalettes::readsOtherToolsFiles() {
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    QCOMPARE(readFixtureFormat(name, fixture(name)), entries);
}

void TestPalettes::writersTakeTheColourAnEntryShows_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("gimpLine");
    QTest::addColumn<QString>("code");
    // GIMP channels are decimal, e.g. FF6699 gives 255 102 153, followed by a tab and '#' with the
    // code.
    QTest::newRow("lower case") << "ff6699"
                                << "255 102 153\t#FF6699"
                                << "FF6699";
    // Entries that are not six hexadecimal digits still give a colour, the one the entry shows,
    // and both writers use that colour's code. An empty entry gives black.
    QTest::newRow("not hexadecimal") << "GGGGGG"
                                     << "16 16 16\t#101010"
                                     << "101010";
    QTest::newRow("empty") << ""
                           << "0 0 0\t#000000"
                           << "000000";
    QTest::newRow("five characters") << "12345"
                                     << "18 52 32\t#123420"
                                     << "123420";
}

void TestPalettes::writersTakeTheColourAnEntryShows() {
    QFETCH(QString, entry);
    QFETCH(QString, gimpLine);
    QFETCH(QString, code);
    const QByteArray gimp = writeGimpPalette(texts({entry}), "x");
    // The entry's line must be the last in the GIMP file; on failure the whole file is printed.
    QVERIFY2(gimp.endsWith("\n" + gimpLine.toLatin1() + "\n"), gimp.constData());
    QCOMPARE(readGimpPalette(gimp).toStringList(), QStringList{code});
    const QByteArray css = writeCssPalette(texts({entry}));
    // A single entry gives exactly one custom property, --colour-1, inside ":root".
    QCOMPARE(css, ":root {\n  --colour-1: #" + code.toLatin1() + ";\n}\n");
    QCOMPARE(readCssPalette(css).toStringList(), QStringList{code});
}

void TestPalettes::emptyListsRoundTrip() {
    // An empty list still gets the three header lines, with "Columns: 1", and reads back empty.
    QCOMPARE(writeGimpPalette(TextList(), "empty"),
             QByteArray("GIMP Palette\nName: empty\nColumns: 1\n"));
    QVERIFY(readGimpPalette(writeGimpPalette(TextList(), "empty")).isEmpty());
    QCOMPARE(writeCssPalette(TextList()), QByteArray(":root {\n}\n"));
    QVERIFY(readCssPalette(writeCssPalette(TextList())).isEmpty());
    // An empty CSS input is not an error and gives no colours; an empty GIMP palette, by contrast,
    // is refused for lacking its header.
    QVERIFY(readCssPalette("").isEmpty());
}

void TestPalettes::gimpNameStaysOnItsLine() {
    // Control characters, DEL included, would break the line or hide in it.
    const QByteArray bytes = writeGimpPalette(texts({"FFFFFF"}), "two\nlines\r\tand a tab\x7F!");
    // Each control character, DEL included, becomes one space: the '\r' and '\t' side by side give
    // the two spaces in "lines  and".
    QCOMPARE(bytes.split('\n').at(1), QByteArray("Name: two lines  and a tab !"));
    // The altered name does not disturb reading. In the next check, "ü" must appear as the UTF-8
    // bytes C3 BC.
    QCOMPARE(readGimpPalette(bytes).toStringList(), QStringList{"FFFFFF"});
    // Names are UTF-8, as GIMP writes them.
    QVERIFY(writeGimpPalette(TextList(), "Farben für Grün").contains("f\xC3\xBCr Gr\xC3\xBCn"));
}

void TestPalettes::crLineEndsCount() {
    // A lone CR ends a line, and each channel becomes two hexadecimal digits, so "1 2 3" reads as
    // 010203.
    QCOMPARE(readGimpPalette("GIMP Palette\r1 2 3\r4 5 6").toStringList(),
             (QStringList{"010203", "040506"}));
    try {
        readCssPalette("a { color: #000; }\r\r/* open");
        QFAIL("no error");
    } catch (const PaletteSyntaxError& error) {
        QCOMPARE(error.line(), 3);
    }
}

void TestPalettes::malformedFilesNameTheLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no header") << "no-header.gpl" << 1
                               << "This is not a GIMP palette: the first line is not "
                                  "\"GIMP Palette\".";
    QTest::newRow("empty gpl") << "" << 1
                               << "This is not a GIMP palette: the first line is not "
                                  "\"GIMP Palette\".";
    QTest::newRow("letters for a channel")
        << "bad-channel.gpl" << 5
        << "\"12 abc 7\tBroken\" is not a colour: red, green and blue from 0 to 255 expected.";
    QTest::newRow("channel above 255")
        << "out-of-range.gpl" << 3
        << "\"1 2 256\tToo blue\" is not a colour: red, green and blue from 0 to 255 expected.";
    QTest::newRow("two channels")
        << "two-channels.gpl" << 4
        << "\"0 0\" is not a colour: red, green and blue from 0 to 255 expected.";
    QTest::newRow("letters after a channel's digits")
        << "channel-12a.gpl" << 3
        << "\"12a 0 0\" is not a colour: red, green and blue from 0 to 255 expected.";
    QTest::newRow("header in the plural") << "header-plural.gpl" << 1
                                          << "This is not a GIMP palette: the first line is not "
                                             "\"GIMP Palette\".";
    QTest::newRow("header with more words") << "header-v2.gpl" << 1
                                            << "This is not a GIMP palette: the first line is not "
                                               "\"GIMP Palette\".";
    QTest::newRow("NUL in a css") << "nul.css" << 3
                                  << "This line holds a NUL byte (0): the file is damaged, or it "
                                     "is no text.";
    QTest::newRow("five digits")
        << "five-digits.css" << 1
        << "\"#12345\" is not a colour: #RGB, #RGBA, #RRGGBB or #RRGGBBAA expected.";
    QTest::newRow("colour function that is no colour")
        << "bad-function.css" << 3
        << "\"rgb(1 2)\" is not a colour: rgb() takes three values and an alpha after \"/\"";
    QTest::newRow("comment not closed")
        << "unclosed-comment.css" << 2 << "This comment is never closed.";
    QTest::newRow("brace not closed") << "unclosed-brace.css" << 3 << "This \"{\" is never closed.";
    QTest::newRow("brace closing nothing")
        << "stray-brace.css" << 2 << "This \"}\" closes nothing.";
}

void TestPalettes::malformedFilesNameTheLine() {
    QFETCH(QString, name);
    QFETCH(int, line);
    QFETCH(QString, reason);
    // A row with no name feeds empty bytes to the GIMP reader, through the ".gpl" passed below.
    const QByteArray bytes = name.isEmpty() ? QByteArray() : fixture(name);
    try {
        const QStringList read = readFixtureFormat(name.isEmpty() ? ".gpl" : name, bytes);
        QFAIL(qPrintable("read without error: " + read.join(' ')));
    } catch (const PaletteSyntaxError& error) {
        // Line numbers count from 1. reason() holds only the explanation, without the file name
        // and "Line n" that palette file messages put in front.
        QCOMPARE(error.line(), line);
        QCOMPARE(error.reason(), reason);
    }
}

// However long the offending text, the message holds its first 100 characters and "…"; a
// GIMP palette's line is shown as the UTF-8 it is.
void TestPalettes::echoedInputIsCut() {
    try {
        // The line holds UTF-8 bytes, and the message shows them decoded, as "ü" rather than two
        // Latin-1 characters.
        readGimpPalette("GIMP Palette\n1 2\tGr\xC3\xBCn\n");
        QFAIL("read");
    } catch (const PaletteSyntaxError& error) {
        QCOMPARE(error.reason(), QString::fromUtf8("\"1 2\tGr\u00FCn\" is not a colour: red, green "
                                                   "and blue from 0 to 255 expected."));
    }
    // 100 nines followed by U+2026, the form any text longer than 100 characters takes in a
    // message.
    const QString cut = QString(100, u'9') + QChar(0x2026);
    try {
        readGimpPalette("GIMP Palette\n" + QByteArray(50'000, '9') + "\n");
        QFAIL("read");
    } catch (const PaletteSyntaxError& error) {
        QCOMPARE(error.reason(), "\"" + cut +
                                     "\" is not a colour: red, green and blue from 0 to 255 "
                                     "expected.");
    }
    try {
        // Here the '#' comes ahead of the cut text, which is the 100 characters after it.
        readCssPalette("a { color: #" + QByteArray(50'000, '9') + "; }");
        QFAIL("read");
    } catch (const PaletteSyntaxError& error) {
        QCOMPARE(error.reason(), "\"#" + cut +
                                     "\" is not a colour: #RGB, #RGBA, #RRGGBB or #RRGGBBAA "
                                     "expected.");
    }
}

// The colours whose code leaves out an alpha or the gamut, with their lines, for one message.
void TestPalettes::leftOutColoursAreListed() {
    LeftOutColours leftOut;
    // Passing a LeftOutColours makes the reader record each colour it took only in part. In
    // every-form.css, 8 colours lose an alpha or lie outside sRGB.
    readCssPalette(fixture("every-form.css"), &leftOut);
    QCOMPARE(leftOut.count(), 8);
    // Lines run in file order. Each gives the line number, the colour's text, what was left out
    // and the code kept.
    const QStringList lines = leftOut.lines().split(u'\n');
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QString("line 4: #f608: alpha 0.533 left out, #FF6600 kept"));
    QCOMPARE(lines.at(2), QString("line 8: transparent: alpha 0 left out, #000000 kept"));
    QCOMPARE(lines.at(7), QString("line 18: color(display-p3 1 0 0): outside sRGB: brought into it "
                                  "by gamut mapping, #FF0B0C kept"));
    // Past the first ones, the rest are counted.
    LeftOutColours many;
    // There are 25 declarations with an alpha. Since the list ends with "… and 5 more", 20 are
    // listed, so 21 lines hold 20 line breaks, and that count must equal kShown.
    readCssPalette(":root {" + QByteArray("--a: #0008;\n").repeated(25) + "}", &many);
    QCOMPARE(many.count(), 25);
    QVERIFY(many.lines().endsWith(QString::fromUtf8("\n… and 5 more")));
    QCOMPARE(many.lines().count(u'\n'), LeftOutColours::kShown);
}

void TestPalettes::cssWritesEachForm_data() {
    QTest::addColumn<CssForm>("form");
    QTest::addColumn<QByteArray>("first"); // the first property
    // Only the property's value changes with the form; it sits on the second line, after ":root
    // {".
    QTest::newRow("hex") << CssForm::Hex << QByteArray("  --colour-1: #FF0000;");
    QTest::newRow("rgb") << CssForm::Rgb << QByteArray("  --colour-1: rgb(255, 0, 0);");
    QTest::newRow("oklch") << CssForm::Oklch
                           << QByteArray("  --colour-1: oklch(0.62796 0.25768 29.23);");
    QTest::newRow("display-p3") << CssForm::DisplayP3
                                << QByteArray(
                                       "  --colour-1: color(display-p3 0.9175 0.2003 0.1386);");
}

// Each form reads back as the same codes, and the size worked out beforehand is the size made.
void TestPalettes::cssWritesEachForm() {
    QFETCH(CssForm, form);
    QFETCH(QByteArray, first);
    const QByteArray css = writeCssPalette(texts(kThree), form);
    QCOMPARE(css.split('\n').at(1), first);
    // The size worked out for each form must match the bytes made.
    QCOMPARE(cssPaletteSize(texts(kThree), form), css.size());
    QCOMPARE(readCssPalette(css).toStringList(), kThree);
}

QTEST_APPLESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
