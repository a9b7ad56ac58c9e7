// The commands for scripts, run as real processes without any display: argv in, stdout, stderr
// and the exit code out; the files they write; names taken as data only.
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>

namespace {

QByteArray fixture(const QString& name) {
    return fileBytes(QFINDTESTDATA("../../store/data/" + name));
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void helpListsEveryCommand();
    void jsonOfCheck();
    void jsonOfContrast();
    void gradientWritesTheBitmap_data();
    void gradientWritesTheBitmap();
    void convertsBetweenFormats_data();
    void convertsBetweenFormats();
    void convertReportsMalformedFiles();
    void convertReadsOtherEncodings_data();
    void convertReadsOtherEncodings();
    void convertRefusesWhatItDropped_data();
    void convertRefusesWhatItDropped();
    void convertNeverWritesWhatItWouldNotRead();
    void convertOutOfMemorySaysSoInWords();
    void messagesCutEchoedInput_data();
    void messagesCutEchoedInput();
    void namesAreDataOnly();
};

void TestCli::commands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // exact; "~text": contains text

    const QString none;
    QTest::newRow("check a safe colour")
        << QStringList{"check", "FF0000"} << 0
        << "#FF0000\n  RGB: 255;0;0\n  Web-safe: yes\n  X11 name: Red\n  Nearest web-safe: none\n"
        << none;
    QTest::newRow("check with # and lower case")
        << QStringList{"check", "#1a2b3c"} << 0
        << "#1A2B3C\n  RGB: 26;43;60\n  Web-safe: no\n  X11 name: None\n"
           "  Nearest web-safe: #333333 #333366 #000033\n"
        << none;
    QTest::newRow("check a named colour's first row")
        << QStringList{"check", "ffa07a"} << 0
        << "#FFA07A\n  RGB: 255;160;122\n  Web-safe: no\n  X11 name: LightSalmon\n"
           "  Nearest web-safe: #FF9966 #FFCC99 #CC9966\n"
        << none;
    // As on the page: with a "#" anywhere the first character goes, and any six give a colour.
    QTest::newRow("check FF#0000") << QStringList{"check", "FF#0000"} << 0
                                   << "#F#0000\n  RGB: 227;0;0\n  Web-safe: no\n  X11 name: None\n"
                                      "  Nearest web-safe: #CC0000 #FF0000\n"
                                   << none;
    QTest::newRow("check two codes")
        << QStringList{"check", "FFFFFF", "000000"} << 0
        << "#FFFFFF\n  RGB: 255;255;255\n  Web-safe: yes\n  X11 name: White\n"
           "  Nearest web-safe: none\n\n"
           "#000000\n  RGB: 0;0;0\n  Web-safe: yes\n  X11 name: Black\n  Nearest web-safe: none\n"
        << none;
    QTest::newRow("check a short code") << QStringList{"check", "#FFF"} << 1 << none
                                        << "chromwick check: '#FFF' is not a colour code: RRGGBB "
                                           "or #RRGGBB expected\n";
    QTest::newRow("one bad code, no answers")
        << QStringList{"check", "FFFFFF", "ABCDEF1"} << 1 << none
        << "chromwick check: 'ABCDEF1' is not a colour code: RRGGBB or #RRGGBB expected\n";
    QTest::newRow("check without a code")
        << QStringList{"check"} << 2 << none
        << "chromwick check: no colour code given\nUsage: chromwick check CODE... [--json]\n";
    QTest::newRow("check with an unknown option")
        << QStringList{"check", "--bogus", "FFFFFF"} << 2 << none
        << "~chromwick check: unknown option '--bogus'\n";
    QTest::newRow("contrast black on white")
        << QStringList{"contrast", "000000", "#FFFFFF"} << 0
        << "#000000 on #FFFFFF: 21.00:1\nAA text (4.5:1): pass\nAA large text (3:1): pass\n"
           "AAA text (7:1): pass\nAAA large text (4.5:1): pass\nNon-text (3:1): pass\n"
           "APCA Lc 106.0 (dark on light)\nAPCA body text (Lc 75): pass\n"
           "APCA large text (Lc 45): pass\nAPCA non-text (Lc 30): pass\n"
           "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"
        << none;
    QTest::newRow("contrast just under 4.5")
        << QStringList{"contrast", "777777", "ffffff"} << 0
        << "#777777 on #FFFFFF: 4.47:1\nAA text (4.5:1): fail\nAA large text (3:1): pass\n"
           "AAA text (7:1): fail\nAAA large text (4.5:1): fail\nNon-text (3:1): pass\n"
           "APCA Lc 71.1 (dark on light)\nAPCA body text (Lc 75): fail\n"
           "APCA large text (Lc 45): pass\nAPCA non-text (Lc 30): pass\n"
           "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"
        << none;
    // Just under 4.5: it never reads as 4.50 above a failing level.
    QTest::newRow("contrast a hair under 4.5")
        << QStringList{"contrast", "898CB8", "3E2217"} << 0
        << "#898CB8 on #3E2217: 4.49:1\nAA text (4.5:1): fail\nAA large text (3:1): pass\n"
           "AAA text (7:1): fail\nAAA large text (4.5:1): fail\nNon-text (3:1): pass\n"
           "APCA Lc -38.4 (light on dark)\nAPCA body text (Lc 75): fail\n"
           "APCA large text (Lc 45): fail\nAPCA non-text (Lc 30): pass\n"
           "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"
        << none;
    QTest::newRow("contrast of equal colours")
        << QStringList{"contrast", "336699", "336699"} << 0
        << "#336699 on #336699: 1.00:1\nAA text (4.5:1): fail\nAA large text (3:1): fail\n"
           "AAA text (7:1): fail\nAAA large text (4.5:1): fail\nNon-text (3:1): fail\n"
           "APCA Lc 0.0\nAPCA body text (Lc 75): fail\n"
           "APCA large text (Lc 45): fail\nAPCA non-text (Lc 30): fail\n"
           "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"
        << none;
    QTest::newRow("contrast of one colour")
        << QStringList{"contrast", "000000"} << 2 << none << "~two colour codes expected";
    QTest::newRow("contrast of a bad code") << QStringList{"contrast", "000000", "12345"} << 1
                                            << none << "~'12345' is not a colour code";
    QTest::newRow("gradient without output")
        << QStringList{"gradient", "FF0000", "00FF00"} << 2 << none << "~no output file given";
    QTest::newRow("gradient of one colour") << QStringList{"gradient", "FF0000", "-o", "x.bmp"} << 2
                                            << none << "~two or three colour codes expected";
    QTest::newRow("gradient of four colours")
        << QStringList{"gradient", "1", "2", "3", "4", "-o", "x.bmp"} << 2 << none
        << "~two or three colour codes expected";
    QTest::newRow("gradient -o without a name") << QStringList{"gradient", "FF0000", "00FF00", "-o"}
                                                << 2 << none << "~option '-o' needs a value";
    QTest::newRow("gradient of a bad code")
        << QStringList{"gradient", "XYZ", "00FF00", "-o", "x.bmp"} << 1 << none
        << "~'XYZ' is not a colour code";
    QTest::newRow("gradient size 0")
        << QStringList{"gradient", "FF0000", "00FF00", "--size", "0x10", "-o", "x.bmp"} << 1 << none
        << "chromwick gradient: '0x10' is not a size: WIDTHxHEIGHT, each 1 to 2000\n";
    QTest::newRow("gradient size too large")
        << QStringList{"gradient", "FF0000", "00FF00", "--size=2001x5", "-o", "x.bmp"} << 1 << none
        << "~'2001x5' is not a size";
    QTest::newRow("gradient size of one number")
        << QStringList{"gradient", "FF0000", "00FF00", "--size", "10", "-o", "x.bmp"} << 1 << none
        << "~'10' is not a size";
    QTest::newRow("gradient offset 6")
        << QStringList{"gradient", "FF0000", "00FF00", "--offset", "6", "-o", "x.bmp"} << 1 << none
        << "chromwick gradient: '6' is not an offset: 1 to 5\n";
    QTest::newRow("gradient size holding a placeholder")
        << QStringList{"gradient", "FF0000", "00FF00", "--size", "%2", "-o", "x.bmp"} << 1 << none
        << "chromwick gradient: '%2' is not a size: WIDTHxHEIGHT, each 1 to 2000\n";
    QTest::newRow("gradient offset in words")
        << QStringList{"gradient", "FF0000", "00FF00", "--offset", "two", "-o", "x.bmp"} << 1
        << none << "~'two' is not an offset";
    QTest::newRow("convert without output") << QStringList{"convert", "a.colours"} << 2 << none
                                            << "~an input and an output file expected";
    QTest::newRow("convert an unknown format")
        << QStringList{"convert", "a.txt", "b.gpl"} << 2 << none
        << "~'a.txt': the format follows the extension: .colours, .gpl or .css";
    QTest::newRow("convert a missing file")
        << QStringList{"convert", "/nonexistent/in.colours", "out.gpl"} << 1 << none
        << "~/nonexistent/in.colours";
    QTest::newRow("one command's help")
        << QStringList{"contrast", "--help"} << 0
        << "Usage:\n  chromwick contrast FOREGROUND BACKGROUND [--json]\n"
           "      The WCAG 2.2 contrast ratio of two colours and the levels it meets: text AA "
           "4.5:1,\n      AA large 3:1, AAA 7:1, AAA large 4.5:1, non-text 3:1. Beside it APCA's "
           "lightness\n      contrast Lc (negative for light text on dark) and its levels: body "
           "text 75,\n      large text 45, non-text 30. APCA is a candidate method for WCAG 3, "
           "not a WCAG 2\n      requirement.\n"
        << none;
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Chromwick 3.0.0.0\n" << none;
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << none
                                     << "chromwick: unknown argument 'frobnicate'\n"
                                        "Try 'chromwick --help' for the options.\n";
}

void TestCli::commands() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const CliRun run = runChromwick(arguments, dir.path());
    QVERIFY2(run.finished, qPrintable(described(run)));
    QCOMPARE(QString::fromUtf8(run.out), out);
    if (err.startsWith('~'))
        QVERIFY2(QString::fromUtf8(run.err).contains(err.mid(1)), qPrintable(described(run)));
    else
        QCOMPARE(QString::fromUtf8(run.err), err);
    QCOMPARE(run.exitCode, exitCode);
    // Failed commands leave nothing behind.
    if (exitCode != 0)
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{});
}

void TestCli::helpListsEveryCommand() {
    const CliRun run = runChromwick({"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.startsWith("Usage: chromwick"), qPrintable(out));
    for (const char* synopsis :
         {"chromwick check CODE... [--json]", "chromwick contrast FOREGROUND BACKGROUND [--json]",
          "chromwick gradient C1 C2 [C3] [--size WxH] [--offset N] [--vertical] -o FILE.bmp",
          "chromwick convert IN OUT", "--version", "--help"})
        QVERIFY2(out.contains(synopsis), synopsis);
    QVERIFY(out.contains("exit code 0 done, 1 bad input, 2 wrong usage"));
}

void TestCli::jsonOfCheck() {
    const CliRun run = runChromwick({"check", "--json", "ff0000", "#1A2B3C"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY(run.out.endsWith("}]\n"));
    QJsonParseError error;
    const QJsonArray answers = QJsonDocument::fromJson(run.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(answers.size(), 2);
    const QJsonObject red = answers.at(0).toObject();
    QCOMPARE(red.value("input").toString(), QString("ff0000"));
    QCOMPARE(red.value("code").toString(), QString("#FF0000"));
    QCOMPARE(red.value("rgb").toString(), QString("255;0;0"));
    QCOMPARE(red.value("red").toInt(), 255);
    QCOMPARE(red.value("green").toInt(), 0);
    QCOMPARE(red.value("webSafe").toBool(), true);
    QCOMPARE(red.value("x11Name").toString(), QString("Red"));
    QCOMPARE(red.value("nearestWebSafe").toArray(), QJsonArray());
    const QJsonObject other = answers.at(1).toObject();
    QCOMPARE(other.value("webSafe").toBool(), false);
    QCOMPARE(other.value("x11Name").toString(), QString("None"));
    QCOMPARE(other.value("nearestWebSafe").toArray(),
             QJsonArray({"#333333", "#333366", "#000033"}));
}

void TestCli::jsonOfContrast() {
    const CliRun run = runChromwick({"contrast", "777777", "FFFFFF", "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(answer.value("foreground").toString(), QString("#777777"));
    QCOMPARE(answer.value("background").toString(), QString("#FFFFFF"));
    QVERIFY(qAbs(answer.value("ratio").toDouble() - 4.478089) < 1e-6);
    QCOMPARE(answer.value("ratioText").toString(), QString("4.47:1"));
    QCOMPARE(answer.value("aaText").toBool(), false);
    QCOMPARE(answer.value("aaLargeText").toBool(), true);
    QCOMPARE(answer.value("aaaText").toBool(), false);
    QCOMPARE(answer.value("aaaLargeText").toBool(), false);
    QCOMPARE(answer.value("nonText").toBool(), true);
}

void TestCli::gradientWritesTheBitmap_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("firstBand"); // a pixel of band 0, then one of the last band
    QTest::addColumn<QPoint>("lastBand");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("last");
    QTest::newRow("defaults: 100x100, offset 1, horizontal")
        << QStringList{"FF0000", "0000FF", "00FF00"} << QSize(100, 100) << QPoint(50, 0)
        << QPoint(50, 99) << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("offset 2 reaches the third colour")
        << QStringList{"FF0000", "0000FF", "00FF00", "--offset", "2", "--size", "30x40"}
        << QSize(30, 40) << QPoint(0, 0) << QPoint(29, 39) << QColor(Qt::red) << QColor(Qt::green);
    QTest::newRow("vertical, grey without a third colour")
        << QStringList{"--vertical", "ffffff", "#000000", "--offset=3", "--size=64x8"}
        << QSize(64, 8) << QPoint(0, 7) << QPoint(63, 0) << QColor(Qt::white)
        << QColor(128, 128, 128);
}

void TestCli::gradientWritesTheBitmap() {
    QFETCH(QStringList, arguments);
    QFETCH(QSize, size);
    QFETCH(QPoint, firstBand);
    QFETCH(QPoint, lastBand);
    QFETCH(QColor, first);
    QFETCH(QColor, last);
    QTemporaryDir dir;
    const CliRun run =
        runChromwick(QStringList{"gradient"} + arguments + QStringList{"-o", "g.bmp"}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    const QByteArray bytes = fileBytes(dir.filePath("g.bmp"));
    QVERIFY(bytes.startsWith("BM"));
    QImage image;
    QVERIFY(image.loadFromData(bytes, "BMP"));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(firstBand), first);
    QCOMPARE(image.pixelColor(lastBand), last);
}

void TestCli::convertsBetweenFormats_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("colours to gpl") << "three.colours"
                                    << "three.gpl";
    QTest::newRow("gpl to css") << "three.gpl"
                                << "three.css";
    QTest::newRow("css to colours") << "three.css"
                                    << "three.colours";
    QTest::newRow("gpl of another tool to colours") << "exported.gpl"
                                                    << "three.colours";
}

void TestCli::convertsBetweenFormats() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("in"));
    writeBytes(dir.filePath("in/" + from), fixture(from));
    const CliRun run = runChromwick({"convert", "in/" + from, to}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    QCOMPARE(run.out + run.err, QByteArray());
    if (from == "exported.gpl")
        QCOMPARE(fileBytes(dir.filePath(to)), QByteArray("FF0000\r\n008080\r\n111111\r\n"
                                                         "CCCCCC\r\nFFFFFF\r\n"));
    else
        QCOMPARE(fileBytes(dir.filePath(to)), fixture(to));
}

void TestCli::convertReportsMalformedFiles() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("bad.gpl"), fixture("bad-channel.gpl"));
    const CliRun run = runChromwick({"convert", "bad.gpl", "out.css"}, dir.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
             QString("chromwick convert: Cannot read file \"%1\". Line 5: \"12 abc 7\tBroken\" is "
                     "not a colour: red, green and blue from 0 to 255 expected.\n")
                 .arg(QDir(dir.path()).filePath("bad.gpl")));
    QVERIFY(!QFile::exists(dir.filePath("out.css")));
}

// Files as other editors save them: a byte-order mark, UTF-16 with and without one, UTF-32.
void TestCli::convertReadsOtherEncodings_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("colours with a UTF-8 mark") << "bom.colours"
                                               << "three.css";
    QTest::newRow("UTF-16 css") << "utf16.css"
                                << "three.gpl";
    QTest::newRow("UTF-16 colours without a mark") << "utf16le-nobom.colours"
                                                   << "three.css";
    QTest::newRow("UTF-32 gpl") << "utf32.gpl"
                                << "three.colours";
}

void TestCli::convertReadsOtherEncodings() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    writeBytes(dir.filePath(from), fixture(from));
    writeBytes(dir.filePath(to), "an older file\n");
    const CliRun run = runChromwick({"convert", from, to}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    QCOMPARE(fileBytes(dir.filePath(to)), fixture(to));
}

// No exit 0 after dropping colours: a NUL or text its encoding does not allow fails the run,
// naming the file and the line, and the output stays as it was.
void TestCli::convertRefusesWhatItDropped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("NUL in a colour list")
        << "nul.colours" << fixture("nul.colours")
        << "Line 3: This line holds a NUL byte (0): the file is damaged, or it is no text.";
    QTest::newRow("NUL in css") << "nul.css" << fixture("nul.css")
                                << "Line 3: This line holds a NUL byte (0): the file is damaged, "
                                   "or it is no text.";
    QTest::newRow("UTF-16 cut short") << "cut.css" << QByteArray("\xFF\xFE#\0f\0f\0f\0\n\0;", 13)
                                      << "Line 2: The file is UTF-16 (little-endian) and ends in "
                                         "the middle of a character.";
}

void TestCli::convertRefusesWhatItDropped() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    writeBytes(dir.filePath(name), bytes);
    writeBytes(dir.filePath("out.gpl"), "an older file\n");
    const CliRun run = runChromwick({"convert", name, "out.gpl"}, dir.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err), QString("chromwick convert: Cannot read file \"%1\". %2\n")
                                             .arg(QDir(dir.path()).filePath(name), reason));
    QCOMPARE(fileBytes(dir.filePath("out.gpl")), QByteArray("an older file\n"));
}

// 10 MB of empty lines are ten million entries, each a colour as in the window's list: as CSS
// they would be some 289 MB, more than the program reads back, so nothing is written; as a
// colour list they fit.
void TestCli::convertNeverWritesWhatItWouldNotRead() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("empty.colours"), QByteArray(10'000'000, '\n'));
    writeBytes(dir.filePath("out.css"), "an older file\n");
    const CliRun css = runChromwick({"convert", "empty.colours", "out.css"}, dir.path());
    QCOMPARE(css.exitCode, 1);
    QCOMPARE(QString::fromUtf8(css.err),
             QString("chromwick convert: Cannot write file \"%1\". It would be 275.5 MiB, more "
                     "than the 256 MiB the program reads back.\n")
                 .arg(QDir(dir.path()).filePath("out.css")));
    QCOMPARE(fileBytes(dir.filePath("out.css")), QByteArray("an older file\n"));
    const CliRun colours = runChromwick({"convert", "empty.colours", "out.colours"}, dir.path());
    QVERIFY2(colours.exitCode == 0, qPrintable(described(colours)));
    QCOMPARE(QFileInfo(dir.filePath("out.colours")).size(), 20'000'000);
}

// A run that cannot get the memory it needs says so in words (here its data is limited to
// 32 MiB while ten million entries need some 50).
void TestCli::convertOutOfMemorySaysSoInWords() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more memory than the limit allows");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer reserves more memory than the limit allows");
#endif
#endif
    QTemporaryDir dir;
    writeBytes(dir.filePath("empty.colours"), QByteArray(10'000'000, '\n'));
    const CliRun run = runChromwick({"convert", "empty.colours", "out.colours"}, dir.path(), [] {
        const rlimit data{32 * 1024 * 1024, 32 * 1024 * 1024};
        ::setrlimit(RLIMIT_DATA, &data);
    });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QString("chromwick convert: There is not enough memory for this: the program could "
                     "not get the memory it needs.\n"));
    QVERIFY(!QFile::exists(dir.filePath("out.colours")));
}

// However long the input, a message repeats its first 100 characters and "…".
void TestCli::messagesCutEchoedInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file"); // written as in.gpl when not empty
    QTest::addColumn<QString>("err");
    const QString cut = QString(100, u'A') + QChar(0x2026);
    QTest::newRow("a colour argument of 120 KB")
        << QStringList{"check", QString(120'000, u'A')} << QByteArray()
        << "chromwick check: '" + cut + "' is not a colour code: RRGGBB or #RRGGBB expected\n";
    QTest::newRow("an unknown option")
        << QStringList{"check", "--" + QString(120'000, u'A')} << QByteArray()
        << "~unknown option '--" + QString(98, u'A') + QChar(0x2026) + "'\n";
    QTest::newRow("an unknown argument")
        << QStringList{QString(120'000, u'A')} << QByteArray()
        << "chromwick: unknown argument '" + cut + "'\nTry 'chromwick --help' for the options.\n";
    QTest::newRow("a size")
        << QStringList{"gradient", "FF0000", "00FF00", "--size", QString(120'000, u'A'),
                       "-o",       "x.bmp"}
        << QByteArray()
        << "chromwick gradient: '" + cut + "' is not a size: WIDTHxHEIGHT, each 1 to 2000\n";
    QTest::newRow("a line of 5 MB") << QStringList{"convert", "in.gpl", "out.css"}
                                    << "GIMP Palette\n" + QByteArray(5'000'000, 'A') + "\n"
                                    << "~Line 2: \"" + cut +
                                           "\" is not a colour: red, green and blue from 0 to 255 "
                                           "expected.\n";
}

void TestCli::messagesCutEchoedInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(QString, err);
    QTemporaryDir dir;
    if (!file.isEmpty())
        writeBytes(dir.filePath("in.gpl"), file);
    const CliRun run = runChromwick(arguments, dir.path());
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.size() < 400, run.err.left(400).constData());
    if (err.startsWith('~'))
        QVERIFY2(QString::fromUtf8(run.err).contains(err.mid(1)), qPrintable(described(run)));
    else
        QCOMPARE(QString::fromUtf8(run.err), err);
}

// A name is only a name: no shell runs it, no resource prefix, no "~" or "$" expanded, and a
// name after "--" may start with "-".
void TestCli::namesAreDataOnly() {
    QTemporaryDir dir;
    const QStringList odd{":list.colours", "$(touch pwned).colours", "~.colours", "-dash.colours",
                          "a;b|c`d`.colours"};
    // Plain joins: Qt itself takes ":list.colours" for a resource path.
    auto inDir = [&dir](const QString& name) { return dir.path() + '/' + name; };
    for (const QString& name : odd)
        writeBytes(inDir(name), "FF0000\r\n");
    for (const QString& name : odd) {
        const QString out = name.left(name.size() - 8) + ".css";
        const CliRun run = runChromwick({"convert", "--", name, out}, dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(name + ": " + described(run)));
        QCOMPARE(fileBytes(inDir(out)), QByteArray(":root {\n  --colour-1: #FF0000;\n}\n"));
    }
    QVERIFY(!QFile::exists(inDir("pwned")));
    // ":/..." is a file in the folder ":", not one of the program's resources.
    QVERIFY(QDir().mkpath(inDir(":/icons")));
    writeBytes(inDir(":/icons/list.colours"), "336699\r\n");
    const CliRun resource = runChromwick({"convert", ":/icons/list.colours", "x.css"}, dir.path());
    QVERIFY2(resource.exitCode == 0, qPrintable(described(resource)));
    QCOMPARE(fileBytes(inDir("x.css")), QByteArray(":root {\n  --colour-1: #336699;\n}\n"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
