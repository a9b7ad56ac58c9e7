// Colour lists in files: which format a name and a chosen filter give, and reading and writing
// each format through files, with errors naming the file (and for a malformed palette the line).
#include "filecontent.h"
#include "store/colourlist.h"
#include "store/palettefile.h"
#include "store/storeerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace chromwick;

// Registers PaletteFormat so it can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(chromwick::PaletteFormat)

namespace {

// Reads a file from the test's data folder, which QFINDTESTDATA locates.
QByteArray fixture(const QString& name) {
    return contentOf(QFINDTESTDATA("data/" + name));
}

// The list the golden files three.colours, three.gpl and three.css are written from.
const QStringList kThree{"FF0000", "00FF00", "336699"};

// Packs plain strings into the TextList the store functions take.
TextList texts(const QStringList& entries) {
    return TextList(entries);
}

// Writes bytes to a file; the checks fail if the file cannot be opened or not every byte is
// written.
void putContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestPaletteFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void filtersPutTheColourListFirst();
    void suffixOfAFilter_data();
    void suffixOfAFilter();
    void formatFollowsExtensionThenFilter_data();
    void formatFollowsExtensionThenFilter();
    void writesEachFormat_data();
    void writesEachFormat();
    void colourListStaysByteForByte();
    void convertsThroughEveryFormat_data();
    void convertsThroughEveryFormat();
    void malformedFileNamesFileAndLine();
    void missingFileNamesTheFile_data();
    void missingFileNamesTheFile();
    void readsEveryEncoding_data();
    void readsEveryEncoding();
    void nulNamesFileAndLine_data();
    void nulNamesFileAndLine();
    void aFileTooLargeToReadBackIsNotWritten_data();
    void aFileTooLargeToReadBackIsNotWritten();
    void gimpPaletteNamedAfterTheFile();

private:
    // A fresh temporary folder for each test function; replacing it deletes the previous folder
    // with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QTest calls init before every test function, so no test sees files another test left behind.
void TestPaletteFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPaletteFile::filtersPutTheColourListFirst() {
    // The colour list comes first, and the filters are joined with ";;" as Qt file dialogs take
    // them.
    QCOMPARE(paletteFilters(),
             QString("colours list(*.colours);;GIMP palette(*.gpl);;CSS colours(*.css)"));
}

void TestPaletteFile::suffixOfAFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("colours") << "colours list(*.colours)"
                             << "colours";
    QTest::newRow("gimp") << "GIMP palette(*.gpl)"
                          << "gpl";
    QTest::newRow("bitmap") << "bitmap(*.bmp)"
                            << "bmp";
    // A suffix is given only when the filter holds a single "*.suffix" pattern. Several patterns,
    // a bare "*" or no filter give an empty suffix.
    QTest::newRow("two patterns") << "pictures(*.png *.bmp)" << QString();
    QTest::newRow("any file") << "all(*)" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestPaletteFile::suffixOfAFilter() {
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(suffixOfFilter(filter), suffix);
}

void TestPaletteFile::formatFollowsExtensionThenFilter_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<PaletteFormat>("format");
    const QString colours = kColourListFilter;
    const QString gimp = kGimpPaletteFilter;
    const QString css = kCssPaletteFilter;
    // A known extension, compared without regard to case, wins over the filter. Only when the name
    // has none of .colours, .gpl or .css does the filter decide, and with no filter the colour
    // list is chosen.
    QTest::newRow("typed .gpl, default filter") << "/d/a.gpl" << colours << PaletteFormat::Gimp;
    QTest::newRow("typed .css, default filter") << "/d/a.css" << colours << PaletteFormat::Css;
    QTest::newRow("extension in capitals") << "/d/A.GPL" << colours << PaletteFormat::Gimp;
    QTest::newRow("typed .colours, gimp filter")
        << "/d/a.colours" << gimp << PaletteFormat::ColourList;
    QTest::newRow("other extension, gimp filter") << "/d/a.txt" << gimp << PaletteFormat::Gimp;
    QTest::newRow("no extension, css filter") << "/d/a" << css << PaletteFormat::Css;
    QTest::newRow("no extension, default filter") << "/d/a" << colours << PaletteFormat::ColourList;
    QTest::newRow("no filter reported") << "/d/a.txt" << QString() << PaletteFormat::ColourList;
    // Only the part after the last dot of the file name itself counts. ".bak" is unknown, so the
    // filter decides; a folder named "x.css" gives nothing.
    QTest::newRow("only the last extension counts")
        << "/d/a.gpl.bak" << colours << PaletteFormat::ColourList;
    QTest::newRow("a folder's extension is not the file's")
        << "/d/x.css/a" << colours << PaletteFormat::ColourList;
}

void TestPaletteFile::formatFollowsExtensionThenFilter() {
    QFETCH(QString, path);
    QFETCH(QString, filter);
    QFETCH(PaletteFormat, format);
    QCOMPARE(paletteFormatFor(path, filter), format);
}

void TestPaletteFile::writesEachFormat_data() {
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("golden");
    QTest::newRow("colours") << PaletteFormat::ColourList << "three.colours";
    QTest::newRow("gimp") << PaletteFormat::Gimp << "three.gpl";
    QTest::newRow("css") << PaletteFormat::Css << "three.css";
}

void TestPaletteFile::writesEachFormat() {
    QFETCH(PaletteFormat, format);
    QFETCH(QString, golden);
    // The GIMP palette is named after the file.
    const QString path = m_dir->filePath("three");
    writePaletteFile(path, format, texts(kThree));
    // The file is compared byte for byte with the golden file, then read back through the same
    // format.
    QCOMPARE(contentOf(path), fixture(golden));
    QCOMPARE(readPaletteFile(path, format).toStringList(), kThree);
}

// Anything a colour list holds, empty lines and texts that are no codes, as before.
void TestPaletteFile::colourListStaysByteForByte() {
    // Empty lines, lower case, a leading '#' and text that is no code are all kept as they are,
    // including the empty last line.
    const QStringList odd{"", "abc", "ff0000", "#336699", ""};
    const QString viaPalette = m_dir->filePath("a.colours");
    const QString direct = m_dir->filePath("b.colours");
    writePaletteFile(viaPalette, PaletteFormat::ColourList, texts(odd));
    writeColourListFile(direct, texts(odd));
    QCOMPARE(contentOf(viaPalette), contentOf(direct));
    // Both paths must give the same bytes and the same list, so the palette functions change
    // nothing for this format.
    QCOMPARE(readPaletteFile(viaPalette, PaletteFormat::ColourList), readColourListFile(direct));
    QCOMPARE(readPaletteFile(viaPalette, PaletteFormat::ColourList).toStringList(), odd);
}

void TestPaletteFile::convertsThroughEveryFormat_data() {
    QTest::addColumn<PaletteFormat>("first");
    QTest::addColumn<PaletteFormat>("second");
    QTest::newRow("gimp then css") << PaletteFormat::Gimp << PaletteFormat::Css;
    QTest::newRow("css then gimp") << PaletteFormat::Css << PaletteFormat::Gimp;
    QTest::newRow("colours then gimp") << PaletteFormat::ColourList << PaletteFormat::Gimp;
}

void TestPaletteFile::convertsThroughEveryFormat() {
    QFETCH(PaletteFormat, first);
    QFETCH(PaletteFormat, second);
    const QStringList entries{"FF6600", "0066CC", "333333", "FFFFFF", "ABCDEF", "000000"};
    // The list read from the first format is written in the second with no step between, so what
    // one reader returns is exactly what another writer takes.
    writePaletteFile(m_dir->filePath("one"), first, texts(entries));
    writePaletteFile(m_dir->filePath("two"), second,
                     readPaletteFile(m_dir->filePath("one"), first));
    // The codes are upper-case six-digit hexadecimal, the form the readers return, so they survive
    // both conversions unchanged.
    QCOMPARE(readPaletteFile(m_dir->filePath("two"), second).toStringList(), entries);
}

void TestPaletteFile::malformedFileNamesFileAndLine() {
    const QString path = m_dir->filePath("bad palette %2.gpl"); // a placeholder stays as it is
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture("bad-channel.gpl"));
    file.close();
    // storeErrorOf runs the call and gives the StoreError's message. The reason and line number
    // come from the GIMP reader, and the path is shown with native separators.
    QCOMPARE(storeErrorOf([&] { readPaletteFile(path, PaletteFormat::Gimp); }),
             QString("Cannot read file \"%1\". Line 5: \"12 abc 7\tBroken\" is not a colour: "
                     "red, green and blue from 0 to 255 expected.")
                 .arg(QDir::toNativeSeparators(path)));
}

void TestPaletteFile::missingFileNamesTheFile_data() {
    QTest::addColumn<PaletteFormat>("format");
    QTest::newRow("colours") << PaletteFormat::ColourList;
    QTest::newRow("gimp") << PaletteFormat::Gimp;
    QTest::newRow("css") << PaletteFormat::Css;
}

void TestPaletteFile::missingFileNamesTheFile() {
    QFETCH(PaletteFormat, format);
    const QString path = m_dir->filePath("missing");
    // Reading an absent file must fail with a message that names the path.
    const QString message = storeErrorOf([&] { readPaletteFile(path, format); });
    QVERIFY2(message.contains(path), qPrintable(message));
    // "no/such/folder" does not exist in the fresh temporary folder, so the file cannot be
    // created, and that message must name the path too.
    const QString unwritable = m_dir->filePath("no/such/folder/x");
    const QString writeMessage =
        storeErrorOf([&] { writePaletteFile(unwritable, format, texts({"FFFFFF"})); });
    QVERIFY2(writeMessage.contains(unwritable), qPrintable(writeMessage));
}

// Files as other editors save them read as their colours in every format.
void TestPaletteFile::readsEveryEncoding_data() {
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("fixtureName");
    const auto colours = PaletteFormat::ColourList;
    // The mark no longer turns FF0000 into another colour.
    QTest::newRow("colours with a UTF-8 mark") << colours << "bom.colours";
    QTest::newRow("colours in UTF-16") << colours << "utf16.colours";
    QTest::newRow("colours in UTF-16 without a mark") << colours << "utf16le-nobom.colours";
    QTest::newRow("css in UTF-16") << PaletteFormat::Css << "utf16.css";
    QTest::newRow("gpl in UTF-32") << PaletteFormat::Gimp << "utf32.gpl";
}

void TestPaletteFile::readsEveryEncoding() {
    QFETCH(PaletteFormat, format);
    QFETCH(QString, fixtureName);
    const QString path = m_dir->filePath(fixtureName);
    // The fixture is copied into the temporary folder first, so the file read is one the test made
    // from known bytes.
    putContent(path, fixture(fixtureName));
    // Whatever the encoding and whether or not there is a mark, each file gives the same three
    // codes.
    QCOMPARE(readPaletteFile(path, format).toStringList(), kThree);
}

// A NUL is damage: the whole file is refused, naming it and the line, instead of the colours
// before it read as if they were all.
void TestPaletteFile::nulNamesFileAndLine_data() {
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("fixtureName");
    QTest::newRow("colours") << PaletteFormat::ColourList << "nul.colours";
    QTest::newRow("css") << PaletteFormat::Css << "nul.css";
}

void TestPaletteFile::nulNamesFileAndLine() {
    QFETCH(PaletteFormat, format);
    QFETCH(QString, fixtureName);
    const QString path = m_dir->filePath(fixtureName);
    putContent(path, fixture(fixtureName));
    QCOMPARE(storeErrorOf([&] { readPaletteFile(path, format); }),
             QString("Cannot read file \"%1\". Line 3: This line holds a NUL byte (0): the file "
                     "is damaged, or it is no text.")
                 .arg(QDir::toNativeSeparators(path)));
}

// The program never writes a file it would refuse to read: a list whose file would be larger
// than the limit is refused before its bytes are made, and what was there stays.
void TestPaletteFile::aFileTooLargeToReadBackIsNotWritten_data() {
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("golden");
    QTest::newRow("colours") << PaletteFormat::ColourList << "three.colours";
    QTest::newRow("gimp") << PaletteFormat::Gimp << "three.gpl";
    QTest::newRow("css") << PaletteFormat::Css << "three.css";
}

void TestPaletteFile::aFileTooLargeToReadBackIsNotWritten() {
    QFETCH(PaletteFormat, format);
    QFETCH(QString, golden);
    const QString path = m_dir->filePath("three");
    // The golden file's length is the exact size this list makes in this format.
    const qint64 size = fixture(golden).size();
    putContent(path, "before\r\n");
    // The limit is one byte under that size. The message gives the size the file would have and
    // the limit, e.g. "60 bytes, more than the 59 bytes" for a 60-byte file.
    QCOMPARE(storeErrorOf([&] { writePaletteFile(path, format, texts(kThree), size - 1); }),
             QString("Cannot write file \"%1\". It would be %2 bytes, more than the %3 bytes the "
                     "program reads back.")
                 .arg(QDir::toNativeSeparators(path))
                 .arg(size)
                 .arg(size - 1));
    // The eight bytes put there before are still all the file holds.
    QCOMPARE(contentOf(path), QByteArray("before\r\n"));
    // With the limit equal to the size, the write goes ahead: a file exactly at the limit is
    // allowed.
    writePaletteFile(path, format, texts(kThree), size);
    QCOMPARE(contentOf(path), fixture(golden));
}

// The palette is named after the whole name before its extension.
void TestPaletteFile::gimpPaletteNamedAfterTheFile() {
    // "brand.v2.gpl" loses only its last suffix, giving "brand.v2".
    const QString path = m_dir->filePath("brand.v2.gpl");
    writePaletteFile(path, PaletteFormat::Gimp, texts(kThree));
    // The name is on the file's second line, index 1 after splitting at LF.
    QCOMPARE(contentOf(path).split('\n').value(1), QByteArray("Name: brand.v2"));
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestPaletteFile)
#include "tst_palettefile.moc"
