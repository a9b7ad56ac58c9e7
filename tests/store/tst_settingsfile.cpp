/*
 * Tests the settings file in both directions. Writing turns a Settings value into twelve lines,
 * plus the colour list when saveColours is set, and the bytes are compared with fixture files.
 * Reading applies lines to a SettingsTarget in file order, and the RecordingTarget logs each call,
 * so a row can state exactly what was applied before an error stopped the reader. The shared
 * kGoodLines and kGoodCalls tables, edited row by row through withLine, withCall and withoutCall,
 * give most expectations. Further tests cover NUL refusal, trimming a list to a byte limit, round
 * trips through SettingsValueTarget and its range clamping.
 */
#include "store/lineerror.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QFile>
#include <QTest>
#include <algorithm>

using namespace chromwick;

namespace chromwick {
// Lets QCOMPARE print a Settings value on failure as its file lines joined by '|'. The real
// saveColours flag is appended, so two values that differ only in that flag still print
// differently.
char* toString(const Settings& settings) {
    Settings shown = settings;
    shown.saveColours = true; // show the list even when it would not be written
    return QTest::toString(writeSettingsLines(shown).join(u'|') +
                           QStringLiteral(" (saveColours %1)").arg(settings.saveColours));
}
} // namespace chromwick

// Needed so Settings can be a QTest data column and be taken back with QFETCH.
Q_DECLARE_METATYPE(chromwick::Settings)

namespace {

// Renders a FontStyle as four letters in the order bold, italic, underline, strike-out, with '-'
// for each flag not set; bold with italic gives "BI--", as in kGoodCalls.
QString styleText(const FontStyle& s) {
    return QStringLiteral("%1%2%3%4")
        .arg(s.bold ? 'B' : '-')
        .arg(s.italic ? 'I' : '-')
        .arg(s.underline ? 'U' : '-')
        .arg(s.strikeOut ? 'S' : '-');
}

// Records every call in order, so a test sees what the reader applied before it stopped.
class RecordingTarget : public SettingsTarget {
public:
    // One entry per target call, in the order the reader made them; the tests compare this whole
    // list.
    QStringList calls;
    void setRole(int role, bool checked) override {
        calls << QStringLiteral("role %1 %2").arg(role).arg(checked);
    }
    void setBorderIndex(int index) override { calls << QStringLiteral("border %1").arg(index); }
    void uncheckCopyOnDoubleClick() override { calls << "uncheck copy"; }
    void resetSavedTitle() override { calls << "reset title"; }
    void setFontName(const QString& name) override { calls << "font name " + name; }
    void setFontSize(int points) override { calls << QStringLiteral("font size %1").arg(points); }
    void setFontStyle(const FontStyle& style) override {
        calls << "font style " + styleText(style);
    }
    void setAddToPreview(bool checked) override {
        calls << QStringLiteral("add to preview %1").arg(checked);
    }
    void setSaveColours(bool checked) override {
        calls << QStringLiteral("save colours %1").arg(checked);
    }
    void setActivePage(int index) override { calls << QStringLiteral("page %1").arg(index); }
    // Counts how many calls delivered entries, and records each entry as its own "colour" string,
    // so an empty entry shows as "colour " with a trailing blank.
    void appendColours(TextList entries) override {
        ++appendSteps;
        for (qsizetype i = 0; i < entries.size(); ++i)
            calls << "colour " + entries.text(i);
    }
    // appliesLinesInOrder expects 1 when any colour entries were read and 0 otherwise, so the
    // entries must not arrive in pieces.
    int appendSteps = 0;
};

const QStringList kGoodLines{"1", "0", "1", "0", "2", "1", "Verdana", "10", "3", "1", "0", "1"};
const QStringList kGoodCalls{
    "role 0 1",         "role 1 0",          "role 2 1",     "role 3 0",        "border 2",
    "reset title",      "font name Verdana", "font size 10", "font style ----", "font style BI--",
    "add to preview 1", "save colours 0",    "page 1",
};

QStringList withLine(int index, const QString& text) {
    QStringList lines = kGoodLines;
    lines[index] = text;
    return lines;
}

QStringList withCall(int index, const QString& call) {
    QStringList calls = kGoodCalls;
    calls[index] = call;
    return calls;
}

// Used where a line makes the reader skip its call, e.g. an empty font name drops call 6.
QStringList withoutCall(int index) {
    QStringList calls = kGoodCalls;
    calls.removeAt(index);
    return calls;
}

// What each line holds, as the errors say it.
const QStringList kExpected{
    "the mark of role 1 (1 or 0)",
    "the mark of role 2 (1 or 0)",
    "the mark of role 3 (1 or 0)",
    "the mark of role 4 (1 or 0)",
    "the border width (a whole number, 0 to 4)",
    "double-click copying (1 or 0)",
    "the font name",
    "the font size (a whole number of points)",
    "the font style (a whole number, 0 to 14)",
    "\"Add to Preview with Copy\" (1 or 0)",
    "\"Save temp list\" (1 or 0)",
    "the page shown (a whole number, 0 to 2)",
};

// "Line <n>: <reason>", as the error box shows it after the file's name.
QString notInteger(int index, const QString& text) {
    return QStringLiteral("Line %1: '%2' is not a valid integer value; %3 was expected here.")
        .arg(index + 1)
        .arg(text, kExpected.at(index));
}

// Same form for a file that ends early; missing(0) is what an empty file gives.
QString missing(int index) {
    return QStringLiteral("Line %1: The file ends before this line; %2 was expected here.")
        .arg(index + 1)
        .arg(kExpected.at(index));
}

// The settings a window closed on the gradient sheet with a kept list would write.
Settings keptListSettings() {
    // The list holds an empty entry and the lowercase "abc", which the round trip expects back
    // unchanged.
    Settings s;
    s.roles = {true, true, true, false};
    s.borderIndex = 3;
    s.copyOnDoubleClick = false;
    s.fontName = "Trebuchet MS";
    s.fontSize = 12;
    s.fontStyle = {true, false, true, false};
    s.addToPreview = true;
    s.saveColours = true;
    s.activePage = 1;
    s.colours = {"336699", "", "FFFFFF", "abc"};
    return s;
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void writesGoldenFile_data();
    void writesGoldenFile();
    // Reuses the same rows and fixtures, because both writers must give identical bytes.
    void writesPackedListAsGoldenFile_data() { writesGoldenFile_data(); }
    void writesPackedListAsGoldenFile();
    void appliesLinesInOrder_data();
    void appliesLinesInOrder();
    void nulRefusesTheFile_data();
    void nulRefusesTheFile();
    void aListTooLongKeepsItsFirstEntries_data();
    void aListTooLongKeepsItsFirstEntries();
    void roundTripKeepsSettings_data();
    void roundTripKeepsSettings();
    void valueTargetClampsRanges_data();
    void valueTargetClampsRanges();
};

void TestSettingsFile::writesGoldenFile_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("fixture");

    Settings noList = keptListSettings();
    // All three rows are written through writeSettingsLines and must match their fixture byte for
    // byte.
    noList.saveColours = false; // the list is dropped: the file ends after line 12
    QTest::newRow("with list") << keptListSettings() << "data/with-list.preview";
    QTest::newRow("without list") << noList << "data/without-list.preview";
    QTest::newRow("defaults") << Settings{} << "data/defaults.preview";
}

void TestSettingsFile::writesGoldenFile() {
    QFETCH(Settings, settings);
    QFETCH(QString, fixture);
    // QFINDTESTDATA locates the fixture next to the test; QVERIFY2 names the fixture if it cannot
    // be opened.
    QFile file(QFINDTESTDATA(fixture));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fixture));
    QCOMPARE(writeLineText(writeSettingsLines(settings)), file.readAll());
}

// The list handed over packed writes the same bytes; the value's own list is not read.
void TestSettingsFile::writesPackedListAsGoldenFile() {
    QFETCH(Settings, settings);
    QFETCH(QString, fixture);
    QFile file(QFINDTESTDATA(fixture));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fixture));
    Settings withOtherList = settings;
    // Giving the value a different list proves that writeSettingsFile writes the TextList argument
    // and ignores settings.colours.
    withOtherList.colours = QStringList{"not", "written"};
    QCOMPARE(writeSettingsFile(withOtherList, TextList(settings.colours)).bytes, file.readAll());
}

void TestSettingsFile::appliesLinesInOrder_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("error");

    QTest::newRow("12 good lines, empty list") << kGoodLines << kGoodCalls << QString();
    QTest::newRow("list entries taken as they stand")
        << kGoodLines + QStringList{"FF0000", "", "ab", " 00ff00"}
        << kGoodCalls + QStringList{"colour FF0000", "colour ", "colour ab", "colour  00ff00"}
        << QString();

    QTest::newRow("empty file") << QStringList{} << QStringList{} << missing(0);
    QTest::newRow("5 lines") << kGoodLines.mid(0, 5) << kGoodCalls.mid(0, 5) << missing(5);
    QTest::newRow("8 lines: style reset before line 9 is missing")
        << kGoodLines.mid(0, 8) << kGoodCalls.mid(0, 9) << missing(8);
    QTest::newRow("11 lines") << kGoodLines.mid(0, 11) << kGoodCalls.mid(0, 12) << missing(11);

    QTest::newRow("bad line 5 keeps lines 1-4 only")
        << withLine(4, "2x") + QStringList{"FF0000"} << kGoodCalls.mid(0, 4) << notInteger(4, "2x");
    QTest::newRow("empty line 8") << withLine(7, "") << kGoodCalls.mid(0, 7) << notInteger(7, "");
    QTest::newRow("bad line 9 after the style reset")
        << withLine(8, "bold") << kGoodCalls.mid(0, 9) << notInteger(8, "bold");
    QTest::newRow("bad line 12") << withLine(11, " 1 ") << kGoodCalls.mid(0, 12)
                                 << notInteger(11, " 1 ");

    // "1 " with a trailing blank is no error for a role line; the role is simply left unchecked.
    QTest::newRow("role line '1 '") << withLine(0, "1 ") << withCall(0, "role 0 0") << QString();
    QTest::newRow("line 5 hexadecimal, blanks")
        << withLine(4, " $4") << withCall(4, "border 4") << QString();
    // The reader passes 7 on without clamping; the ranges are kept by SettingsValueTarget.
    QTest::newRow("line 5 out of range passed on")
        << withLine(4, "7") << withCall(4, "border 7") << QString();

    QStringList unchecked = kGoodCalls;
    unchecked.insert(5, "uncheck copy");
    QTest::newRow("line 6 '0' unchecks") << withLine(5, "0") << unchecked << QString();
    for (const char* text : {" ", "1 ", "", "no"})
        QTest::addRow("line 6 '%s' leaves checked", text)
            << withLine(5, text) << kGoodCalls << QString();

    QTest::newRow("line 7 empty keeps the name") << withLine(6, "") << withoutCall(6) << QString();

    const std::pair<const char*, const char*> styles[] = {
        {"", "----"}, {"8", "BIUS"}, {"15", "----"}, {"-1", "----"}, {"$E", "-IUS"}};
    for (const auto& [code, style] : styles)
        QTest::addRow("line 9 '%s'", code)
            << withLine(8, code) << withCall(9, QStringLiteral("font style ") + style) << QString();

    // As with the role lines, "1 " does not count as checked.
    QTest::newRow("line 10 '1 ' unchecks")
        << withLine(9, "1 ") << withCall(10, "add to preview 0") << QString();
    QTest::newRow("line 11 '1' checks")
        << withLine(10, "1") << withCall(11, "save colours 1") << QString();
    QTest::newRow("line 12 empty sets no page") << withLine(11, "") << withoutCall(12) << QString();
    QTest::newRow("line 12 out of range passed on")
        << withLine(11, "5") << withCall(12, "page 5") << QString();
}

void TestSettingsFile::appliesLinesInOrder() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, calls);
    QFETCH(QString, error);
    RecordingTarget target;
    QString thrown;
    try {
        applySettingsLines(lines, target);
    } catch (const LineError& e) {
        // e.line() is 1-based, the same numbering notInteger and missing use.
        thrown = QStringLiteral("Line %1: %2").arg(e.line()).arg(e.reason());
    }
    // Rows with an error expect the calls made before the throw to stay recorded.
    QCOMPARE(thrown, error);
    QCOMPARE(target.calls, calls);
    // The list's entries arrive in one step, or not at all.
    const bool withEntries = std::any_of(calls.begin(), calls.end(),
                                         [](const QString& c) { return c.startsWith("colour "); });
    QCOMPARE(target.appendSteps, withEntries ? 1 : 0);
}

// A NUL is damage: the file is refused as a whole, with the line it stands on, instead of
// giving the entries before it as if they were the list.
void TestSettingsFile::nulRefusesTheFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");

    QFile fixture(QFINDTESTDATA("data/nul.preview"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray firstFour = writeLineText(kGoodLines.mid(0, 4));
    const QByteArray afterFive = writeLineText(kGoodLines.mid(5));
    QTest::newRow("starting a line of the list") << fixture.readAll() << 14;
    QTest::newRow("in line 5") << firstFour + "2" + '\0' + "\r\n" + afterFive << 5;
}

void TestSettingsFile::nulRefusesTheFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    try {
        // Calls readLineTexts directly: the NUL has to be refused while the text is split into
        // lines, before any setting is applied.
        readLineTexts(bytes);
        QFAIL("read");
    } catch (const LineError& error) {
        QCOMPARE(error.line(), line);
        QVERIFY2(error.reason().contains("NUL"), qPrintable(error.reason()));
    }
}

// The file never grows beyond what the reader takes: a list too long for it keeps as many of
// its first entries as fit, and the file reads back.
void TestSettingsFile::aListTooLongKeepsItsFirstEntries_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("kept");

    // header is the size of a file of default settings. The saveColours line has the same length
    // whether it holds 1 or 0, so header also fits a file that keeps its list.
    const qint64 header = writeLineText(writeSettingsLines(Settings{})).size();
    // Each entry costs 8 bytes in these rows: 10 entries fill header + 80 exactly, one byte fewer
    // keeps 9, 7 spare bytes keep none, and 4000 bytes keep 500 of 1000.
    QTest::newRow("fits exactly") << 10 << header + 80 << 10;
    QTest::newRow("one byte short") << 10 << header + 79 << 9;
    QTest::newRow("room for none") << 10 << header + 7 << 0;
    QTest::newRow("half") << 1000 << header + 4000 << 500;
}

void TestSettingsFile::aListTooLongKeepsItsFirstEntries() {
    QFETCH(int, entries);
    QFETCH(qint64, limit);
    QFETCH(int, kept);
    Settings settings;
    settings.saveColours = true;
    TextList list;
    // Six uppercase hex digits, e.g. 255 gives "0000FF", so every entry has the same length.
    for (int i = 0; i < entries; ++i)
        list.append(QString::asprintf("%06X", i));
    const SettingsFileBytes file = writeSettingsFile(settings, list, limit);
    QVERIFY(file.bytes.size() <= limit);
    QCOMPARE(file.keptEntries, kept);
    // Kept and dropped entries must add up to the entries given.
    QCOMPARE(file.droppedEntries, entries - kept);
    SettingsValueTarget read;
    // What was written must still read without error, and the list read back must be exactly the
    // first kept entries.
    applySettingsLines(readLineTexts(file.bytes), read);
    QCOMPARE(read.value.colours, list.toStringList(0, kept));
}

void TestSettingsFile::roundTripKeepsSettings_data() {
    QTest::addColumn<Settings>("written");
    QTest::addColumn<Settings>("read");

    QTest::newRow("defaults") << Settings{} << Settings{};
    QTest::newRow("kept list with empty entries") << keptListSettings() << keptListSettings();

    Settings none;
    none.roles = {false, false, false, false};
    none.borderIndex = 0;
    none.addToPreview = false;
    // -1 for the page and a negative font size are written and read back unchanged.
    none.activePage = -1;
    none.fontName = "DejaVu Sans";
    none.fontSize = -13;
    none.fontStyle = {false, true, false, true};
    QTest::newRow("everything off") << none << none;

    Settings dropped = keptListSettings();
    dropped.saveColours = false;
    Settings droppedRead = dropped;
    // A list that is not saved comes back empty.
    droppedRead.colours.clear();
    QTest::newRow("list not kept") << dropped << droppedRead;

    Settings strike = keptListSettings();
    strike.fontStyle = {false, false, true, true};
    Settings strikeRead = strike;
    // This style is expected to come back as the default style.
    strikeRead.fontStyle = {};
    QTest::newRow("underline with strike-out comes back regular") << strike << strikeRead;
}

void TestSettingsFile::roundTripKeepsSettings() {
    QFETCH(Settings, written);
    QFETCH(Settings, read);
    SettingsValueTarget target;
    // Write lines, turn them into bytes, split the bytes, apply them to a value target: the full
    // path a saved file takes.
    applySettingsLines(readLineText(writeLineText(writeSettingsLines(written))), target);
    QCOMPARE(target.value, read);
}

void TestSettingsFile::valueTargetClampsRanges_data() {
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("page");

    // Each row gives the value passed, then the border and page expected. Borders outside 0 to 4
    // and pages outside 0 to 2 become -1; 3 is a border but no page.
    const std::array<int, 3> rows[] = {{-2, -1, -1}, {-1, -1, -1}, {0, 0, 0},  {2, 2, 2},
                                       {3, 3, -1},   {4, 4, -1},   {5, -1, -1}};
    for (const auto& [given, border, page] : rows)
        QTest::addRow("%d", given) << given << border << page;
}

void TestSettingsFile::valueTargetClampsRanges() {
    QFETCH(int, given);
    QFETCH(int, border);
    QFETCH(int, page);
    Settings start;
    // The start values are 1, which no row expects, so each result shows the value was replaced.
    start.borderIndex = 1;
    start.activePage = 1;
    SettingsValueTarget target(start);
    target.setBorderIndex(given);
    target.setActivePage(given);
    QCOMPARE(target.value.borderIndex, border);
    QCOMPARE(target.value.activePage, page);
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
