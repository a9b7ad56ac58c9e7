// The Preview page through another colour vision: the vision button and its menu, the mock
// page, the list's swatches and the gradient drawn through the chosen vision (normal vision
// drawing exactly what it drew before), the readout naming the vision, the gradient saved in its
// own colours, the palette check panel, and the settings file left as it was.
#include "formfixture.h"
#include "previewhelpers.h"

#include "app/controls/imagecontrol.h"
#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/pages/preview/contrastreadout.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/mockpage.h"
#include "app/pages/preview/palettecheckpanel.h"
#include "app/pages/preview/visionbutton.h"
#include "colour/vision.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using chromwick::Vision;
using chromwick::VisionKind;

namespace {

// Full-strength deutan vision, which most checks below compare against. Severity is a fraction
// here, so the 60 % menu item later becomes 0.6 and this 1.0 is full strength.
const Vision kDeuteranopia{VisionKind::Deutan, 1.0};

// The colour that a web code becomes through `vision`, returned as a QColor so it compares
// directly with the colours that shapes, palettes and grabbed pixels report. Every expected colour
// in these tests is worked out this way rather than written out.
QColor seen(const char* code, const Vision& vision) {
    return toQColor(
        chromwick::simulateVision(chromwick::colourFromWebCode(QString::fromLatin1(code)), vision));
}

// Picks a kind from the button's menu, as a click on its item does.
void pickKind(PreviewPage* page, VisionKind kind) {
    // Matches by value, so the action index follows the order of VisionButton::kKinds. A kind that
    // is not in that list triggers nothing, and the caller's later checks then fail.
    for (std::size_t i = 0; i < VisionButton::kKinds.size(); ++i) {
        if (VisionButton::kKinds[i] == kind)
            page->visionButton->kindActions[i]->trigger();
    }
    // Runs pending events so that repaints have landed before the caller grabs or reads the page.
    QCoreApplication::processEvents();
}

// Works like pickKind, for the severity menu. `percent` must equal one of the entries of
// kSeverities, for example 60.
void pickSeverity(PreviewPage* page, int percent) {
    for (std::size_t i = 0; i < VisionButton::kSeverities.size(); ++i) {
        if (VisionButton::kSeverities[i] == percent)
            page->visionButton->severityActions[i]->trigger();
    }
    QCoreApplication::processEvents();
}

// Right of the role label written over the swatch.
QColor swatchColour(PreviewPage* page, int entry) {
    // The item rectangle is measured in the viewport, so the viewport is grabbed rather than the
    // list.
    const QRect rect = page->previewList->itemRect(entry);
    // Eight pixels in from the item's right edge, at mid-height, falls on the swatch rather than
    // on the role label drawn over its left part.
    return page->previewList->viewport()->grab().toImage().pixelColor(rect.right() - 8,
                                                                      rect.center().y());
}

// Reads the bytes as Latin-1 so that line endings stay as written. If the file can't be opened, a
// marker text comes back, so two failed reads compare equal rather than the test crashing.
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : "<unreadable>";
}

} // namespace

// Each test builds its own FormFixture, so the window, the page and the program folder start fresh
// and no vision choice carries over between tests.
class TestPreviewVision : public QObject {
    Q_OBJECT
private slots:
    void buttonStartsOnNormalVision();
    // Feeds the next test one row per window size. `grow` is added to the window's minimum size.
    void buttonSitsBesideTheRolesOverlappingNothing_data();
    void buttonSitsBesideTheRolesOverlappingNothing();
    void mockPageAndListThroughTheVision();
    void backToNormalDrawsWhatNormalDrew();
    void severityFollowsTheMenu();
    void readoutNamesTheVision();
    void gradientShownThroughTheVisionSavedInItsOwnColours();
    void paletteCheckOnRequest();
    void settingsFileKeepsItsLines();
};

void TestPreviewVision::buttonStartsOnNormalVision() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    VisionButton* button = page->visionButton;
    // A default-constructed Vision is what the button holds before anything is picked.
    QCOMPARE(button->vision(), Vision{});
    QVERIFY(!button->accessibleName().isEmpty());
    QVERIFY(button->kindActions[0]->isChecked());
    QCOMPARE(button->kindActions[0]->text(), QString("Normal Vision"));
    QVERIFY(!button->severityMenu->isEnabled()); // normal vision has no severity
    QVERIFY(!button->isChecked());
    QCOMPARE(button->toolTip(), QString("Colour vision: Normal vision"));

    pickKind(page, VisionKind::Deutan);
    QVERIFY(button->isChecked()); // down while the page simulates
    QVERIFY(button->severityMenu->isEnabled());
    QVERIFY(button->severityActions[0]->isChecked()); // 100 %
    QCOMPARE(button->toolTip(), QString("Colour vision: Deuteranopia"));
    // The keyboard's click opens the menu and leaves the state to it.
    button->setFocus();
    // Opening the menu from the keyboard holds keyClick until the menu closes. This timer checks
    // every 10 ms and closes the menu so the test can go on. It is stopped afterwards so it can't
    // close any later menu.
    QTimer closer;
    connect(&closer, &QTimer::timeout, button->visionMenu, [button] {
        if (button->visionMenu->isVisible())
            button->visionMenu->close();
    });
    closer.start(10);
    QTest::keyClick(button, Qt::Key_Space);
    closer.stop();
    // Closing the menu without picking anything leaves Deuteranopia in place, so the button stays
    // down.
    QVERIFY(button->isChecked());
    pickKind(page, VisionKind::Achromat);
    QVERIFY(!button->severityMenu->isEnabled());
    pickKind(page, VisionKind::Normal);
    QVERIFY(!button->isChecked());
}

void TestPreviewVision::buttonSitsBesideTheRolesOverlappingNothing_data() {
    QTest::addColumn<QSize>("grow");
    QTest::newRow("smallest window") << QSize(0, 0);
    QTest::newRow("larger") << QSize(400, 200);
}

void TestPreviewVision::buttonSitsBesideTheRolesOverlappingNothing() {
    QFETCH(QSize, grow);
    FormFixture f;
    // The window is sized before the page opens, so the page is laid out at this size from the
    // start.
    f.form->resize(f.form->minimumSize() + grow);
    PreviewPage* page = openPreviewPage(*f.form);
    // Lets the layout settle before any geometry is read.
    QCoreApplication::processEvents();
    QWidget* button = page->visionButton;
    QVERIFY(button->isVisible());
    // On the panel beside the role list (its place and anchors: test_previewmock's layout), clear
    // of every other control.
    QCOMPARE(button->parentWidget(), page->listPanel);
    // Only direct children are checked, because their geometries are in the same panel coordinates
    // as the button's.
    for (QWidget* other : page->listPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isVisible())
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->metaObject()->className()));
    }
    // The button's rectangle in page coordinates, set against the geometries of the sheets, the
    // tabs and the readout.
    const QRect inPage(button->mapTo(page, QPoint(0, 0)), button->size());
    for (QWidget* other : std::initializer_list<QWidget*>{page->previewSheets, page->sheetTabs,
                                                          page->contrastReadout})
        QVERIFY(!other->geometry().intersects(inPage));
}

void TestPreviewVision::mockPageAndListThroughTheVision() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00", "0000FF", "FFCC00"});
    // With all four roles checked, the checks below show which entry plays which part: entry 0 is
    // the background, 1 the rectangle fill, 2 the text and 3 the rectangle outline.
    checkRoles(page, "1111");
    pickKind(page, VisionKind::Deutan);

    QCOMPARE(page->backgroundShape->brushColour(), seen("FF0000", kDeuteranopia));
    QCOMPARE(page->rectangleShape->brushColour(), seen("00FF00", kDeuteranopia));
    QCOMPARE(page->rectangleShape->penColour(), seen("FFCC00", kDeuteranopia));
    QCOMPARE(page->sampleText->palette().color(QPalette::WindowText),
             seen("0000FF", kDeuteranopia));
    // What is painted, too.
    const QImage painted = page->viewerPage->grab().toImage();
    const QRect background = page->backgroundShape->geometry();
    // A point 10 pixels inside the background's corner, away from its edge.
    QCOMPARE(painted.pixelColor(background.topLeft() + QPoint(10, 10)),
             seen("FF0000", kDeuteranopia));
    for (int entry = 0; entry < 4; ++entry) {
        const char* codes[] = {"FF0000", "00FF00", "0000FF", "FFCC00"};
        QCOMPARE(swatchColour(page, entry), seen(codes[entry], kDeuteranopia));
    }
    // The list keeps its own colours: only the view changes.
    QCOMPARE(page->entries(), (QStringList{"FF0000", "00FF00", "0000FF", "FFCC00"}));
    // The viewer still holds pure blue (0, 0, 255) as its text colour, while its palette above
    // shows the simulated colour.
    QCOMPARE(page->viewerPage->textColour(), chromwick::makeColor(0, 0, 255));
}

// Normal vision draws exactly what it drew before any vision was picked.
void TestPreviewVision::backToNormalDrawsWhatNormalDrew() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"336699", "FFFFCC", "993333", "66CC99"});
    checkRoles(page, "1111");
    QCoreApplication::processEvents();
    const QImage before = page->grab().toImage();
    const QImage mockPageBefore = page->viewerPage->grab().toImage();
    pickKind(page, VisionKind::Protan);
    // Protanopia must change the picture. Otherwise the comparison after switching back to normal
    // would prove nothing.
    QVERIFY(page->grab().toImage() != before);
    pickKind(page, VisionKind::Normal);
    QCOMPARE(page->grab().toImage(), before);
    // Severity 0 draws the mock page as normal vision does.
    page->visionButton->setVision({VisionKind::Tritan, 0.0});
    page->onVisionChosen();
    QCoreApplication::processEvents();
    QCOMPARE(page->viewerPage->grab().toImage(), mockPageBefore);
}

void TestPreviewVision::severityFollowsTheMenu() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"E00C59"});
    checkRoles(page, "1000");
    pickKind(page, VisionKind::Deutan);
    pickSeverity(page, 60);
    const Vision sixty{VisionKind::Deutan, 0.6};
    QCOMPARE(page->visionButton->vision(), sixty);
    QCOMPARE(page->backgroundShape->brushColour(), seen("E00C59", sixty));
    // Makes sure 60 % gives a different colour from 100 %, so the check above really tells the two
    // severities apart.
    QVERIFY(seen("E00C59", sixty) != seen("E00C59", kDeuteranopia));
    // Another kind keeps the severity.
    pickKind(page, VisionKind::Protan);
    // Switching to Protan keeps the 0.6 severity, and the readout names the weaker form together
    // with its percentage.
    QCOMPARE(page->backgroundShape->brushColour(), seen("E00C59", {VisionKind::Protan, 0.6}));
    QCOMPARE(page->contrastReadout->text(), QString("Protanomaly 60 %: Text hidden"));
}

void TestPreviewVision::readoutNamesTheVision() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FFFFFF", "E00C59", "648C50"});
    checkRoles(page, "1110");
    const QString normal = page->contrastReadout->text();
    QVERIFY2(normal.startsWith("Text "), qPrintable(normal));
    pickKind(page, VisionKind::Deutan);
    // The two colours on one confusion line: nothing to read for this reader.
    QCOMPARE(page->contrastReadout->text(), QString("Deuteranopia: Text 1.0:1 fail, Lc 0.0"));
    QVERIFY(page->contrastReadout->toolTip().startsWith(
        "Deuteranopia: every colour below as this reader sees it.\nText #8A8053 on #8A8054"));
    pickKind(page, VisionKind::Normal);
    QCOMPARE(page->contrastReadout->text(), normal);
}

void TestPreviewVision::gradientShownThroughTheVisionSavedInItsOwnColours() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    clickTab(page, 1);
    GradientSheet* sheet = page->gradientPage;
    const QImage normal = sheet->gradientView->picture();
    // At normal vision, column 50 of the top row is pure red.
    QCOMPARE(normal.pixelColor(50, 0), QColor(Qt::red));
    pickKind(page, VisionKind::Deutan);
    const QImage shown = sheet->gradientView->picture();
    QCOMPARE(shown.size(), normal.size());
    // Every seventh row is sampled. The test treats each row as one colour across, so column 0 of
    // the normal picture gives the colour that column 60 should show through the vision.
    for (int y = 0; y < shown.height(); y += 7) {
        const QRgb band = normal.pixel(0, y);
        const QColor expected = toQColor(chromwick::simulateVision(
            chromwick::makeColor(qRed(band), qGreen(band), qBlue(band)), kDeuteranopia));
        QCOMPARE(shown.pixelColor(60, y), expected);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("seen.bmp");
    // The path the fixture hands back when the save dialog is asked for a file name, so no dialog
    // waits for input.
    f.seam.saveAnswers = {path};
    QTest::mouseClick(sheet->saveGradientButton, Qt::LeftButton);
    // No messages were shown during the save.
    QCOMPARE(f.seam.texts(), QStringList{});
    QImage saved;
    QVERIFY(saved.load(path, "BMP"));
    // The file holds the normal colours, not the simulated ones. Both images are converted to
    // RGB32 so that a different pixel format after loading doesn't break the comparison.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             normal.convertToFormat(QImage::Format_RGB32));
}

void TestPreviewVision::paletteCheckOnRequest() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"648C50", "E00C59", "FF674F", "648C50"});
    // Brings the page up to date with the new entries before the panel reads them.
    page->updateExample();
    page->visionButton->paletteCheckAction->trigger();
    PaletteCheckPanel* panel = page->paletteCheckPanel;
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QStringList rows;
    for (int row = 0; row < panel->pairList->count(); ++row)
        rows << panel->pairList->item(row)->text();
    // The duplicate 648C50 is counted once, which gives the "3 different colours" below. Each
    // vision that has hard pairs is followed by one row per pair.
    QCOMPARE(rows, (QStringList{
                       "Normal vision: none",
                       "Protanopia: 1 pair hard to tell apart",
                       "#648C50 and #FF674F: seen as #90834B and #90844C, difference under 0.001",
                       "Deuteranopia: 1 pair hard to tell apart",
                       "#648C50 and #E00C59: seen as #8A8053 and #8A8054, difference under 0.001",
                       "Tritanopia: none",
                       "Achromatopsia: none",
                   }));
    QCOMPARE(panel->summaryLabel->text(),
             QString("3 different colours in the list. 2 pairs are hard to tell apart."));
    // Row 2 is the first pair row, and its icon shows the two colours.
    QVERIFY(!panel->pairList->item(2)->icon().isNull()); // the pair's swatches

    // It follows the list while it is open.
    page->clearListAction->trigger();
    addEntries(page, {"000000", "FFFFFF"});
    // While the panel is open, the page's update refreshes it with the new list.
    page->updateExample();
    QCOMPARE(panel->summaryLabel->text(),
             QString("2 different colours in the list. Every reader tells every pair apart."));
    panel->closeButton->click();
    QVERIFY(!panel->isVisible());
}

// Whatever vision the page shows, the settings file is written line for line as without one.
void TestPreviewVision::settingsFileKeepsItsLines() {
    QString written[2];
    // Run 0 never picks a vision and run 1 picks Tritan. The two files that are written must
    // match.
    for (int run = 0; run < 2; ++run) {
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        addEntries(page, {"336699", "FFCC00"});
        if (run == 1)
            pickKind(page, VisionKind::Tritan);
        // Closing the form writes the settings file into the fixture's program folder.
        f.form->close();
        written[run] = fileText(QDir(f.programFolder.path()).filePath("chromwick2.preview"));
    }
    // The entries end the file, each line ending in CRLF, so the file is known to hold them before
    // the two runs are compared.
    QVERIFY(written[0].endsWith("336699\r\nFFCC00\r\n"));
    QCOMPARE(written[1], written[0]);
}

QTEST_MAIN(TestPreviewVision)
#include "test_previewvision.moc"
