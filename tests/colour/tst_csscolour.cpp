// The CSS colour library against golden values from an independent reference (colorjs.io, the
// library of the CSS colour module's editors; tools/css-golden writes the table), its refusals
// and the exact texts of its forms.
//
// Tolerance: the colour as read, its conversions and its gamut mapping agree with the reference
// to 1e-9 of each component's range (both compute in doubles with the same matrices). A written
// form reads back within half a unit of its last written decimal of the reference (plus the
// same 1e-9), and the hex and rgb() forms give exactly the reference's code.
#include "colour/cssnames.h"
#include "colour/cssread.h"
#include "colour/csswrite.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace chromwick;

// Registers CssForm as a Qt metatype so writesEachForm_data can add it as a column and
// writesEachForm can QFETCH it.
Q_DECLARE_METATYPE(chromwick::CssForm)

namespace {

// A fraction of each component's range, not an absolute figure: rangeOf scales it, so lab's a and
// b (range 250) may differ by 2.5e-7 and an sRGB channel by 1e-9.
constexpr double kAgreement = 1e-9;

// One line of the golden table. goldenRows overwrites every field. `inside` tells whether the
// reference found the colour within sRGB, and agreesWithTheReference expects fitIntoSrgb to map it
// exactly when this is false.
struct GoldenRow {
    QString input;
    double alpha = 1;
    bool inside = true;
    // srgb hsl hwb (brought into sRGB), lab lch oklab oklch display-p3 (as it is)
    std::array<Coords, 8> spaces;
    // True where the cell's number read "none". The matching entry in `spaces` is then 0 and is
    // never compared.
    std::array<std::array<bool, 3>, 8> none; // a hue the reference leaves undefined
};

// The order matches the table's eight space cells (cells 3 to 10) and indexes GoldenRow's arrays.
// Srgb, Hsl and Hwb come first so that `column <= Hwb` in agreesWithTheReference can index its
// three mapped triples.
enum Column { Srgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, P3 };

// The table writes a tab, line feed or backslash of an input as \t, \n or \\.
QString unescaped(const QString& cell) {
    QString text;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A backslash that ends the cell has nothing to escape and is kept as it is.
        if (cell[i] != u'\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        const QChar next = cell[++i];
        text += next == u't' ? QChar(u'\t') : next == u'n' ? QChar(u'\n') : next;
    }
    return text;
}

// The file is read whole. A missing file or a short row stops the run with qFatal, since a data
// function has no other way to give up.
QList<GoldenRow> goldenRows() {
    QFile file(QFINDTESTDATA("data/css-golden.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("css-golden.tsv is missing");
    QList<GoldenRow> rows;
    // A trailing line feed leaves an empty last line, which the next check skips along with '#'
    // comment lines.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> cells = line.split('\t');
        // Eleven cells: the input, the alpha, the inside flag and one cell for each of the eight
        // columns.
        if (cells.size() != 11)
            qFatal("css-golden.tsv: a row without its 11 cells");
        GoldenRow row;
        row.input = unescaped(QString::fromUtf8(cells[0]));
        row.alpha = cells[1].toDouble();
        // Only the exact text "1" counts as inside; any other value means the reference mapped the
        // colour.
        row.inside = cells[2] == "1";
        for (int s = 0; s < 8; ++s) {
            const QList<QByteArray> numbers = cells[3 + s].split(' ');
            for (int i = 0; i < 3; ++i) {
                row.none[s][i] = numbers[i] == "none";
                // A "none" is stored as 0 so the triple is always filled; compareCoords skips that
                // component through `none`.
                row.spaces[s][i] = row.none[s][i] ? 0 : numbers[i].toDouble();
            }
        }
        rows.append(row);
    }
    return rows;
}

// The range of each component, which tolerances scale with.
Coords rangeOf(Column column) {
    switch (column) {
    case Srgb:
    case P3:
        return {1, 1, 1};
    case Hsl:
    case Hwb:
        return {360, 100, 100};
    case Lab:
        return {100, 250, 250};
    case Lch:
        return {100, 150, 360};
    case Oklab:
        return {1, 0.8, 0.8};
    case Oklch:
        return {1, 0.4, 360};
    }
    // Reached only for a value outside the enum, which falls back to the unit range.
    return {1, 1, 1};
}

// A hue is component 0 of hsl and hwb and component 2 of lch and oklch.
bool isHue(Column column, int i) {
    return ((column == Hsl || column == Hwb) && i == 0) ||
           ((column == Lch || column == Oklch) && i == 2);
}

// A hue's difference is taken around the circle. Example: 359.9 against 0.1 gives d = 359.8, and
// remainder gives -0.2, so 0.2. A d that falls within 1e-9 below a multiple of 360 counts as 0.
double difference(Column column, int i, double a, double b) {
    double d = std::abs(a - b);
    if (isHue(column, i))
        d = std::min(d,
                     360 - std::fmod(d, 360.0) < 1e-9 ? 0 : std::abs(std::remainder(a - b, 360.0)));
    return d;
}

// Twelve significant digits, enough to show a gap near kAgreement in a failure message.
QString described(const Coords& c) {
    return QStringLiteral("%1 %2 %3")
        .arg(c[0], 0, 'g', 12)
        .arg(c[1], 0, 'g', 12)
        .arg(c[2], 0, 'g', 12);
}

// How colourful the reference's colour is in a space's own terms; near 0 its hue is noise.
double colourfulness(const GoldenRow& row, Column column) {
    // For hsl and hwb this is the sRGB spread max − min scaled to 0..100. For example, (0.5, 0.5,
    // 0.5000001) gives 1e-5. Every other column returns its component 1, which is the chroma for
    // lch and oklch.
    switch (column) {
    case Hsl:
    case Hwb: {
        const Coords& rgb = row.spaces[Srgb];
        return 100 * (std::max({rgb[0], rgb[1], rgb[2]}) - std::min({rgb[0], rgb[1], rgb[2]}));
    }
    default:
        return row.spaces[column][1];
    }
}

// Whether a form can hold the reference's value when read back: CSS clamps the lightness of
// lab(), lch(), oklab() and oklch() when it reads them.
bool readable(const GoldenRow& row, Column column) {
    const double lightness = row.spaces[column][0];
    switch (column) {
    case Lab:
    case Lch:
        return lightness >= 0 && lightness <= 100;
    case Oklab:
    case Oklch:
        return lightness >= 0 && lightness <= 1;
    default:
        return true;
    }
}

// Compares each component within `tolerance(i)`; a hue the reference leaves undefined (a grey)
// is not compared, nor is a hue of a colour with next to no colourfulness.
template <typename Tolerance>
void compareCoords(const Coords& ours, const GoldenRow& row, Column column, Tolerance tolerance,
                   const char* what) {
    const Coords& golden = row.spaces[column];
    for (int i = 0; i < 3; ++i) {
        if (row.none[column][i])
            continue;
        // A hue of a near-grey swings widely with tiny changes in the other components, so no
        // tolerance could hold it.
        if (isHue(column, i) && colourfulness(row, column) < 1e-6)
            continue;
        // The saturation of a colour next to black or white is no stable number.
        if (column == Hsl && i == 1 && colourfulness(row, Hwb) < 1e-6)
            continue;
        const double d = difference(column, i, ours[i], golden[i]);
        // Written as a negation so that a NaN difference also fails. QFAIL leaves only this
        // function, so callers check currentTestFailed afterwards.
        if (!(d <= tolerance(i)))
            QFAIL(qPrintable(QStringLiteral("%1, %2 %3: ours %4, reference %5")
                                 .arg(row.input, QString::fromLatin1(what))
                                 .arg(i)
                                 .arg(described(ours), described(golden))));
    }
}

// Hex and rgb() both carry sRGB and compare against the Srgb column.
Column columnOf(CssForm form) {
    switch (form) {
    case CssForm::Hex:
    case CssForm::Rgb:
        return Srgb;
    case CssForm::Hsl:
        return Hsl;
    case CssForm::Hwb:
        return Hwb;
    case CssForm::Lab:
        return Lab;
    case CssForm::Lch:
        return Lch;
    case CssForm::Oklab:
        return Oklab;
    case CssForm::Oklch:
        return Oklch;
    case CssForm::DisplayP3:
        return P3;
    }
    return Srgb;
}

// Half a unit of the last decimal each form writes.
double writtenHalfUnit(CssForm form, int i) {
    switch (form) {
    case CssForm::Hex:
    case CssForm::Rgb:
        // Hex and rgb() write 0..255 steps, so half a step on the 0..1 range is 0.5/255, about
        // 0.00196.
        return 0.5 / 255;
    case CssForm::Hsl:
    case CssForm::Hwb:
        return 0.5 * std::pow(10.0, -kPolarDecimals);
    case CssForm::Lab:
    case CssForm::Lch:
        return 0.5 * std::pow(10.0, -kLabDecimals);
    case CssForm::Oklab:
        return 0.5 * std::pow(10.0, -kOkDecimals);
    case CssForm::Oklch:
        // Oklch writes its hue with its own decimals, separate from its lightness and chroma.
        return 0.5 * std::pow(10.0, i == 2 ? -kOkHueDecimals : -kOkDecimals);
    case CssForm::DisplayP3:
        return 0.5 * std::pow(10.0, -kP3Decimals);
    }
    return 0;
}

// Maps a table column to the library's space for CssColour::in.
ColourSpace spaceOf(Column column) {
    switch (column) {
    case Srgb:
        return ColourSpace::Srgb;
    case Hsl:
        return ColourSpace::Hsl;
    case Hwb:
        return ColourSpace::Hwb;
    case Lab:
        return ColourSpace::Lab;
    case Lch:
        return ColourSpace::Lch;
    case Oklab:
        return ColourSpace::Oklab;
    case Oklch:
        return ColourSpace::Oklch;
    case P3:
        return ColourSpace::DisplayP3;
    }
    return ColourSpace::Srgb;
}

} // namespace

class TestCssColour : public QObject {
    Q_OBJECT
private slots:
    void agreesWithTheReference_data();
    void agreesWithTheReference();
    void writesEachForm_data();
    void writesEachForm();
    void refusesWithAReason_data();
    void refusesWithAReason();
    void readsRelativeColours_data();
    void readsRelativeColours();
    void knowsEveryNamedColour();
};

// Each row is named by its input text and passes only its index. The size check catches a
// truncated table.
void TestCssColour::agreesWithTheReference_data() {
    QTest::addColumn<int>("index");
    const QList<GoldenRow> rows = goldenRows();
    QVERIFY(rows.size() > 250);
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].input)) << i;
}

void TestCssColour::agreesWithTheReference() {
    QFETCH(int, index);
    // Static, so the table is read once for every row. Its order matches the _data function
    // because both parse the same file.
    static const QList<GoldenRow> rows = goldenRows();
    const GoldenRow& row = rows[index];
    const CssReading reading = readCssColour(row.input);
    // On failure the reader's own problem text is reported.
    QVERIFY2(reading.colour, qPrintable(reading.problem));
    const CssColour& colour = *reading.colour;
    QVERIFY(std::abs(colour.alphaValue() - row.alpha) <= kAgreement);
    const SrgbFit fit = fitIntoSrgb(colour);
    QCOMPARE(fit.mapped, !row.inside);

    // The first three columns are compared after gamut mapping, as the reference gives them; the
    // others are compared as read.
    const Coords mapped[3] = {fit.rgb, hslFromSrgb(fit.rgb), hwbFromSrgb(fit.rgb)};
    for (Column column : {Srgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, P3}) {
        const Coords ours = column <= Hwb ? mapped[column] : colour.in(spaceOf(column));
        const Coords range = rangeOf(column);
        compareCoords(
            ours, row, column, [&](int i) { return kAgreement * range[i]; }, "value");
        // Stops at the first failing column so each row reports one failure.
        if (QTest::currentTestFailed())
            return;
    }
    // Each form is written, read back and checked against the reference, not against the colour it
    // was written from.
    for (CssForm form : kCssForms) {
        const QString text = cssText(colour, form);
        const CssReading back = readCssColour(text);
        QVERIFY2(back.colour, qPrintable(text + ": " + back.problem));
        const Column column = columnOf(form);
        // Example: a reference channel of 0.5 is 127.5 steps, so either 127 or 128 passes.
        if (form == CssForm::Hex || form == CssForm::Rgb) {
            // The nearest of 256 steps; a value on the half step may go either way.
            const ColorValue code = colourValueOfSrgb(fitIntoSrgb(*back.colour).rgb);
            const int channels[3] = {redOf(code), greenOf(code), blueOf(code)};
            for (int i = 0; i < 3; ++i)
                QVERIFY2(std::abs(channels[i] - row.spaces[Srgb][i] * 255) <= 0.5 + 1e-6,
                         qPrintable(text));
            continue;
        }
        if (!readable(row, column))
            continue;
        const Coords range = rangeOf(column);
        const Coords ours = back.colour->in(spaceOf(column));
        // Each component may differ by the written half unit plus the agreement tolerance.
        compareCoords(
            ours, row, column,
            [&](int i) { return writtenHalfUnit(form, i) + kAgreement * range[i]; },
            qPrintable(text));
        if (QTest::currentTestFailed())
            return;
    }
}

// Exact expected texts, which pin down the decimals, separators and letter case of each form.
void TestCssColour::writesEachForm_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<CssForm>("form");
    QTest::addColumn<QString>("text");
    const QString c = "#1a2b3c";
    QTest::newRow("hex") << c << CssForm::Hex << "#1A2B3C";
    QTest::newRow("rgb") << c << CssForm::Rgb << "rgb(26, 43, 60)";
    QTest::newRow("hsl") << c << CssForm::Hsl << "hsl(210 39.5% 16.9%)";
    QTest::newRow("hwb") << c << CssForm::Hwb << "hwb(210 10.2% 76.5%)";
    QTest::newRow("lab") << c << CssForm::Lab << "lab(16.68 -2.85 -13.25)";
    QTest::newRow("lch") << c << CssForm::Lch << "lch(16.68 13.55 257.85)";
    QTest::newRow("oklab") << c << CssForm::Oklab << "oklab(0.28261 -0.0137 -0.03633)";
    QTest::newRow("oklch") << c << CssForm::Oklch << "oklch(0.28261 0.03883 249.34)";
    QTest::newRow("display-p3") << c << CssForm::DisplayP3
                                << "color(display-p3 0.1165 0.1668 0.2295)";
    const QString half = "#1a2b3c80";
    QTest::newRow("hex with alpha") << half << CssForm::Hex << "#1A2B3C80";
    QTest::newRow("rgba") << half << CssForm::Rgb << "rgba(26, 43, 60, 0.5)";
    QTest::newRow("hsl with alpha") << half << CssForm::Hsl << "hsl(210 39.5% 16.9% / 0.5)";
    QTest::newRow("oklch with alpha")
        << half << CssForm::Oklch << "oklch(0.28261 0.03883 249.34 / 0.5)";
    // 254/255 is 0.99608, which two decimals would round to 1.00. The row expects three decimals.
    QTest::newRow("alpha needing three decimals")
        << "#000000FE" << CssForm::Rgb << "rgba(0, 0, 0, 0.996)";
    QTest::newRow("transparent") << "transparent" << CssForm::Hex << "#00000000";
    // Greys write hue 0, and black writes no negative zero in lab.
    QTest::newRow("grey has hue 0") << "white" << CssForm::Oklch << "oklch(1 0 0)";
    QTest::newRow("grey hsl") << "#808080" << CssForm::Hsl << "hsl(0 0% 50.2%)";
    QTest::newRow("black lab: no -0") << "black" << CssForm::Lab << "lab(0 0 0)";
    // A display-p3 red lies outside sRGB. Oklch and display-p3 write it unmapped, while hex writes
    // it after gamut mapping.
    QTest::newRow("outside sRGB: the oklch as it is")
        << "color(display-p3 1 0 0)" << CssForm::Oklch << "oklch(0.64857 0.29949 28.96)";
    QTest::newRow("outside sRGB: hex after gamut mapping")
        << "color(display-p3 1 0 0)" << CssForm::Hex << "#FF0B0C";
    QTest::newRow("p3 of a wide colour")
        << "color(display-p3 1 0 0)" << CssForm::DisplayP3 << "color(display-p3 1 0 0)";
}

void TestCssColour::writesEachForm() {
    QFETCH(QString, input);
    QFETCH(CssForm, form);
    QFETCH(QString, text);
    const CssReading reading = readCssColour(input);
    QVERIFY2(reading.colour, qPrintable(reading.problem));
    QCOMPARE(cssText(*reading.colour, form), text);
}

// Each reason is matched as a substring of the problem text (see refusesWithAReason), so a row may
// give only part of the message.
void TestCssColour::refusesWithAReason_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");
    QTest::newRow("currentcolor") << "currentColor"
                                  << "currentcolor is the colour of the element";
    QTest::newRow("system colour") << "ButtonFace"
                                   << "ButtonFace is a system colour";
    QTest::newRow("deprecated system colour") << "threeDShadow"
                                              << "is a system colour";
    QTest::newRow("var()") << "var(--brand)"
                           << "var() takes its value from the page";
    QTest::newRow("var() inside") << "rgb(var(--r) 0 0)"
                                  << "var() takes its value from the page";
    QTest::newRow("calc()") << "rgb(calc(10 + 5) 0 0)"
                            << "calc() is read in no colour";
    QTest::newRow("relative with calc()") << "oklch(from red l c calc(h + 10))"
                                          << "calc()";
    QTest::newRow("light-dark()") << "light-dark(white, black)"
                                  << "colour scheme";
    QTest::newRow("unknown name") << "zzzzzz"
                                  << "no colour has this name";
    QTest::newRow("hex of 5 digits") << "#12345"
                                     << "3, 4, 6 or 8 digits";
    QTest::newRow("hex of no digits") << "#ggg"
                                      << "0-9 and A-F";
    QTest::newRow("empty") << ""
                           << "no colour given";
    QTest::newRow("comment only") << "/* red */"
                                  << "no colour given";
    QTest::newRow("mixed commas") << "rgb(1, 2 3)"
                                  << "comma between all";
    QTest::newRow("legacy numbers and percentages") << "rgb(10%, 20, 30)"
                                                    << "three numbers or three percentages";
    QTest::newRow("legacy hsl without percentages") << "hsl(10, 20, 30)"
                                                    << "percentages after the hue";
    QTest::newRow("legacy none") << "rgb(none, 2, 3)"
                                 << "no \"none\"";
    QTest::newRow("four values") << "rgb(1 2 3 4)"
                                 << "holds more than it takes";
    QTest::newRow("not closed") << "rgb(1 2 3"
                                << "not closed";
    QTest::newRow("two colours") << "red blue"
                                 << "something follows";
    QTest::newRow("space before the bracket") << "rgb (1 2 3)"
                                              << "no space may stand before";
    QTest::newRow("hue as a percentage") << "hsl(10% 20% 30%)"
                                         << "a hue is a number or an angle";
    QTest::newRow("bad unit") << "hsl(10px 20% 30%)"
                              << "no unit of an angle";
    QTest::newRow("angle outside the hue") << "rgb(10deg 0 0)"
                                           << "only the hue is an angle";
    QTest::newRow("custom colour space") << "color(--cmyk 0 1 0)"
                                         << "@color-profile";
    QTest::newRow("unknown colour space") << "color(p3 1 0 0)"
                                          << "knows no colour space";
    QTest::newRow("unknown function") << "cmyk(0 1 0 0)"
                                      << "cmyk() is no colour function";
    QTest::newRow("mix without in") << "color-mix(red, blue)"
                                    << "starts with \"in\"";
    QTest::newRow("mix in an unknown space") << "color-mix(in cmyk, red, blue)"
                                             << "knows no colour space";
    QTest::newRow("mix of one colour") << "color-mix(in srgb, red)"
                                       << "takes two colours";
    QTest::newRow("mix at 0%") << "color-mix(in srgb, red 0%, blue 0%)"
                               << "add up to 0%";
    QTest::newRow("mix beyond 100%") << "color-mix(in srgb, red 120%, blue)"
                                     << "from 0% to 100%";
    QTest::newRow("hue arc in a rectangular space") << "color-mix(in srgb longer hue, red, blue)"
                                                    << "take a hue arc";
    // A 300-letter word shows in the message cut to 100 letters followed by an ellipsis. This
    // keeps it under the 250-character limit checked below.
    QTest::newRow("long word cut")
        << QString(300, 'x') + "(1 2 3)" << QString(100, 'x') + QChar(0x2026);
    // Forty nested color-mix() calls must be refused rather than read.
    QTest::newRow("deep nesting") << QString("color-mix(in srgb, ").repeated(40) + "red" +
                                         QString(", blue)").repeated(40)
                                  << "nest too deeply";
}

void TestCssColour::refusesWithAReason() {
    QFETCH(QString, input);
    QFETCH(QString, reason);
    const CssReading reading = readCssColour(input);
    QVERIFY(!reading.colour);
    QVERIFY2(reading.problem.contains(reason), qPrintable(reading.problem));
    // Bounds every message, including ones that quote long input.
    QVERIFY(reading.problem.size() < 250);
}

// Each relative colour is paired with a plain colour it must equal. The hsl row gives the
// saturation of #1a2b3c to more decimals than the written form.
void TestCssColour::readsRelativeColours_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("same");
    QTest::newRow("rgb channels") << "rgb(from #1a2b3c r g b)"
                                  << "#1a2b3c";
    QTest::newRow("rgb alpha") << "rgb(from red r g b / 0.5)"
                               << "rgb(255 0 0 / 0.5)";
    QTest::newRow("hsl with a value") << "hsl(from #1a2b3c h s 50%)"
                                      << "hsl(210 39.5349% 50%)";
    QTest::newRow("oklch swapped") << "oklch(from oklch(0.5 0.1 200) l c 100)"
                                   << "oklch(0.5 0.1 100)";
    QTest::newRow("lab none") << "lab(from lab(50 20 30) l a none)"
                              << "lab(50 20 0)";
    QTest::newRow("color() space") << "color(from red display-p3 r g b)"
                                   << "red";
    QTest::newRow("alpha kept") << "hwb(from #ff000080 h w b)"
                                << "#ff000080";
}

// The two are compared through their rgb() and oklch() texts, so they need to agree only to the
// written decimals.
void TestCssColour::readsRelativeColours() {
    QFETCH(QString, input);
    QFETCH(QString, same);
    const CssReading reading = readCssColour(input);
    const CssReading expected = readCssColour(same);
    QVERIFY2(reading.colour, qPrintable(reading.problem));
    QVERIFY(expected.colour);
    QCOMPARE(cssText(*reading.colour, CssForm::Rgb), cssText(*expected.colour, CssForm::Rgb));
    QCOMPARE(cssText(*reading.colour, CssForm::Oklch), cssText(*expected.colour, CssForm::Oklch));
}

void TestCssColour::knowsEveryNamedColour() {
    // The golden table holds every name with its colour; here: the count and the letter case.
    QCOMPARE(cssNamedColourCount(), 148);
    QCOMPARE(namedCssColour(u"RebeccaPurple"), std::optional<ColorValue>(makeColor(102, 51, 153)));
    // Name lookup ignores letter case, and both spellings of grey are known.
    QCOMPARE(namedCssColour(u"grey"), namedCssColour(u"GRAY"));
    // A name with a space inside is not a colour.
    QVERIFY(!namedCssColour(u"rebecca purple"));
    // Names come back in strictly ascending order, so none repeats.
    for (int i = 1; i < cssNamedColourCount(); ++i)
        QVERIFY(cssNamedColourName(i - 1) < cssNamedColourName(i));
}

// Runs under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCssColour)
#include "tst_csscolour.moc"
