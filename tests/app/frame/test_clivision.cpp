// The commands for other colour vision and APCA, run as real processes without any display:
// contrast's APCA figures against the reference implementation's golden table, simulate for
// colours and for PNG pictures (each pixel as the per-colour function gives it), and
// palette-check with its exit codes for a build to fail on.
#include "clirun.h"

#include "colour/apcatext.h"
#include "colour/vision.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using chromwick::Vision;
using chromwick::VisionKind;

namespace {

// The PNG chunk checksum (CRC-32 of ISO 3309), to make a header that claims any size.
quint32 crc32Of(const QByteArray& bytes) {
    // A bitwise CRC: the register starts with every bit set and is inverted at the end; each byte
    // is folded in low bit first.
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied after a shift without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Writes the most significant byte first: 20000 is 0x4E20 and becomes the bytes 00 00 4E 20.
QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// The length field counts only the data, not the type, and the checksum covers type plus data but
// not the length; a chunk with no data is 12 bytes.
QByteArray chunk(const QByteArray& type, const QByteArray& data = {}) {
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32Of(type + data));
}

// A PNG file whose header says width × height, with no picture data.
QByteArray pngClaiming(quint32 width, quint32 height) {
    // The header chunk carries the claimed width and height, and the IDAT chunk is empty, so a
    // reader learns the size first and then finds no pixels to decode.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\0\0\0", 5)) +
           chunk("IDAT") + chunk("IEND");
}

// Every colour the picture could hold apart from the others: a sweep over the cube.
QImage sweepPicture(QImage::Format format) {
    // 64 x 48 gives 3072 pixels; each channel is masked to one byte, so at x 63, y 47 red is 252,
    // green is 235 and blue is 2961 & 0xFF = 145.
    QImage image(64, 48, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgba((x * 4) & 0xFF, (y * 5) & 0xFF, (x * y) & 0xFF,
                                 format == QImage::Format_ARGB32 ? (x * 3) & 0xFF : 255));
    return image;
}

// The expected result for one pixel: red, green and blue go through simulateVision, and the
// pixel's alpha is carried over unchanged.
QRgb seenPixel(QRgb pixel, const Vision& vision) {
    const chromwick::ColorValue colour = chromwick::simulateVision(
        chromwick::makeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)), vision);
    return qRgba(chromwick::redOf(colour), chromwick::greenOf(colour), chromwick::blueOf(colour),
                 qAlpha(pixel));
}

} // namespace

class TestCliVision : public QObject {
    Q_OBJECT
private slots:
    void contrastMatchesTheGoldenTable();
    void contrastPrintsBothMethods();
    void commands_data();
    void commands();
    void helpListsTheCommands();
    void jsonOfSimulate();
    void simulatePicture_data();
    void simulatePicture();
    void simulateRefusesWhatIsNoPicture_data();
    void simulateRefusesWhatIsNoPicture();
    void paletteCheckJson();
};

// Rows of the golden table of the apca-w3 package (colour_apca holds the program's function to
// all of them), through the program as a script runs it: both polarities, the soft clamp of
// black, a low contrast just above the cut-off, colours.
void TestCliVision::contrastMatchesTheGoldenTable() {
    // Keys are the first two tab-separated columns of a table row, so each entry names a
    // foreground and background pair.
    const QStringList chosen{"777777\tFFFFFF", "FFFFFF\t777777", "000000\tFFFFFF", "E0E0E0\tFFFFFF",
                             "FFCC00\t003366"};
    QFile table(QFINDTESTDATA("../../colour/data/apca-w3-golden.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    int pairs = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        const QStringList f = line.split('\t');
        // Rows not in the chosen set are skipped; columns 0 and 1 give the two colours, and column
        // 4 gives the golden Lc value.
        if (!chosen.contains(f.mid(0, 2).join('\t')))
            continue;
        const CliRun run = runChromwick({"contrast", "--json", f.at(0), f.at(1)});
        QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
        const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
        const double golden = f.at(4).toDouble();
        // The numeric Lc must agree with the table to within 1e-9, and the failure message shows
        // the table line beside the command's JSON.
        QVERIFY2(qAbs(answer.value("apcaLc").toDouble() - golden) < 1e-9,
                 qPrintable(line + " -> " + QString::fromUtf8(run.out)));
        // The text form is compared with lcText of the golden value, so the command must round and
        // format exactly as that function does.
        QCOMPARE(answer.value("apcaLcText").toString(), chromwick::lcText(golden));
        ++pairs;
    }
    // Counting matches keeps a chosen pair that is missing from the table from letting the test
    // pass with fewer checks.
    QCOMPARE(pairs, chosen.size()); // every chosen pair is in the table
}

void TestCliVision::contrastPrintsBothMethods() {
    // Lowercase input comes back uppercase with a leading #, and the whole report, WCAG lines and
    // APCA lines, is compared word for word.
    const CliRun run = runChromwick({"contrast", "777777", "ffffff"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.out),
             QString("#777777 on #FFFFFF: 4.47:1\n"
                     "AA text (4.5:1): fail\n"
                     "AA large text (3:1): pass\n"
                     "AAA text (7:1): fail\n"
                     "AAA large text (4.5:1): fail\n"
                     "Non-text (3:1): pass\n"
                     "APCA Lc 71.1 (dark on light)\n"
                     "APCA body text (Lc 75): fail\n"
                     "APCA large text (Lc 45): pass\n"
                     "APCA non-text (Lc 30): pass\n"
                     "APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.\n"));
    // Swapping the colours flips the polarity: light on dark gives Lc -76.5, whose size clears all
    // three APCA bars (75, 45 and 30), while dark on light at Lc 71.1 failed body text.
    const CliRun json = runChromwick({"contrast", "--json", "FFFFFF", "777777"});
    const QJsonObject answer = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(answer.value("apcaLcText").toString(), QString("Lc -76.5"));
    QCOMPARE(answer.value("apcaBodyText").toBool(), true);
    QCOMPARE(answer.value("apcaLargeText").toBool(), true);
    QCOMPARE(answer.value("apcaNonText").toBool(), true);
}

void TestCliVision::commands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("fileBytes"); // written as the file the arguments name first
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // exact; "~text": contains text

    // noFile is a null array, which makes commands() write no input file for that row.
    const QString none;
    const QByteArray noFile;
    QTest::newRow("simulate deuteranopia")
        << QStringList{"simulate", "--vision", "deutan", "648C50", "#e00c59"} << noFile << 0
        << "Deuteranopia\n#648C50 -> #8A8053\n#E00C59 -> #8A8054\n"
        << none;
    QTest::newRow("simulate an anomaly by its severity")
        << QStringList{"simulate", "--vision=protan", "--severity", "50", "FF0000"} << noFile << 0
        << "Protanomaly 50 %\n#FF0000 -> #B45600\n"
        << none;
    QTest::newRow("simulate between the paper's rows")
        << QStringList{"simulate", "--vision", "Tritanopia", "--severity", "0", "123456"} << noFile
        << 0 << "Tritanomaly 0 %\n#123456 -> #123456\n"
        << none;
    QTest::newRow("simulate achromatopsia")
        << QStringList{"simulate", "--vision", "achromat", "FF0000", "0000FF"} << noFile << 0
        << "Achromatopsia\n#FF0000 -> #7F7F7F\n#0000FF -> #4C4C4C\n"
        << none;
    // In these rows a misused command line (missing vision, no colours, a severity that does not
    // apply, mixing a picture with codes) exits with 2, while a bad value (unknown vision,
    // severity out of range, bad colour code, missing picture) exits with 1.
    QTest::newRow("simulate without a vision")
        << QStringList{"simulate", "FF0000"} << noFile << 2 << none
        << "chromwick simulate: no vision given (--vision KIND)\n"
           "Usage: chromwick simulate --vision KIND [--severity N] COLOUR... [--json]\n"
           "   or: chromwick simulate --vision KIND [--severity N] -i IN.png -o OUT.png\n";
    QTest::newRow("simulate an unknown vision")
        << QStringList{"simulate", "--vision", "colourblind", "FF0000"} << noFile << 1 << none
        << "chromwick simulate: 'colourblind' is not a kind of vision: normal, protan, deutan, "
           "tritan or achromat\n";
    QTest::newRow("simulate a severity over 100")
        << QStringList{"simulate", "--vision", "deutan", "--severity", "101", "FF0000"} << noFile
        << 1 << none << "chromwick simulate: '101' is not a severity: 0 to 100 (per cent)\n";
    QTest::newRow("simulate a severity in words")
        << QStringList{"simulate", "--vision", "deutan", "--severity", "nan", "FF0000"} << noFile
        << 1 << none << "~'nan' is not a severity";
    QTest::newRow("simulate a severity where none applies")
        << QStringList{"simulate", "--vision", "achromat", "--severity", "50", "FF0000"} << noFile
        << 2 << none << "~--severity applies to protan, deutan and tritan vision only";
    QTest::newRow("simulate no colours") << QStringList{"simulate", "--vision", "deutan"} << noFile
                                         << 2 << none << "~no colour code given";
    // One bad code among good ones makes the command print no answers at all, not even for the
    // valid FFFFFF.
    QTest::newRow("simulate one bad code, no answers")
        << QStringList{"simulate", "--vision", "deutan", "FFFFFF", "12345"} << noFile << 1 << none
        << "chromwick simulate: '12345' is not a colour: no colour there\n";
    QTest::newRow("simulate a picture without output")
        << QStringList{"simulate", "--vision", "deutan", "-i", "in.png"} << noFile << 2 << none
        << "~a picture needs both -i IN.png and -o OUT.png";
    QTest::newRow("simulate a picture and colours")
        << QStringList{"simulate", "--vision", "deutan", "-i", "in.png", "-o", "out.png", "FF0000"}
        << noFile << 2 << none << "~a picture (-i, -o) goes without colour codes";
    QTest::newRow("simulate a missing picture")
        << QStringList{"simulate", "--vision", "deutan", "-i", "/nonexistent/in.png", "-o", "o.png"}
        << noFile << 1 << none << "~/nonexistent/in.png";

    // A .colours file with Windows line endings; its three colours form one confusable pair under
    // protanopia and another under deuteranopia.
    const QByteArray collapsing("648C50\r\nE00C59\r\nFF674F\r\n");
    // Finding a hard pair makes palette-check exit with 1, while the black and white row, with no
    // such pairs, exits with 0, which lets a build fail on the result.
    QTest::newRow("palette-check finds the confusion lines")
        << QStringList{"palette-check", "brand.colours"} << collapsing << 1
        << "brand.colours: 3 different colours. 2 pairs are hard to tell apart.\n"
           "Normal vision: none\n"
           "Protanopia: 1 pair hard to tell apart\n"
           "  #648C50 and #FF674F: seen as #90834B and #90844C, difference under 0.001\n"
           "Deuteranopia: 1 pair hard to tell apart\n"
           "  #648C50 and #E00C59: seen as #8A8053 and #8A8054, difference under 0.001\n"
           "Tritanopia: none\n"
           "Achromatopsia: none\n"
           "Hard to tell apart: closer than 0.04 in OKLab as the reader sees them, about twice "
           "the smallest difference two colours side by side show.\n"
        << none;
    QTest::newRow("palette-check black and white")
        << QStringList{"palette-check", "bw.gpl"}
        << QByteArray("GIMP Palette\nName: bw\n#\n  0   0   0\tBlack\n255 255 255\tWhite\n") << 0
        << "bw.gpl: 2 different colours. Every reader tells every pair apart.\n"
           "Normal vision: none\nProtanopia: none\nDeuteranopia: none\nTritanopia: none\n"
           "Achromatopsia: none\n"
           "Hard to tell apart: closer than 0.04 in OKLab as the reader sees them, about twice "
           "the smallest difference two colours side by side show.\n"
        << none;
    // Custom properties in a stylesheet are read as the palette; the expected output uses the ~
    // form, so only a part of standard output is checked.
    QTest::newRow("palette-check of a stylesheet")
        << QStringList{"palette-check", "site.css"}
        << QByteArray(":root {\n  --ok: #7ED321;\n  --warn: #F5A623;\n}\n") << 1
        << "~Deuteranopia: 1 pair hard to tell apart\n  #7ED321 and #F5A623" << none;
    // The format is chosen by extension, so .txt is refused as a usage mistake (exit 2) before the
    // file is looked for.
    QTest::newRow("palette-check an unknown format")
        << QStringList{"palette-check", "brand.txt"} << noFile << 2 << none
        << "~'brand.txt': the format follows the extension: .colours, .gpl or .css";
    QTest::newRow("palette-check a missing file") << QStringList{"palette-check", "missing.colours"}
                                                  << noFile << 1 << none << "~missing.colours";
    QTest::newRow("palette-check a malformed file")
        << QStringList{"palette-check", "bad.gpl"} << QByteArray("GIMP Palette\n12 abc 7\tBroken\n")
        << 1 << none << "~is not a colour: red, green and blue from 0 to 255 expected";
    QTest::newRow("palette-check two files") << QStringList{"palette-check", "a.css", "b.css"}
                                             << noFile << 2 << none << "~one palette file expected";
}

void TestCliVision::commands() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, fileBytes);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    // The input file is stored under arguments.at(1), the first word after the command name,
    // inside the temporary directory the command runs in.
    if (!fileBytes.isNull())
        writeBytes(dir.filePath(arguments.at(1)), fileBytes);
    const CliRun run = runChromwick(arguments, dir.path());
    // Checking that the process finished comes first, so a hang or crash is reported with the full
    // run description instead of as a wrong exit code.
    QVERIFY2(run.finished, qPrintable(described(run)));
    // A leading ~ in the expected text asks only that the stream contain the rest; otherwise the
    // whole stream must match exactly.
    if (out.startsWith('~'))
        QVERIFY2(QString::fromUtf8(run.out).contains(out.mid(1)), qPrintable(described(run)));
    else
        QCOMPARE(QString::fromUtf8(run.out), out);
    if (err.startsWith('~'))
        QVERIFY2(QString::fromUtf8(run.err).contains(err.mid(1)), qPrintable(described(run)));
    else
        QCOMPARE(QString::fromUtf8(run.err), err);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliVision::helpListsTheCommands() {
    const QString out = QString::fromUtf8(runChromwick({"--help"}).out);
    // The general help must list each synopsis of the new commands verbatim.
    for (const char* synopsis :
         {"chromwick simulate --vision KIND [--severity N] COLOUR... [--json]",
          "chromwick simulate --vision KIND [--severity N] -i IN.png -o "
          "OUT.png",
          "chromwick palette-check FILE [--json]"})
        QVERIFY2(out.contains(synopsis), synopsis);
    // Asking a single command for help exits with 0 and starts with its usage, giving the colour
    // form first and the picture form after it.
    const CliRun one = runChromwick({"simulate", "--help"});
    QCOMPARE(one.exitCode, 0);
    QVERIFY(one.out.startsWith("Usage:\n  chromwick simulate --vision KIND [--severity N] "
                               "COLOUR... [--json]\n"));
    QVERIFY(one.out.contains("\n  chromwick simulate --vision KIND [--severity N] -i IN.png"));
}

void TestCliVision::jsonOfSimulate() {
    const CliRun run =
        runChromwick({"simulate", "--json", "--vision", "deutan", "--severity=60", "e00c59"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(answer.value("vision").toString(), QString("deutan"));
    QCOMPARE(answer.value("severity").toDouble(), 60.0);
    QCOMPARE(answer.value("name").toString(), QString("Deuteranomaly 60 %"));
    const QJsonObject colour = answer.value("colours").toArray().at(0).toObject();
    // input echoes the argument as typed, lowercase and without #, while code gives the normalised
    // form.
    QCOMPARE(colour.value("input").toString(), QString("e00c59"));
    QCOMPARE(colour.value("code").toString(), QString("#E00C59"));
    const chromwick::ColorValue seen = chromwick::simulateVision(
        chromwick::makeColor(0xE0, 0x0C, 0x59), {VisionKind::Deutan, 0.6});
    QCOMPARE(colour.value("seen").toString(), "#" + chromwick::webCodeOf(seen));
    const QJsonObject achromat =
        QJsonDocument::fromJson(
            runChromwick({"simulate", "--json", "--vision", "achromat", "000000"}).out)
            .object();
    // Achromatopsia takes no severity, so its JSON carries severity as null.
    QVERIFY(achromat.value("severity").isNull());
}

void TestCliVision::simulatePicture_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QStringList>("vision");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("severity");
    // The severity column is a fraction, 1.0 for the full deficiency and 0.3 for 30 per cent,
    // matching what the arguments ask of the command.
    QTest::newRow("opaque, deuteranopia")
        << sweepPicture(QImage::Format_RGB32) << QStringList{"--vision", "deutan"}
        << int(VisionKind::Deutan) << 1.0;
    QTest::newRow("with alpha, protanomaly 30 %")
        << sweepPicture(QImage::Format_ARGB32)
        << QStringList{"--vision", "protan", "--severity", "30"} << int(VisionKind::Protan) << 0.3;
    // The colour-table and grey-level rows make the command read PNGs stored in those forms; the
    // expected pixels come from in.png as loaded back, so whatever the conversion changed does not
    // matter.
    QTest::newRow("a colour table, tritanopia")
        << sweepPicture(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)
        << QStringList{"--vision", "tritan"} << int(VisionKind::Tritan) << 1.0;
    QTest::newRow("grey levels, achromatopsia")
        << sweepPicture(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8)
        << QStringList{"--vision", "achromat"} << int(VisionKind::Achromat) << 1.0;
}

// Each pixel of the written PNG is what the per-colour function gives its pixel.
void TestCliVision::simulatePicture() {
    QFETCH(QImage, picture);
    QFETCH(QStringList, vision);
    QFETCH(int, kind);
    QFETCH(double, severity);
    QTemporaryDir dir;
    QVERIFY(picture.save(dir.filePath("in.png"), "PNG"));
    const CliRun run = runChromwick(QStringList{"simulate"} + vision +
                                        QStringList{"-i", "in.png", "-o", "out.png"},
                                    dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // A successful picture run prints nothing on either stream.
    QCOMPARE(run.out + run.err, QByteArray());
    QVERIFY(fileBytes(dir.filePath("out.png")).startsWith("\x89PNG"));
    QImage in;
    QVERIFY(in.load(dir.filePath("in.png"), "PNG"));
    QImage out;
    QVERIFY(out.load(dir.filePath("out.png"), "PNG"));
    QCOMPARE(out.size(), in.size());
    // The output keeps an alpha channel exactly when the input has one.
    QCOMPARE(out.hasAlphaChannel(), in.hasAlphaChannel());
    const Vision simulated{VisionKind(kind), severity};
    int changed = 0;
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            const QRgb expected = seenPixel(in.pixel(x, y), simulated);
            QVERIFY2(out.pixel(x, y) == expected,
                     qPrintable(QString("pixel %1, %2: %3, expected %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(out.pixel(x, y), 8, 16)
                                    .arg(expected, 8, 16)));
            // Counting changed pixels ensures the command did more than copy its input.
            changed += out.pixel(x, y) != in.pixel(x, y);
        }
    }
    // More than half of the 3072 pixels, 1536, must change; the check is skipped for
    // achromatopsia, whose row feeds a grey-level picture.
    if (VisionKind(kind) != VisionKind::Achromat)
        QVERIFY(changed > in.width() * in.height() / 2);
}

// Rows cover a bitmap's signature, a signature followed by junk, a header claiming 20000 x 20000 =
// 400000000 pixels, above the 134217728 in the message, and a plausible 40 x 30 header with no
// pixel data.
void TestCliVision::simulateRefusesWhatIsNoPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("err");
    // Bytes that start like a bitmap lack the PNG signature, so the command names the file as not
    // a PNG picture at all.
    QTest::newRow("a bitmap") << QByteArray("BM\x36\0\0\0", 6)
                              << "chromwick simulate: 'in.png' is not a PNG picture\n";
    // libpng says its own word on standard error first.
    QTest::newRow("a broken PNG") << QByteArray("\x89PNG\r\n\x1A\nxxxx", 12)
                                  << "~chromwick simulate: 'in.png' is a broken PNG picture\n";
    // Refused from its header, before anything is decoded.
    QTest::newRow("beyond the limit")
        << pngClaiming(20000, 20000)
        << "chromwick simulate: 'in.png' is 20000 x 20000 pixels: the program takes pictures of 1 "
           "to 134217728 pixels\n";
    // A header within the limit passes the size check, so the failure comes later, when the empty
    // data is read.
    QTest::newRow("truncated data")
        << pngClaiming(40, 30) << "~chromwick simulate: 'in.png' could not be read";
}

void TestCliVision::simulateRefusesWhatIsNoPicture() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, err);
    QTemporaryDir dir;
    writeBytes(dir.filePath("in.png"), bytes);
    const CliRun run = runChromwick(
        {"simulate", "--vision", "deutan", "-i", "in.png", "-o", "out.png"}, dir.path());
    QCOMPARE(run.exitCode, 1);
    if (err.startsWith('~'))
        QVERIFY2(QString::fromUtf8(run.err).contains(err.mid(1)), qPrintable(described(run)));
    else
        QCOMPARE(QString::fromUtf8(run.err), err);
    // A refused picture leaves no out.png behind.
    QVERIFY(!QFile::exists(dir.filePath("out.png")));
}

void TestCliVision::paletteCheckJson() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("brand.colours"), "648C50\r\nE00C59\r\nFF674F\r\n648c50\r\n");
    const CliRun run = runChromwick({"palette-check", "--json", "brand.colours"}, dir.path());
    QCOMPARE(run.exitCode, 1);
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(answer.value("colours").toArray(), QJsonArray({"#648C50", "#E00C59", "#FF674F"}));
    // The threshold in the JSON is the 0.04 that the text report names.
    QCOMPARE(answer.value("threshold").toDouble(), 0.04);
    QCOMPARE(answer.value("hardToTellApart").toBool(), true);
    const QJsonArray visions = answer.value("visions").toArray();
    QStringList keys;
    for (const QJsonValue& vision : visions)
        keys << vision.toObject().value("vision").toString();
    QCOMPARE(keys, (QStringList{"normal", "protan", "deutan", "tritan", "achromat"}));
    const QJsonObject deutan = visions.at(2).toObject();
    QCOMPARE(deutan.value("name").toString(), QString("Deuteranopia"));
    const QJsonObject pair = deutan.value("pairs").toArray().at(0).toObject();
    QCOMPARE(pair.value("first").toString(), QString("#648C50"));
    QCOMPARE(pair.value("second").toString(), QString("#E00C59"));
    QCOMPARE(pair.value("seenAs").toArray(), QJsonArray({"#8A8053", "#8A8054"}));
    // Only a bound is required of the difference, which keeps the test independent of its exact
    // value.
    QVERIFY(pair.value("difference").toDouble() < 0.01);
    QCOMPARE(visions.at(3).toObject().value("pairs").toArray(), QJsonArray());
}

QTEST_GUILESS_MAIN(TestCliVision)
#include "test_clivision.moc"
