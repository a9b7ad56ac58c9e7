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

// Reads a stored fixture from the shared store's test data, located by QFINDTESTDATA relative to
// this test; convert cases copy these bytes into a temporary folder, and some also compare written
// output against the fixture of the same name.
QByteArray fixture(const QString& name) {
    return fileBytes(QFINDTESTDATA("../../store/data/" + name));
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data fills the table its namesake
// runs once per row. Every case starts the program as a separate process through runChromwick,
// mostly inside a fresh QTemporaryDir, so relative names and written files stay in that folder.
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
    void cssReadsStandardInput();
    void gradientWritesPngUnderAPngName();
    void convertWritesTheChosenCssForm();
    void convertReadsEveryCssForm();
};

// Each row gives the arguments and the exit code expected under the scheme the help prints: 0
// done, 1 bad input, 2 wrong usage.
void TestCli::commands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // exact; "^text": starts with text; "~text": contains it
    QTest::addColumn<QString>("err"); // exact; "~text": contains text

    const QString none;
    // The full answer for one colour: code, channels, the Web-safe lines, X11 name, then one line
    // per CSS form, nine in all. FF0000 gets "none" around it, matching the "Web-safe: yes" line
    // above it.
    QTest::newRow("check a safe colour")
        << QStringList{"check", "FF0000"} << 0
        << "#FF0000\n  RGB: 255;0;0\n  Web-safe: yes\n  X11 name: Red\n  Web-safe around: none\n"
           "  hex: #FF0000\n  rgb: rgb(255, 0, 0)\n  hsl: hsl(0 100% 50%)\n  hwb: hwb(0 0% 0%)\n"
           "  lab: lab(54.29 80.8 69.89)\n  lch: lch(54.29 106.84 40.86)\n"
           "  oklab: oklab(0.62796 0.22486 0.12585)\n  oklch: oklch(0.62796 0.25768 29.23)\n"
           "  display-p3: color(display-p3 0.9175 0.2003 0.1386)\n"
        << none;
    // Input is normalised: the leading # is optional and lower-case digits come back upper-case.
    // 1A2B3C answers "Web-safe: no", and three neighbouring codes are listed instead.
    QTest::newRow("check with # and lower case")
        << QStringList{"check", "#1a2b3c"} << 0
        << "^#1A2B3C\n  RGB: 26;43;60\n  Web-safe: no\n  X11 name: None\n"
           "  Web-safe around: #333333 #333366 #000033\n  hex: #1A2B3C\n  rgb: rgb(26, 43, 60)\n"
        << none;
    QTest::newRow("check a named colour's first row")
        << QStringList{"check", "ffa07a"} << 0
        << "^#FFA07A\n  RGB: 255;160;122\n  Web-safe: no\n  X11 name: LightSalmon\n"
           "  Web-safe around: #FF9966 #FFCC99 #CC9966\n"
        << none;
    // Three hex digits are each doubled, so fff reads as #FFFFFF.
    QTest::newRow("check a short hex word") << QStringList{"check", "fff"} << 0 << "^#FFFFFF\n"
                                            << none;
    // A colour beyond sRGB is still answered with exit 0, and the note stands before the channels.
    QTest::newRow("check oklch outside sRGB")
        << QStringList{"check", "oklch(62.8% 0.258 29.2)"} << 0
        << "^#FF0000\n  Note: outside sRGB: brought into it by gamut mapping\n  RGB: 255;0;0\n"
        << none;
    // The last two digits 80 are 128, and 128/255 = 0.50196 is said as 0.5; the code drops the
    // alpha, while the rgb form in the next row keeps it as rgba.
    QTest::newRow("check eight digits: the alpha is said")
        << QStringList{"check", "#1a2b3c80"} << 0
        << "^#1A2B3C\n  Note: alpha 0.5 left out\n  RGB: 26;43;60\n"
        << none;
    QTest::newRow("check alpha in every form")
        << QStringList{"check", "#1a2b3c80"} << 0 << "~  rgb: rgba(26, 43, 60, 0.5)\n"
        << none;
    QTest::newRow("check rebeccapurple") << QStringList{"check", "rebeccapurple"} << 0
                                         << "^#663399\n  RGB: 102;51;153\n  Web-safe: yes\n"
                                         << none;
    // display-p3 red lands on #FF0B0C in sRGB, while its own display-p3 line, in the next row,
    // repeats 1 0 0 unmapped.
    QTest::newRow("check display-p3 red")
        << QStringList{"check", "color(display-p3 1 0 0)"} << 0
        << "^#FF0B0C\n  Note: outside sRGB: brought into it by gamut mapping\n"
        << none;
    QTest::newRow("check display-p3 red's own forms")
        << QStringList{"check", "color(display-p3 1 0 0)"} << 0
        << "~  display-p3: color(display-p3 1 0 0)\n"
        << none;
    // The code colorjs.io's mix gives: 0.4586 0.3175 0.7121 in sRGB.
    QTest::newRow("check color-mix()") << QStringList{"check", "color-mix(in oklab, red 40%, blue)"}
                                       << 0 << "^#7551B6\n  RGB:" << none;
    // currentcolor and var() are valid CSS words that name no colour alone, so they fail with exit
    // 1 and a reason of their own rather than the unknown-name one.
    QTest::newRow("check currentcolor")
        << QStringList{"check", "currentcolor"} << 1 << none
        << "chromwick check: 'currentcolor' is not a colour: currentcolor is the colour of the "
           "element it stands on; alone it is no colour\n";
    // Not on the command line: a typo must not become a colour in a script.
    QTest::newRow("check a word that is neither CSS nor hex")
        << QStringList{"check", "zzzzzz"} << 1 << none
        << "chromwick check: 'zzzzzz' is not a colour: no colour has this name\n";
    // A # anywhere but first makes the word no colour.
    QTest::newRow("check FF#0000")
        << QStringList{"check", "FF#0000"} << 1 << none << "~'FF#0000' is not a colour";
    // Several colours are answered in order, each block parted from the next by one blank line;
    // the ~ row checks that seam.
    QTest::newRow("check two colours")
        << QStringList{"check", "FFFFFF", "000000"} << 0
        << "~  display-p3: color(display-p3 1 1 1)\n\n#000000\n  RGB: 0;0;0\n"
        << none;
    // One bad colour sets exit 1 without stopping the rest: the good ones are still answered on
    // stdout, and each bad one gets its own stderr line, in argument order. ABCDEF1 has seven
    // digits, so it is not read as hex and fails as a name.
    QTest::newRow("bad colours named, good ones answered")
        << QStringList{"check", "FFFFFF", "ABCDEF1", "zzzzzz", "000000"} << 1
        << "~  display-p3: color(display-p3 1 1 1)\n\n#000000\n  RGB: 0;0;0\n"
        << "chromwick check: 'ABCDEF1' is not a colour: no colour has this name\n"
           "chromwick check: 'zzzzzz' is not a colour: no colour has this name\n";
    // A 300-character argument is echoed as its first 100 characters followed by U+2026.
    QTest::newRow("a long bad colour is cut")
        << QStringList{"check", QString(300, 'z')} << 1 << none
        << "chromwick check: '" + QString(100, 'z') + QChar(0x2026) +
               "' is not a colour: no colour has this name\n";
    // A missing colour is wrong usage, exit 2, and the usage line follows the message.
    QTest::newRow("check without a colour")
        << QStringList{"check"} << 2 << none
        << "chromwick check: no colour given\nUsage: chromwick check COLOUR... [--json]\n";
    QTest::newRow("check with an unknown option")
        << QStringList{"check", "--bogus", "FFFFFF"} << 2 << none
        << "~chromwick check: unknown option '--bogus'\n";
    // -h is the same as --help and exits 0, printing to stdout.
    QTest::newRow("check -h is help")
        << QStringList{"check", "-h"} << 0 << "^Usage:\n  chromwick check COLOUR... [--json]\n"
        << none;
    // After "--" every word is a colour, so --help is tried as one and fails with exit 1 rather
    // than printing help.
    QTest::newRow("--help after -- is a colour")
        << QStringList{"check", "--", "--help"} << 1 << none << "~'--help' is not a colour";
    // --to sets one form for every colour; an alpha below 1 follows a slash, as / 0.5.
    QTest::newRow("css to oklch")
        << QStringList{"css", "--to", "oklch", "red", "#1a2b3c80"} << 0
        << "oklch(0.62796 0.25768 29.23)\noklch(0.28261 0.03883 249.34 / 0.5)\n"
        << none;
    // The value may follow "=", and the form name is read in any case. The gamut note goes to
    // stderr so stdout holds only codes, and the exit code stays 0.
    QTest::newRow("css to hex says the gamut mapping")
        << QStringList{"css", "--to=HEX", "color(display-p3 1 0 0)"} << 0 << "#FF0B0C\n"
        << "chromwick css: 'color(display-p3 1 0 0)': outside sRGB: brought into it by gamut "
           "mapping\n";
    // With a form that can hold the colour, no mapping happens and no note is written.
    QTest::newRow("css to display-p3 keeps the wide colour")
        << QStringList{"css", "--to", "display-p3", "color(display-p3 1 0 0)"} << 0
        << "color(display-p3 1 0 0)\n"
        << none;
    // The bad var() is named on stderr, the good colour is still written, and the run ends with 1.
    // For hsl(120 100% 25%), green is 2 × 0.25 = 0.5 of 255, and 127.5 becomes 128.
    QTest::newRow("css names the bad, writes the good")
        << QStringList{"css", "--to", "rgb", "var(--x)", "hsl(120 100% 25%)"} << 1
        << "rgb(0, 128, 0)\n"
        << "chromwick css: 'var(--x)' is not a colour: var() takes its value from the page it "
           "stands in; alone it is no colour\n";
    // A missing --to is usage exit 2, and the message lists the forms.
    QTest::newRow("css without a form")
        << QStringList{"css", "red"} << 2 << none << "~no form given (--to hex|rgb|hsl";
    QTest::newRow("css to an unknown form")
        << QStringList{"css", "--to", "cmyk", "red"} << 2 << none
        << "~'cmyk' is no CSS form: hex, rgb, hsl, hwb, lab, lch, oklab, oklch, display-p3";
    // The WCAG ratio is (L1 + 0.05) / (L2 + 0.05) of relative luminances: black on white gives (1
    // + 0.05) / (0 + 0.05) = 21. APCA Lc follows, with its polarity in parentheses.
    QTest::newRow("contrast black on white")
        << QStringList{"contrast", "000000", "#FFFFFF"} << 0
        << "#000000 on #FFFFFF: 21.00:1\nAA text (4.5:1): pass\nAA large text (3:1): pass\n"
           "AAA text (7:1): pass\nAAA large text (4.5:1): pass\nNon-text (3:1): pass\n"
           "APCA Lc 106.0 (dark on light)\nAPCA body text (Lc 75): pass\n"
           "APCA large text (Lc 45): pass\nAPCA non-text (Lc 30): pass\n"
           "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"
        << none;
    // 777777 on white is 4.478…, written 4.47 rather than the rounded 4.48, so a ratio below a
    // level never reads as reaching it; AA text at 4.5 fails.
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
    // Equal colours give 1.00:1 and Lc 0.0; at 0 no polarity is written.
    QTest::newRow("contrast of equal colours")
        << QStringList{"contrast", "336699", "336699"} << 0
        << "#336699 on #336699: 1.00:1\nAA text (4.5:1): fail\nAA large text (3:1): fail\n"
           "AAA text (7:1): fail\nAAA large text (4.5:1): fail\nNon-text (3:1): fail\n"
           "APCA Lc 0.0\nAPCA body text (Lc 75): fail\n"
           "APCA large text (Lc 45): fail\nAPCA non-text (Lc 30): fail\n"
           "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"
        << none;
    // Exactly two colours are taken; one is usage exit 2.
    QTest::newRow("contrast of one colour")
        << QStringList{"contrast", "000000"} << 2 << none << "~two colours expected";
    QTest::newRow("contrast of three colours")
        << QStringList{"contrast", "000000", "ffffff", "808080"} << 2 << none
        << "~two colours expected";
    // 12345 has five digits, neither three nor six, and is no name.
    QTest::newRow("contrast of a bad code")
        << QStringList{"contrast", "000000", "12345"} << 1 << none << "~'12345' is not a colour: ";
    // contrast reads CSS forms too. The alpha is dropped with a note on stderr, and the ratio is
    // of the opaque colours, so it stays 21.00.
    QTest::newRow("contrast of CSS colours, alpha said")
        << QStringList{"contrast", "black", "rgb(255 255 255 / 50%)"} << 0
        << "^#000000 on #FFFFFF: 21.00:1\n"
        << "chromwick contrast: 'rgb(255 255 255 / 50%)': alpha 0.5 left out\n";
    // gradient needs somewhere to go: -o or --css.
    QTest::newRow("gradient without output")
        << QStringList{"gradient", "FF0000", "00FF00"} << 2 << none << "~no output file given";
    // Fewer than two or more than three colours are usage exit 2, before any file is written.
    QTest::newRow("gradient of one colour") << QStringList{"gradient", "FF0000", "-o", "x.bmp"} << 2
                                            << none << "~two or three colours expected";
    QTest::newRow("gradient of four colours")
        << QStringList{"gradient", "1", "2", "3", "4", "-o", "x.bmp"} << 2 << none
        << "~two or three colours expected";
    // Over the default 100-pixel length each stop lies at a pixel centre: 0.5/100 = 0.5% and
    // 99.5/100 = 99.5%.
    QTest::newRow("gradient as CSS") << QStringList{"gradient", "red", "blue", "--css"} << 0
                                     << "linear-gradient(to bottom, #FF0000 0.5%, #0000FF 99.5%)\n"
                                     << none;
    // --vertical turns the direction to the right, so the width of 40 is the length: pixel centres
    // 0.5, 20.5 and 39.5 of 40 give 1.25%, 51.25% and 98.75%. --oklab adds "in oklab" to the
    // direction.
    QTest::newRow("gradient as CSS in oklab, to the right, two segments")
        << QStringList{"gradient",   "red",      "white", "blue",   "--css", "--oklab",
                       "--vertical", "--offset", "2",     "--size", "40x10"}
        << 0
        << "linear-gradient(to right in oklab, #FF0000 1.25%, #FFFFFF 51.25%, #0000FF 98.75%)\n"
        << none;
    // With only two pixels along the strip each colour fills a band, written as a hard stop pair:
    // 0% 50%, then 50% 100%.
    QTest::newRow("gradient as CSS of a short strip: one stop pair a band")
        << QStringList{"gradient", "black", "white", "--css", "--size", "10x2"} << 0
        << "linear-gradient(to bottom, #000000 0% 50%, #FFFFFF 50% 100%)\n"
        << none;
    // -o and --css exclude each other, exit 2.
    QTest::newRow("gradient to a file and as CSS")
        << QStringList{"gradient", "red", "blue", "--css", "-o", "x.bmp"} << 2 << none
        << "~either an output file (-o) or --css, not both";
    // --oklab changes only the CSS text, so it is refused with a file output.
    QTest::newRow("gradient --oklab without --css")
        << QStringList{"gradient", "red", "blue", "--oklab", "-o", "x.bmp"} << 2 << none
        << "~--oklab goes with --css";
    // An offset takes digits only: a leading + is refused, and that is bad input, exit 1, not
    // usage.
    QTest::newRow("gradient offset with a plus")
        << QStringList{"gradient", "FF0000", "00FF00", "--offset", "+2", "-o", "x.bmp"} << 1 << none
        << "chromwick gradient: '+2' is not an offset: 1 to 5\n";
    // A trailing -o with nothing after it is usage exit 2.
    QTest::newRow("gradient -o without a name") << QStringList{"gradient", "FF0000", "00FF00", "-o"}
                                                << 2 << none << "~option '-o' needs a value";
    QTest::newRow("gradient of a bad code")
        << QStringList{"gradient", "XYZ", "00FF00", "-o", "x.bmp"} << 1 << none
        << "~'XYZ' is not a colour: ";
    // Each side of a size must lie in 1 to 2000: 0 fails here, 2001 in the next row, and a lone
    // number without x after that.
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
    // %2 is echoed as given, not filled in as a placeholder of the message text.
    QTest::newRow("gradient size holding a placeholder")
        << QStringList{"gradient", "FF0000", "00FF00", "--size", "%2", "-o", "x.bmp"} << 1 << none
        << "chromwick gradient: '%2' is not a size: WIDTHxHEIGHT, each 1 to 2000\n";
    QTest::newRow("gradient offset in words")
        << QStringList{"gradient", "FF0000", "00FF00", "--offset", "two", "-o", "x.bmp"} << 1
        << none << "~'two' is not an offset";
    // convert takes exactly an input and an output.
    QTest::newRow("convert without output") << QStringList{"convert", "a.colours"} << 2 << none
                                            << "~an input and an output file expected";
    // The format is chosen only by the extension, so .txt is usage exit 2.
    QTest::newRow("convert an unknown format")
        << QStringList{"convert", "a.txt", "b.gpl"} << 2 << none
        << "~'a.txt': the format follows the extension: .colours, .gpl or .css";
    // --to goes only with a .css output, exit 2 otherwise.
    QTest::newRow("convert --to for another format")
        << QStringList{"convert", "a.colours", "b.gpl", "--to", "oklch"} << 2 << none
        << "~--to is for a .css output";
    QTest::newRow("convert --to an unknown form")
        << QStringList{"convert", "a.colours", "b.css", "--to", "cmyk"} << 2 << none
        << "~'cmyk' is no CSS form";
    // A missing input fails with exit 1, and stderr names its path.
    QTest::newRow("convert a missing file")
        << QStringList{"convert", "/nonexistent/in.colours", "out.gpl"} << 1 << none
        << "~/nonexistent/in.colours";
    // One command's help exits 0 and prints only that command's usage and text, wrapped, on
    // stdout.
    QTest::newRow("one command's help")
        << QStringList{"contrast", "--help"} << 0
        << "Usage:\n  chromwick contrast FOREGROUND BACKGROUND [--json]\n"
           "      The WCAG 2.2 contrast ratio of two colours and the levels it meets: text AA "
           "4.5:1,\n      AA large 3:1, AAA 7:1, AAA large 4.5:1, non-text 3:1. Beside it APCA's "
           "lightness\n      contrast Lc (negative for light text on dark) and its levels: body "
           "text 75,\n      large text 45, non-text 30. APCA is a candidate method for WCAG 3, "
           "not a WCAG 2\n      requirement.\n"
        << none;
    // --version prints one line and exits 0.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Chromwick 3.0.0.0\n" << none;
    // Anything that is no command is usage exit 2, with a pointer to --help.
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << none
                                     << "chromwick: unknown argument 'frobnicate'\n"
                                        "Try 'chromwick --help' for the options.\n";
}

// Runs one row in a fresh folder used as the working directory. run.finished is checked first, so
// a run that never ended fails with described(run) rather than on its empty output.
void TestCli::commands() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const CliRun run = runChromwick(arguments, dir.path());
    QVERIFY2(run.finished, qPrintable(described(run)));
    // ^ compares a prefix and ~ a substring; mid(1) drops the marker before comparing.
    if (out.startsWith('^'))
        QVERIFY2(QString::fromUtf8(run.out).startsWith(out.mid(1)), qPrintable(described(run)));
    else if (out.startsWith('~'))
        QVERIFY2(QString::fromUtf8(run.out).contains(out.mid(1)), qPrintable(described(run)));
    else
        QCOMPARE(QString::fromUtf8(run.out), out);
    // err knows only ~ and exact comparison, with no ^ form.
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

// Runs without a folder: the global help must list every synopsis word for word, and the legend of
// exit codes, with nothing on stderr.
void TestCli::helpListsEveryCommand() {
    const CliRun run = runChromwick({"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.startsWith("Usage: chromwick"), qPrintable(out));
    for (const char* synopsis :
         {"chromwick check COLOUR... [--json]", "chromwick css --to FORM [COLOUR...]",
          "chromwick contrast FOREGROUND BACKGROUND [--json]",
          "chromwick gradient C1 C2 [C3] [--size WxH] [--offset N] [--vertical] (-o FILE | --css "
          "[--oklab])",
          "chromwick convert IN OUT [--to FORM]", "--version", "--help"})
        QVERIFY2(out.contains(synopsis), synopsis);
    QVERIFY(out.contains("exit code 0 done, 1 bad input, 2 wrong usage"));
}

// --json in first place shows the option may stand before the colours.
void TestCli::jsonOfCheck() {
    const CliRun run =
        runChromwick({"check", "--json", "ff0000", "#1A2B3C80", "color(display-p3 1 0 0)"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    // The answer is one JSON array, with a newline after it.
    QVERIFY(run.out.endsWith("}]\n"));
    QJsonParseError error;
    // On a parse failure .array() gives an empty array; the error check right after reports that
    // case.
    const QJsonArray answers = QJsonDocument::fromJson(run.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(answers.size(), 3);
    const QJsonObject red = answers.at(0).toObject();
    // "input" keeps the argument as typed, and "code" holds the normalised hex.
    QCOMPARE(red.value("input").toString(), QString("ff0000"));
    QCOMPARE(red.value("code").toString(), QString("#FF0000"));
    QCOMPARE(red.value("rgb").toString(), QString("255;0;0"));
    QCOMPARE(red.value("red").toInt(), 255);
    QCOMPARE(red.value("green").toInt(), 0);
    QCOMPARE(red.value("blue").toInt(), 0);
    // alpha is a number from 0 to 1, and an opaque colour gives 1.0.
    QCOMPARE(red.value("alpha").toDouble(), 1.0);
    QCOMPARE(red.value("gamutMapped").toBool(), false);
    QCOMPARE(red.value("webSafe").toBool(), true);
    QCOMPARE(red.value("x11Name").toString(), QString("Red"));
    QCOMPARE(red.value("webSafeAround").toArray(), QJsonArray());
    QCOMPARE(red.value("css").toObject().value("oklch").toString(),
             QString("oklch(0.62796 0.25768 29.23)"));
    // css holds one entry per form, nine as in the text answer.
    QCOMPARE(red.value("css").toObject().size(), 9);
    const QJsonObject other = answers.at(1).toObject();
    QCOMPARE(other.value("blue").toInt(), 60);
    // The 80 digits give alpha 128/255 at full precision, not the 0.5 the text prints.
    QCOMPARE(other.value("alpha").toDouble(), 128 / 255.0);
    QCOMPARE(other.value("webSafe").toBool(), false);
    QCOMPARE(other.value("x11Name").toString(), QString("None"));
    QCOMPARE(other.value("webSafeAround").toArray(), QJsonArray({"#333333", "#333366", "#000033"}));
    // The hex form keeps the alpha as two more digits, while "code" drops it.
    QCOMPARE(other.value("css").toObject().value("hex").toString(), QString("#1A2B3C80"));
    const QJsonObject wide = answers.at(2).toObject();
    QCOMPARE(wide.value("code").toString(), QString("#FF0B0C"));
    QCOMPARE(wide.value("gamutMapped").toBool(), true);
}

// ratio keeps full precision while ratioText is cut to two places: 4.478089 reads 4.47, and AA
// text fails.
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

// Each row gives the arguments after "gradient", the image size, one pixel in the first band and
// one in the last, and their colours. A horizontal strip runs top to bottom, so its bands are
// rows; with --vertical they are columns, and only x tells the bands apart.
void TestCli::gradientWritesTheBitmap_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("firstBand"); // a pixel of band 0, then one of the last band
    QTest::addColumn<QPoint>("lastBand");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("last");
    // With the defaults, the last band shows the second colour, blue, and the third colour, green,
    // is not reached.
    QTest::newRow("defaults: 100x100, offset 1, horizontal")
        << QStringList{"FF0000", "0000FF", "00FF00"} << QSize(100, 100) << QPoint(50, 0)
        << QPoint(50, 99) << QColor(Qt::red) << QColor(Qt::blue);
    // At offset 2 the last band reaches the third colour.
    QTest::newRow("offset 2 reaches the third colour")
        << QStringList{"FF0000", "0000FF", "00FF00", "--offset", "2", "--size", "30x40"}
        << QSize(30, 40) << QPoint(0, 0) << QPoint(29, 39) << QColor(Qt::red) << QColor(Qt::green);
    // The size separator may be x or X.
    QTest::newRow("size with a capital X")
        << QStringList{"FF0000", "0000FF", "--size", "30X40"} << QSize(30, 40) << QPoint(0, 0)
        << QPoint(29, 39) << QColor(Qt::red) << QColor(Qt::blue);
    // Options may precede the colours and use "=". With two colours at offset 3, the last band is
    // expected grey 128, not black.
    QTest::newRow("vertical, grey without a third colour")
        << QStringList{"--vertical", "ffffff", "#000000", "--offset=3", "--size=64x8"}
        << QSize(64, 8) << QPoint(0, 7) << QPoint(63, 0) << QColor(Qt::white)
        << QColor(128, 128, 128);
}

// Success is quiet: stdout and stderr stay empty. "BM" is the BMP signature, and loading it
// through QImage checks that the file is a readable bitmap of the size asked.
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

// The rows carry the same three colours through each format, so each output must equal the stored
// fixture of that name byte for byte.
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

// The input sits in the subfolder "in", so its relative path has a folder part, while the output,
// named like a fixture, goes to the working folder itself.
void TestCli::convertsBetweenFormats() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("in"));
    writeBytes(dir.filePath("in/" + from), fixture(from));
    const CliRun run = runChromwick({"convert", "in/" + from, to}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // Success writes nothing to either stream.
    QCOMPARE(run.out + run.err, QByteArray());
    // exported.gpl holds colours other than the three-colour fixtures, so its result is spelled
    // out: five codes, each ended by CRLF.
    if (from == "exported.gpl")
        QCOMPARE(fileBytes(dir.filePath(to)), QByteArray("FF0000\r\n008080\r\n111111\r\n"
                                                         "CCCCCC\r\nFFFFFF\r\n"));
    else
        QCOMPARE(fileBytes(dir.filePath(to)), fixture(to));
}

// One bad channel fails the whole run with exit 1. The message gives the absolute path although a
// relative one was passed, then the line number and the line itself with its tab, and no output
// file is made.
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

// A stale output is written first; equality with the fixture afterwards shows that convert
// replaces it whole.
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
    // Each row gives the input's name, its bytes, and the reason expected after the file name.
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

// After the failed run the older output must be unchanged, so nothing partial replaces it.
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
    // 289 MB is about 275.5 MiB, above the 256 MiB = 268,435,456 bytes that are read back. The
    // check comes before writing, so the older file stays.
    const CliRun css = runChromwick({"convert", "empty.colours", "out.css"}, dir.path());
    QCOMPARE(css.exitCode, 1);
    QCOMPARE(QString::fromUtf8(css.err),
             QString("chromwick convert: Cannot write file \"%1\". It would be 275.5 MiB, more "
                     "than the 256 MiB the program reads back.\n")
                 .arg(QDir(dir.path()).filePath("out.css")));
    QCOMPARE(fileBytes(dir.filePath("out.css")), QByteArray("an older file\n"));
    // Each empty entry is written as CRLF: 10,000,000 × 2 = 20,000,000 bytes.
    const CliRun colours = runChromwick({"convert", "empty.colours", "out.colours"}, dir.path());
    QVERIFY2(colours.exitCode == 0, qPrintable(described(colours)));
    QCOMPARE(QFileInfo(dir.filePath("out.colours")).size(), 20'000'000);
}

// A run that cannot get the memory it needs says so in words (here its data is limited to
// 32 MiB while ten million entries need some 50).
void TestCli::convertOutOfMemorySaysSoInWords() {
#if defined(__SANITIZE_ADDRESS__)
    // GCC marks AddressSanitizer with __SANITIZE_ADDRESS__, and Clang answers through
    // __has_feature. The inner #if stands apart so that it is only read where __has_feature
    // exists.
    QSKIP("AddressSanitizer reserves more memory than the limit allows");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer reserves more memory than the limit allows");
#endif
#endif
    QTemporaryDir dir;
    writeBytes(dir.filePath("empty.colours"), QByteArray(10'000'000, '\n'));
    const CliRun run =
        runChromwick({"convert", "empty.colours", "out.colours"}, dir.path(), {}, [] {
            // Soft and hard limit are both 32 MiB = 33,554,432 bytes, and with the hard limit
            // equal the soft one cannot be raised again.
            const rlimit data{32 * 1024 * 1024, 32 * 1024 * 1024};
            ::setrlimit(RLIMIT_DATA, &data);
        });
    // Running out of memory is bad input, exit 1, with a sentence on stderr, and the output is
    // never created.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QString("chromwick convert: There is not enough memory for this: the program could "
                     "not get the memory it needs.\n"));
    QVERIFY(!QFile::exists(dir.filePath("out.colours")));
}

// However long the input, a message repeats its first 100 characters and "…".
void TestCli::messagesCutEchoedInput_data() {
    // Each row gives the arguments, a file's content, and the stderr expected.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file"); // written as in.gpl when not empty
    QTest::addColumn<QString>("err");
    // The expected echo: 100 letters, then U+2026.
    const QString cut = QString(100, u'A') + QChar(0x2026);
    QTest::newRow("a colour argument of 120 KB")
        << QStringList{"check", QString(120'000, u'A')} << QByteArray()
        << "chromwick check: '" + cut + "' is not a colour: no colour has this name\n";
    // The echo keeps the leading "--", so 98 letters follow it to make 100 characters.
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
    // Any failure counts; the exit code may be 1 or 2.
    QVERIFY(run.exitCode != 0);
    // 400 bytes hold 100 ASCII letters, the three UTF-8 bytes of the ellipsis and the fixed text,
    // but never an uncut echo of 120 KB or 5 MB. left(400) keeps the failure message short as
    // well.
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
    // Each name tries one thing: a leading colon, a shell substitution, a leading tilde, a leading
    // dash, and shell separators with backticks.
    const QStringList odd{":list.colours", "$(touch pwned).colours", "~.colours", "-dash.colours",
                          "a;b|c`d`.colours"};
    // Plain joins: Qt itself takes ":list.colours" for a resource path.
    auto inDir = [&dir](const QString& name) { return dir.path() + '/' + name; };
    for (const QString& name : odd)
        writeBytes(inDir(name), "FF0000\r\n");
    for (const QString& name : odd) {
        // Dropping ".colours", 8 characters, and adding ".css" turns "-dash.colours" into
        // "-dash.css".
        const QString out = name.left(name.size() - 8) + ".css";
        // "--" ends the options, so "-dash.colours" and its output are read as names.
        const CliRun run = runChromwick({"convert", "--", name, out}, dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(name + ": " + described(run)));
        // One colour as CSS: a :root block with one numbered custom property.
        QCOMPARE(fileBytes(inDir(out)), QByteArray(":root {\n  --colour-1: #FF0000;\n}\n"));
    }
    // Had any name gone through a shell, $(touch pwned) would have made a file "pwned" in the
    // working folder.
    QVERIFY(!QFile::exists(inDir("pwned")));
    // ":/..." is a file in the folder ":", not one of the program's resources.
    QVERIFY(QDir().mkpath(inDir(":/icons")));
    writeBytes(inDir(":/icons/list.colours"), "336699\r\n");
    // No "--" is needed here, since the name does not start with "-"; it is read relative to the
    // working folder.
    const CliRun resource = runChromwick({"convert", ":/icons/list.colours", "x.css"}, dir.path());
    QVERIFY2(resource.exitCode == 0, qPrintable(described(resource)));
    QCOMPARE(fileBytes(inDir("x.css")), QByteArray(":root {\n  --colour-1: #336699;\n}\n"));
}

// One colour a line, blank lines skipped; a bad line is named and the rest still converted.
void TestCli::cssReadsStandardInput() {
    // No working folder is given, and the third argument is fed as stdin. The CR before LF is
    // dropped, the empty line skipped, leading spaces trimmed, and the last line counts without a
    // final newline; 25% alpha becomes / 0.25.
    const CliRun run = runChromwick({"css", "--to", "hsl"}, QString(),
                                    "red\r\n\n  rgb(0 0 255 / 25%)\nnot-a-colour\n#0f0");
    // The one bad line gives exit 1, while the three good ones are all written in order.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.out),
             QString("hsl(0 100% 50%)\nhsl(240 100% 50% / 0.25)\nhsl(120 100% 50%)\n"));
    QCOMPARE(QString::fromUtf8(run.err),
             QString("chromwick css: 'not-a-colour' is not a colour: no colour has this name\n"));
}

// The same pixels as the bitmap, in a PNG file; the bitmap stays the default for other names.
void TestCli::gradientWritesPngUnderAPngName() {
    QTemporaryDir dir;
    const QStringList colours{"FF0000", "0000FF", "--size", "20x30"};
    // ".PNG" in upper case still selects PNG, so the extension is matched in any case.
    const CliRun png =
        runChromwick(QStringList{"gradient"} + colours + QStringList{"-o", "g.PNG"}, dir.path());
    const CliRun bmp =
        runChromwick(QStringList{"gradient"} + colours + QStringList{"-o", "g.bmp"}, dir.path());
    QVERIFY2(png.exitCode == 0 && bmp.exitCode == 0, qPrintable(described(png) + described(bmp)));
    const QByteArray pngBytes = fileBytes(dir.filePath("g.PNG"));
    // The PNG signature starts with byte 0x89, then "PNG" and CRLF.
    QVERIFY(pngBytes.startsWith("\x89PNG\r\n"));
    QImage fromPng;
    QImage fromBmp;
    QVERIFY(fromPng.loadFromData(pngBytes, "PNG"));
    QVERIFY(fromBmp.loadFromData(fileBytes(dir.filePath("g.bmp")), "BMP"));
    // Both images are converted to RGB32 before comparing, so that only their pixels are compared,
    // not the format each decoder returns.
    QCOMPARE(fromPng.convertToFormat(QImage::Format_RGB32),
             fromBmp.convertToFormat(QImage::Format_RGB32));
}

void TestCli::convertWritesTheChosenCssForm() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("in.colours"), "FF0000\r\n1A2B3C\r\n");
    const CliRun run =
        runChromwick({"convert", "in.colours", "out.css", "--to", "oklch"}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // --to oklch applies to every property. No alpha or gamut note is written, since both colours
    // are plain sRGB codes.
    QCOMPARE(fileBytes(dir.filePath("out.css")),
             QByteArray(":root {\n  --colour-1: oklch(0.62796 0.25768 29.23);\n"
                        "  --colour-2: oklch(0.28261 0.03883 249.34);\n}\n"));
}

// A CSS input in any form: the codes are written, and what they leave out is said on stderr.
void TestCli::convertReadsEveryCssForm() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("in.css"),
               ":root {\n  --a: oklch(62.8% 0.258 29.2);\n  --b: #1a2b3c80;\n  --c: red;\n}\n");
    const CliRun run = runChromwick({"convert", "in.css", "out.colours"}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // The oklch colour maps to FF0000 and #1a2b3c80 loses its alpha; red is exact, so it is not
    // counted.
    QCOMPARE(fileBytes(dir.filePath("out.colours")), QByteArray("FF0000\r\n1A2B3C\r\nFF0000\r\n"));
    // Only the two colours that lost something are listed, each with its line in the CSS file.
    QCOMPARE(QString::fromUtf8(run.err),
             QString("chromwick convert: 2 of the colours of \"in.css\" are kept as their sRGB "
                     "codes, without what those leave out:\n"
                     "line 2: oklch(62.8% 0.258 29.2): outside sRGB: brought into it by gamut "
                     "mapping, #FF0000 kept\n"
                     "line 3: #1a2b3c80: alpha 0.5 left out, #1A2B3C kept\n"));
}

// QTEST_GUILESS_MAIN gives main a QCoreApplication, so the test process itself needs no display.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
