// Colour vision simulation against the published table of Machado, Oliveira and Fernandes
// (2009) (tests/colour/data/machado2009.tsv, written by tools/machado2009.py), its interpolation
// between the table's rows, pairs of colours on one confusion line, and the names of visions.
#include "colour/vision.h"

#include <QFile>
#include <QtTest>

using namespace chromwick;

namespace {

struct PaperRow {
    VisionKind kind;
    double severity;
    VisionMatrix matrix;
};

QList<PaperRow> paperTable() {
    QFile file(QFINDTESTDATA("data/machado2009.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<PaperRow> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        PaperRow row{*visionKindOfName(fields.at(0)), fields.at(1).toDouble(), {}};
        for (int i = 0; i < 9; ++i)
            row.matrix[i / 3][i % 3] = fields.at(2 + i).toDouble();
        rows.append(row);
    }
    return rows;
}

// The matrix the implementation applies, read back through unit colours in linear light.
VisionMatrix appliedMatrix(const Vision& vision) {
    const VisionFilter filter(vision);
    const std::array<LinearRgb, 3> units{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    VisionMatrix matrix{};
    for (int column = 0; column < 3; ++column) {
        const LinearRgb out = filter.applyLinear(units[column]);
        matrix[0][column] = out.red;
        matrix[1][column] = out.green;
        matrix[2][column] = out.blue;
    }
    return matrix;
}

QString described(const VisionMatrix& m) {
    QStringList rows;
    for (const auto& row : m)
        rows << QString("%1 %2 %3").arg(row[0]).arg(row[1]).arg(row[2]);
    return rows.join(" / ");
}

bool near(const VisionMatrix& a, const VisionMatrix& b) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a[r][c] - b[r][c]) > 1e-12)
                return false;
    return true;
}

ColorValue code(const char* text) {
    return colourFromWebCode(QString::fromLatin1(text));
}

} // namespace

Q_DECLARE_METATYPE(VisionKind)

class TestVision : public QObject {
    Q_OBJECT
private slots:
    void paperTableAtItsSeverities();
    void betweenRowsInterpolates_data();
    void betweenRowsInterpolates();
    void severityOutsideTheRangeIsClamped();
    void channelsSurviveTheRoundTrip();
    void normalVisionAndSeverityZeroKeepEveryColour();
    void greysStayGrey();
    void confusionPairsLookTheSame_data();
    void confusionPairsLookTheSame();
    void handCheckedColours_data();
    void handCheckedColours();
    void achromatopsiaIsLuminance();
    void names_data();
    void names();
    void kindsByName_data();
    void kindsByName();
};

void TestVision::paperTableAtItsSeverities() {
    const QList<PaperRow> table = paperTable();
    QVERIFY2(!table.isEmpty(), "the table could not be read");
    for (const PaperRow& row : table) {
        const VisionMatrix applied = appliedMatrix({row.kind, row.severity});
        QVERIFY2(near(applied, row.matrix),
                 qPrintable(QString("%1 at %2: %3, the paper %4")
                                .arg(int(row.kind))
                                .arg(row.severity)
                                .arg(described(applied), described(row.matrix))));
    }
}

void TestVision::betweenRowsInterpolates_data() {
    QTest::addColumn<VisionKind>("kind");
    QTest::addColumn<double>("severity");
    QTest::addColumn<double>("lowRow"); // the paper's rows either side
    QTest::addColumn<double>("weightOfHigh");
    QTest::newRow("protan 0.25") << VisionKind::Protan << 0.25 << 0.2 << 0.5;
    QTest::newRow("deutan 0.62") << VisionKind::Deutan << 0.62 << 0.6 << 0.2;
    QTest::newRow("tritan 0.97") << VisionKind::Tritan << 0.97 << 0.9 << 0.7;
    QTest::newRow("deutan 0.05") << VisionKind::Deutan << 0.05 << 0.0 << 0.5;
}

void TestVision::betweenRowsInterpolates() {
    QFETCH(VisionKind, kind);
    QFETCH(double, severity);
    QFETCH(double, lowRow);
    QFETCH(double, weightOfHigh);
    VisionMatrix low{}, high{};
    for (const PaperRow& row : paperTable()) {
        if (row.kind == kind && qFuzzyCompare(row.severity + 1, lowRow + 1))
            low = row.matrix;
        if (row.kind == kind && qFuzzyCompare(row.severity + 1, lowRow + 1.1))
            high = row.matrix;
    }
    VisionMatrix expected{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            expected[r][c] = low[r][c] + (high[r][c] - low[r][c]) * weightOfHigh;
    QVERIFY(expected[1][1] != 0); // both rows were found
    const VisionMatrix applied = appliedMatrix({kind, severity});
    QVERIFY2(near(applied, expected),
             qPrintable(described(applied) + " vs " + described(expected)));
}

void TestVision::severityOutsideTheRangeIsClamped() {
    QVERIFY(near(appliedMatrix({VisionKind::Deutan, 1.7}), appliedMatrix({VisionKind::Deutan, 1})));
    QVERIFY(near(appliedMatrix({VisionKind::Protan, -0.3}), appliedMatrix({})));
}

void TestVision::channelsSurviveTheRoundTrip() {
    for (int value = 0; value < 256; ++value)
        QCOMPARE(channelOfLinear(linearOfChannel(value)), value);
    QCOMPARE(channelOfLinear(-0.2), 0);
    QCOMPARE(channelOfLinear(1.3), 255);
    // Rounded to the nearest channel value in encoded terms, not in linear ones.
    QCOMPARE(channelOfLinear(0.5), 188); // 0.7354 encoded, × 255 = 187.52
    QCOMPARE(channelOfLinear(0.2126), 127);
}

void TestVision::normalVisionAndSeverityZeroKeepEveryColour() {
    const VisionFilter normal;
    const VisionFilter none({VisionKind::Tritan, 0.0});
    for (int red = 0; red < 256; red += 3) {
        for (int green = 0; green < 256; green += 5) {
            for (int blue = 0; blue < 256; blue += 7) {
                const ColorValue colour = makeColor(red, green, blue);
                QCOMPARE(normal.apply(colour), colour);
                QCOMPARE(none.apply(colour), colour);
            }
        }
    }
}

// Every row of the model sums to 1: white, black and every grey look the same to everyone.
void TestVision::greysStayGrey() {
    for (VisionKind kind :
         {VisionKind::Protan, VisionKind::Deutan, VisionKind::Tritan, VisionKind::Achromat}) {
        for (double severity : {0.3, 1.0}) {
            const VisionFilter filter({kind, severity});
            for (int level : {0, 1, 60, 128, 200, 254, 255}) {
                const ColorValue grey = makeColor(level, level, level);
                QCOMPARE(filter.apply(grey), grey);
            }
        }
    }
}

// Pairs on one confusion line of a dichromat, hand-checked: far apart in normal vision, the
// same colour (to one step of a channel) for that vision, and apart for the other kinds.
void TestVision::confusionPairsLookTheSame_data() {
    QTest::addColumn<VisionKind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("deuteranopia") << VisionKind::Deutan << "648C50"
                                  << "E00C59";
    QTest::newRow("protanopia") << VisionKind::Protan << "648C50"
                                << "FF674F";
}

void TestVision::confusionPairsLookTheSame() {
    QFETCH(VisionKind, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    auto stepsApart = [](ColorValue a, ColorValue b) {
        return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                         std::abs(blueOf(a) - blueOf(b))});
    };
    const ColorValue a = colourFromWebCode(first);
    const ColorValue b = colourFromWebCode(second);
    QVERIFY(stepsApart(a, b) > 100);
    QVERIFY(stepsApart(simulateVision(a, {kind, 1.0}), simulateVision(b, {kind, 1.0})) <= 1);
    // Half way to the dichromacy they are told apart again.
    QVERIFY(stepsApart(simulateVision(a, {kind, 0.5}), simulateVision(b, {kind, 0.5})) > 20);
    for (VisionKind other : {VisionKind::Protan, VisionKind::Deutan, VisionKind::Tritan}) {
        if (other != kind)
            QVERIFY(stepsApart(simulateVision(a, {other, 1.0}), simulateVision(b, {other, 1.0})) >
                    20);
    }
}

// Worked by hand from the paper's matrices (linear light, clamped, encoded, rounded).
void TestVision::handCheckedColours_data() {
    QTest::addColumn<VisionKind>("kind");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("seen");
    QTest::newRow("red, protanopia") << VisionKind::Protan << "FF0000"
                                     << "6D5F00";
    QTest::newRow("red, deuteranopia") << VisionKind::Deutan << "FF0000"
                                       << "A39000";
    QTest::newRow("red, tritanopia") << VisionKind::Tritan << "FF0000"
                                     << "FF000F";
    QTest::newRow("green, deuteranopia") << VisionKind::Deutan << "00FF00"
                                         << "EFD63A";
    QTest::newRow("blue, tritanopia") << VisionKind::Tritan << "0000FF"
                                      << "006B96";
}

void TestVision::handCheckedColours() {
    QFETCH(VisionKind, kind);
    QFETCH(QString, colour);
    QFETCH(QString, seen);
    QCOMPARE(webCodeOf(simulateVision(colourFromWebCode(colour), {kind, 1.0})), seen);
}

void TestVision::achromatopsiaIsLuminance() {
    const Vision achromat{VisionKind::Achromat, 1.0};
    QCOMPARE(simulateVision(code("FF0000"), achromat), makeColor(127, 127, 127));
    QCOMPARE(simulateVision(code("00FF00"), achromat), makeColor(220, 220, 220));
    QCOMPARE(simulateVision(code("0000FF"), achromat), makeColor(76, 76, 76));
    // The severity has no part in it.
    QCOMPARE(simulateVision(code("336699"), {VisionKind::Achromat, 0.2}),
             simulateVision(code("336699"), achromat));
}

void TestVision::names_data() {
    QTest::addColumn<VisionKind>("kind");
    QTest::addColumn<double>("severity");
    QTest::addColumn<QString>("name");
    QTest::newRow("normal") << VisionKind::Normal << 1.0 << "Normal vision";
    QTest::newRow("dichromacy") << VisionKind::Deutan << 1.0 << "Deuteranopia";
    QTest::newRow("anomaly") << VisionKind::Protan << 0.6 << "Protanomaly 60 %";
    QTest::newRow("between steps") << VisionKind::Tritan << 0.555 << "Tritanomaly 55.5 %";
    QTest::newRow("achromatopsia") << VisionKind::Achromat << 0.4 << "Achromatopsia";
}

void TestVision::names() {
    QFETCH(VisionKind, kind);
    QFETCH(double, severity);
    QFETCH(QString, name);
    QCOMPARE(visionName({kind, severity}), name);
}

void TestVision::kindsByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind"); // -1: none
    QTest::newRow("normal") << "normal" << int(VisionKind::Normal);
    QTest::newRow("deutan") << "deutan" << int(VisionKind::Deutan);
    QTest::newRow("Deuteranopia") << "Deuteranopia" << int(VisionKind::Deutan);
    QTest::newRow("protanomaly") << "PROTANOMALY" << int(VisionKind::Protan);
    QTest::newRow("tritanopia") << "tritanopia" << int(VisionKind::Tritan);
    QTest::newRow("achromatopsia") << "achromatopsia" << int(VisionKind::Achromat);
    QTest::newRow("achromat") << "achromat" << int(VisionKind::Achromat);
    QTest::newRow("unknown") << "colourblind" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestVision::kindsByName() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    const std::optional<VisionKind> found = visionKindOfName(name);
    QCOMPARE(found ? int(*found) : -1, kind);
}

QTEST_APPLESS_MAIN(TestVision)
#include "tst_vision.moc"
