// The gradient command writes the very bytes the gradient sheet's save writes for the same
// colours, size, offset and direction.
#include "clirun.h"
#include "formfixture.h"

#include "app/controls/imagecontrol.h"
#include "app/controls/updown.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/previewpage.h"

#include <QCheckBox>
#include <QFile>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestCliGradient : public QObject {
    Q_OBJECT
private slots:
    void sameBytesAsTheSheet_data();
    void sameBytesAsTheSheet();
};

// Each row gives the colour list, the picture size, the offset slider value and the direction; the
// same four values feed both the sheet and the command's arguments, and the rows range from a 1 x
// 7 picture with offset 5 to a 2000 x 20 one.
void TestCliGradient::sameBytesAsTheSheet_data() {
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("three colours, offset 2")
        << QStringList{"FF0000", "00FF00", "0000FF"} << QSize(100, 100) << 2 << true;
    QTest::newRow("two colours: grey end, offset 3, vertical")
        << QStringList{"C0C0C0", "000000"} << QSize(37, 21) << 3 << false;
    QTest::newRow("third colour unused at offset 1")
        << QStringList{"336699", "FFCC00", "00FF00"} << QSize(250, 3) << 1 << true;
    QTest::newRow("odd width rows are padded")
        << QStringList{"FFFFFF", "FF0000", "000000"} << QSize(1, 7) << 5 << false;
    QTest::newRow("large") << QStringList{"000000", "FFFFFF", "FF0000"} << QSize(2000, 20) << 4
                           << false;
}

// Sets up the gradient sheet through its own widgets and saves it as sheet.bmp, then runs the
// gradient command in the same temporary directory to write command.bmp, and requires the two
// files to hold identical bytes.
void TestCliGradient::sameBytesAsTheSheet() {
    QFETCH(QStringList, colours);
    QFETCH(QSize, size);
    QFETCH(int, offset);
    QFETCH(bool, horizontal);

    QTemporaryDir dir;
    FormFixture f;
    f.form->pageTabs->setCurrentIndex(1);
    PreviewPage* page = f.form->previewPage();
    for (const QString& colour : colours)
        page->appendColour(colour);
    // Clicking at the centre of tab 1's rectangle lets the tab bar handle the switch as a real
    // click would.
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {}, page->sheetTabs->tabRect(1).center());
    GradientSheet* sheet = page->gradientPage;
    sheet->widthUpDown->setPosition(size.width());
    sheet->heightUpDown->setPosition(size.height());
    QTest::mouseClick(sheet->applySizeButton, Qt::LeftButton); // "Ok"
    sheet->offsetSlider->setValue(offset);
    sheet->horizontalCheck->setChecked(horizontal);
    QCOMPARE(sheet->gradientView->size(), size);
    f.seam.saveAnswers = {dir.filePath("sheet.bmp")};
    QTest::mouseClick(sheet->saveGradientButton, Qt::LeftButton);
    QCOMPARE(f.seam.texts(), QStringList{});

    QStringList arguments{"gradient"};
    arguments << colours << "--size" << QString("%1x%2").arg(size.width()).arg(size.height())
              << "--offset" << QString::number(offset) << "-o"
              << "command.bmp";
    if (!horizontal)
        arguments << "--vertical";
    // Running in dir.path() makes the relative name command.bmp land beside sheet.bmp.
    const CliRun run = runChromwick(arguments, dir.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QByteArray sheetBytes = fileBytes(dir.filePath("sheet.bmp"));
    QVERIFY(sheetBytes.startsWith("BM"));
    QCOMPARE(fileBytes(dir.filePath("command.bmp")), sheetBytes);
}

QTEST_MAIN(TestCliGradient)
#include "test_cligradient.moc"
