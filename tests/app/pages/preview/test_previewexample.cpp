// What the mock page shows for a list and the role check marks, on plain data.
#include "app/pages/preview/examplelook.h"
#include "app/pages/preview/gradientinputs.h"

#include <QtTest>

using chromwick::colourFromWebCode;

namespace {

// These captions are local, so the test needs no page and runs without a GUI. Their order is the
// role order used by the marks strings.
const std::array<QString, kRoleCount> kCaptions{"Background", "Rectangle", "Text",
                                                "Border Rectangle"};

// Turns "1010"-style marks into check flags. A string with fewer than kRoleCount characters is out
// of range for QString::at.
std::array<bool, kRoleCount> checksOf(const QString& marks) {
    std::array<bool, kRoleCount> checked{};
    for (int i = 0; i < kRoleCount; ++i)
        checked[i] = marks.at(i) == '1';
    return checked;
}

} // namespace

class TestPreviewExample : public QObject {
    Q_OBJECT
private slots:
    void compose_data();
    void compose();
    void hiddenTextKeepsItsColour();
    void captionsAreTakenAsShown();
    void gradientColours_data();
    void gradientColours();
};

// Entries go in order to the checked roles. An unchecked Rectangle copies the background, and the
// pen takes the rectangle's colour unless Border Rectangle is checked. The width is one more than
// borderIndex, so 0 gives 1, 1 gives 2 and 4 gives 5. The role labels list the checked captions.
void TestPreviewExample::compose_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("checks"); // Background, Rectangle, Text, Border Rectangle
    QTest::addColumn<int>("borderIndex");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("textShown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");

    const QStringList rgb{"FF0000", "00FF00", "0000FF"};
    QTest::newRow("start state") << QStringList{} << "1000" << 1 << "FFFFFF"
                                 << "FFFFFF"
                                 << "FFFFFF" << 2 << false << "000000" << QStringList{"Background"};
    // FF0000 goes to Background, the unchecked rectangle and the pen copy it, and Text gets no
    // entry, so it takes the input text colour, which is black here.
    QTest::newRow("text takes a missing entry")
        << QStringList{"FF0000"} << "1010" << 1 << "FF0000"
        << "FF0000"
        << "FF0000" << 2 << true << "000000" << QStringList{"Background", "Text"};
    QTest::newRow("rectangle and border")
        << rgb << "0101" << 2 << "FFFFFF"
        << "FF0000"
        << "00FF00" << 3 << false << "000000" << QStringList{"Rectangle", "Border Rectangle"};
    // Two entries for four roles: Background FF0000, Rectangle 00FF00. Text falls back to black
    // and the border to white, and index 0 gives a 1-pixel pen.
    QTest::newRow("all four, two entries")
        << QStringList{"FF0000", "00FF00"} << "1111" << 0 << "FF0000"
        << "00FF00"
        << "FFFFFF" << 1 << true << "000000"
        << QStringList{"Background", "Rectangle", "Text", "Border Rectangle"};
    QTest::newRow("all four, four entries")
        << QStringList{"111111", "222222", "333333", "444444"} << "1111" << 1 << "111111"
        << "222222"
        << "444444" << 2 << true << "333333"
        << QStringList{"Background", "Rectangle", "Text", "Border Rectangle"};
    // With nothing checked, everything is white, yet the pen width still follows the chosen index.
    QTest::newRow("no role") << rgb << "0000" << 1 << "FFFFFF"
                             << "FFFFFF"
                             << "FFFFFF" << 2 << false << "000000" << QStringList{};
    QTest::newRow("wide border in the rectangle's colour")
        << rgb << "0100" << 4 << "FFFFFF"
        << "FF0000"
        << "FF0000" << 5 << false << "000000" << QStringList{"Rectangle"};
    QTest::newRow("unchecked rectangle copies the background")
        << rgb << "1001" << 1 << "FF0000"
        << "FF0000"
        << "00FF00" << 2 << false << "000000" << QStringList{"Background", "Border Rectangle"};
    QTest::newRow("text alone") << QStringList{"336699"} << "0010" << 1 << "FFFFFF"
                                << "FFFFFF"
                                << "FFFFFF" << 2 << true << "336699" << QStringList{"Text"};
    // Index -1 gives width 0 even though the pen takes the entry FF0000.
    QTest::newRow("no border width chosen")
        << rgb << "0001" << -1 << "FFFFFF"
        << "FFFFFF"
        << "FF0000" << 0 << false << "000000" << QStringList{"Border Rectangle"};
    // The expected colours come from the same strings through colourFromWebCode. The row only
    // checks that each entry reaches its role's place, whatever the conversion makes of it.
    QTest::newRow("entries that are no web codes")
        << QStringList{"", "xyz", "12"} << "1110" << 1 << ""
        << "xyz"
        << "xyz" << 2 << true << "12" << QStringList{"Background", "Rectangle", "Text"};
}

void TestPreviewExample::compose() {
    QFETCH(QStringList, entries);
    QFETCH(QString, checks);
    QFETCH(int, borderIndex);
    QFETCH(QString, background);
    QFETCH(QString, rectangle);
    QFETCH(QString, pen);
    QFETCH(int, penWidth);
    QFETCH(bool, textShown);
    QFETCH(QString, text);
    QFETCH(QStringList, labels);

    ExampleInputs in;
    in.entries = entries;
    in.checked = checksOf(checks);
    in.captions = kCaptions;
    in.borderIndex = borderIndex;
    // The compose rows expect 000000 for any shown text that gets no entry, and that colour comes
    // from this input.
    in.textColour = 0; // black
    const ExampleLook look = composeExample(in);
    QCOMPARE(look.backgroundFill, colourFromWebCode(background));
    QCOMPARE(look.rectangleFill, colourFromWebCode(rectangle));
    QCOMPARE(look.rectanglePen, colourFromWebCode(pen));
    QCOMPARE(look.rectanglePenWidth, penWidth);
    QCOMPARE(look.textVisible, textShown);
    QCOMPARE(look.textColour, colourFromWebCode(text));
    QCOMPARE(look.roleLabels, labels);
}

// An unchecked Text role still passes the input text colour through unchanged, so hiding and
// showing the text later does not lose it.
void TestPreviewExample::hiddenTextKeepsItsColour() {
    ExampleInputs in;
    in.entries = {"FF0000", "00FF00"};
    in.checked = checksOf("1100");
    in.captions = kCaptions;
    in.textColour = colourFromWebCode(u"123456");
    const ExampleLook look = composeExample(in);
    QVERIFY(!look.textVisible);
    QCOMPARE(look.textColour, colourFromWebCode(u"123456"));
}

// The labels are the checked roles' captions as given, in role order. The fourth role is
// unchecked, so its empty caption does not appear.
void TestPreviewExample::captionsAreTakenAsShown() {
    ExampleInputs in;
    in.checked = checksOf("1110");
    in.captions = {"start colour", "middle colour", "end colour", ""};
    QCOMPARE(composeExample(in).roleLabels,
             (QStringList{"start colour", "middle colour", "end colour"}));
}

// The defaults are C0C0C0, 000000 and 808080. A list of one entry, or none, keeps all three. With
// two or more entries, start and middle are the first two. Offset 2 uses the list's third entry
// for the end, while offset 1 and a two-entry list keep the grey.
void TestPreviewExample::gradientColours_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("end");

    QTest::newRow("empty list") << QStringList{} << 1 << "C0C0C0"
                                << "000000"
                                << "808080";
    QTest::newRow("one entry keeps the defaults") << QStringList{"FF0000"} << 2 << "C0C0C0"
                                                  << "000000"
                                                  << "808080";
    QTest::newRow("two entries, offset 3: grey end")
        << QStringList{"FF0000", "00FF00"} << 3 << "FF0000"
        << "00FF00"
        << "808080";
    QTest::newRow("three entries, offset 1: third unread")
        << QStringList{"FF0000", "00FF00", "0000FF"} << 1 << "FF0000"
        << "00FF00"
        << "808080";
    QTest::newRow("three entries, offset 2")
        << QStringList{"FF0000", "00FF00", "0000FF", "FFFFFF"} << 2 << "FF0000"
        << "00FF00"
        << "0000FF";
}

void TestPreviewExample::gradientColours() {
    QFETCH(QStringList, entries);
    QFETCH(int, offset);
    QFETCH(QString, start);
    QFETCH(QString, middle);
    QFETCH(QString, end);

    const GradientColours colours = gradientColoursOf(entries, offset);
    QCOMPARE(colours.start, colourFromWebCode(start));
    QCOMPARE(colours.middle, colourFromWebCode(middle));
    QCOMPARE(colours.end, colourFromWebCode(end));
}

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPreviewExample)
#include "test_previewexample.moc"
