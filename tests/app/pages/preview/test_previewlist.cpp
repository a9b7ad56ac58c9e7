// The preview list on the real window: drawing, selection, drag and drop, Delete, the list menu,
// colour list files and the Preview page's rows of Copy Colour(s).
#include "formfixture.h"
#include "previewhelpers.h"
#include "shadowedtextcheck.h"
#include "store/palettefile.h"

#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/frame/uiseam.h"
#include "app/pages/preview/gradientsheet.h"
#include "colour/namedcolours.h"
#include "colour/webcolour.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

namespace {

// Holds six one-letter entries, none of them a colour code, so the list order reads as a plain
// string such as "ABCDEF". A drop result can then be compared in one step.
const QStringList kLetters{"A", "B", "C", "D", "E", "F"};

// Joins the entries with no separator. With one-letter entries each character is one entry; for
// example, moving C gives "ABDECF".
QString orderOf(PreviewPage* page) {
    return page->entries().join(QString());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A failed open returns a marker text instead of an empty array. A missing file therefore
    // cannot pass as the empty file that the "empty list" save row expects.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Writes a fixture file byte for byte, with no line-end translation since the file is not opened
// in text mode. The open tests thus control exactly which line ends the reader sees.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two list commands are always checked together. This helper and the next return true only
// when both commands agree on the asked state, so a mixed state fails either check.
bool listCommandsEnabled(PreviewPage* page) {
    return page->copySelectedAction->isEnabled() && page->deleteSelectedAction->isEnabled();
}

bool listCommandsDisabled(PreviewPage* page) {
    return !page->copySelectedAction->isEnabled() && !page->deleteSelectedAction->isEnabled();
}

} // namespace

// Each slot builds its own FormFixture. Its seam records dialogs and message boxes, and
// saveAnswers and openAnswers supply the file dialogs' answers; no answer acts as a cancelled
// dialog.
class TestPreviewList : public QObject {
    Q_OBJECT
private slots:
    void drawsSwatchesAndRoleLabels();
    void highlightsSelectedEntries();
    void buttonGlyphs();
    void clickShowsEntryDetails();
    void emptyEntryShowsEmptyDetails();
    void extendedSelection();
    void pressOnSelectedEntryKeepsTheSelection();
    void modifierPressOnUnselectedEntryStartsNoDrag_data();
    void modifierPressOnUnselectedEntryStartsNoDrag();
    void moveWithinTheThresholdIsNoDrag();
    void drop_data();
    void drop();
    void dropBelowTheLastEntryOnlyClearsTheKind();
    void dragReleasedOutsideTheListDropsNothing();
    void pageChangeDuringADragCancelsIt();
    void dragFromAnotherControlIsRefused();
    void deleteKeyWorksWhileMenuItemIsDisabled();
    void deleteNeedsPreviewPageAndCurrentEntry();
    void menuItemsLife();
    void clearList();
    void copyTable_data();
    void copyTable();
    void copySelectedMenuItemRunsTheCopyCommand();
    void saveAsWritesExactBytes_data();
    void saveAsWritesExactBytes();
    void openReplacesTheList();
    void openFileEndingWithTwoLineEnds();
    void openKeepsDetailsAndMenuState();
    void cancelledDialogsChangeNothing();
    void fileErrors_data();
    void fileErrors();
    void menuButtonPopsUpTheListMenu();
};

// "zz" is no web code and is drawn in its lenient colour. Roles 0 and 1 are checked, so entries 0
// and 1 carry the captions Background and Rectangle.
void TestPreviewList::drawsSwatchesAndRoleLabels() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00", "zz"});
    checkRoles(page, "1100");
    QCOMPARE(page->roleLabels, (QStringList{"Background", "Rectangle"}));
    const QImage image = page->previewList->viewport()->grab().toImage();
    const QColor face = page->previewList->palette().color(QPalette::Button);
    const int h = page->previewList->itemHeight();
    // Entries are 22 pixels high, so entry 2 starts at y = 44. Its swatch fill runs from (5, 49)
    // to (width − 6, 60).
    QCOMPARE(h, 22);
    // Entry 2: outline ring in the button face, swatch inset by 4 in its lenient colour.
    const int top = 2 * h;
    QCOMPARE(image.pixelColor(0, top), face);
    QCOMPARE(image.pixelColor(3, top + 3), face);
    QCOMPARE(image.pixelColor(4, top + 4), face); // swatch outline
    QCOMPARE(image.pixelColor(5, top + 5), webColour(u"zz"));
    QCOMPARE(image.pixelColor(image.width() - 6, top + h - 6), webColour(u"zz"));
    QCOMPARE(image.pixelColor(image.width() - 5, top + h - 5), face);
    // Entry 1 carries a role label: white text with a black shadow over the green swatch.
    // Text is smoothed: count pixels near white and near black.
    auto countIn = [&](int entry, bool white) {
        int n = 0;
        // The scan skips a five-pixel margin on every side, so the outline and ring are not
        // counted. Near white means every channel is at least 0xD0, and near black means every
        // channel is at most 0x40; these bounds allow for smoothed edges.
        for (int y = entry * h + 5; y < entry * h + h - 5; ++y) {
            for (int x = 5; x < image.width() - 5; ++x) {
                const QColor c = image.pixelColor(x, y);
                const int low = std::min({c.red(), c.green(), c.blue()});
                const int high = std::max({c.red(), c.green(), c.blue()});
                n += white ? low >= 0xD0 : high <= 0x40;
            }
        }
        return n;
    };
    QVERIFY(countIn(1, true) > 5);
    QVERIFY(countIn(1, false) > 5);
    // Its white letters start one pixel inside the swatch, to the pixel.
    const QRect swatch1 = page->previewList->itemRect(1).adjusted(4, 4, -4, -4);
    // verifyShadowedText gets the swatch interior, the green under the text, the list font, the
    // caption and the text origin one pixel in from the swatch corner.
    verifyShadowedText(image, swatch1.adjusted(1, 1, -1, -1), QColor(0, 255, 0),
                       page->previewList->font(), "Rectangle", swatch1.topLeft() + QPoint(1, 1));
    QCOMPARE(countIn(2, true), 0); // no third label
    QCOMPARE(countIn(2, false), 0);
    // Without role labels nothing is written over the swatches.
    checkRoles(page, "0000");
    const QImage plain = page->previewList->viewport()->grab().toImage();
    int written = 0;
    // With no roles checked, every interior pixel of entry 0 must be exactly FF0000; any written
    // text would change some of them.
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < plain.width() - 5; ++x)
            written += plain.pixelColor(x, y) != webColour(u"FF0000");
    QCOMPARE(written, 0);
}

// The ring between the entry's outline and its swatch shows the state: the highlight for a
// selected entry, focused or not; the button face otherwise, also for the focused caret alone.
void TestPreviewList::highlightsSelectedEntries() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    ColourListBox* list = page->previewList;
    addEntries(page, {"FF0000", "00FF00", "0000FF"});
    // The click both selects entry 1 and gives the list focus, the first state sampled.
    clickEntry(list, 1);
    QVERIFY(list->hasFocus());
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor face = list->palette().color(QPalette::Button);
    const int h = list->itemHeight();
    // Samples (2, 2) inside an entry, a point in the ring between the outline and the swatch.
    auto ringOf = [&](int entry) {
        return list->viewport()->grab().toImage().pixelColor(2, entry * h + 2);
    };
    QCOMPARE(ringOf(1), highlight); // selected and focused
    QCOMPARE(ringOf(0), face);
    // Ctrl+Space unselects entry 1 while the caret stays on it. The caret alone therefore does not
    // colour the ring.
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(page->selectionCount(), 0);
    QCOMPARE(ringOf(1), face); // focused caret, unselected
    // Entry 1 is reselected and then focus is removed: a selected entry keeps the active highlight
    // even without focus.
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    list->clearFocus();
    QCOMPARE(ringOf(1), highlight); // selected, no focus
    QCOMPARE(ringOf(2), face);
    // No entry is drawn while another page is shown: only the list's own button face.
    QCOMPARE(list->viewport()->grab().toImage().pixelColor(10, h + 10), QColor(Qt::green));
    // Code 0 shows another page. The grab still paints the viewport, now with the button face both
    // at the swatch point (10, h + 10) and in the ring.
    f.form->setActivePageByCode(0);
    const QImage hidden = list->viewport()->grab().toImage();
    QCOMPARE(hidden.pixelColor(10, h + 10), face);
    QCOMPARE(hidden.pixelColor(2, h + 2), face);
}

void TestPreviewList::buttonGlyphs() {
    FormFixture f;
    // The page is taken without being opened, so these glyphs are in place from construction.
    PreviewPage* page = f.form->previewPage();
    QVERIFY(page->listMenuButton->text().isEmpty());
    // The menu button has no text. Its icon is requested at 7 × 7 with a pixel ratio of 1, so the
    // pixels map one to one.
    const QImage arrow = page->listMenuButton->icon().pixmap(QSize(7, 7), 1.0).toImage();
    QCOMPARE(arrow.size(), QSize(7, 7));
    // A near-black triangle pointing down, 7 wide and 4 high; the rest transparent.
    QList<int> widths;
    // Counts each row's opaque pixels. Any row that has some must be fully opaque, dark in all
    // channels and centred; for example, a row 5 wide starts at x = 1.
    for (int y = 0; y < 7; ++y) {
        int opaque = 0, first = -1;
        for (int x = 0; x < 7; ++x) {
            const QColor c = arrow.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            QCOMPARE(c.alpha(), 255);
            QVERIFY(c.red() < 0x40 && c.green() < 0x40 && c.blue() < 0x40);
            if (first < 0)
                first = x;
            ++opaque;
        }
        if (opaque > 0) {
            QCOMPARE(first, (7 - opaque) / 2); // centred
            widths << opaque;
        }
    }
    // Four opaque rows, narrowing by two from 7 to 1, form the downward triangle, 7 wide and 4
    // high. The other three rows are empty.
    QCOMPARE(widths, (QList<int>{7, 5, 3, 1}));
    QCOMPARE(page->gradientPage->saveGradientButton->iconSize(), QSize(16, 16));
    QVERIFY(!page->gradientPage->saveGradientButton->icon().pixmap(QSize(16, 16)).isNull());
}

void TestPreviewList::clickShowsEntryDetails() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"336699", "ff00ff", "abc"});
    // Appending entries is not a click, so both list commands start off.
    QVERIFY(listCommandsDisabled(page));
    clickEntry(page->previewList, 0);
    QCOMPARE(page->entryTextLabel->text(), QString("336699"));
    // The RGB field shows the decimal channels joined by semicolons: 0x33, 0x66 and 0x99 give
    // 51;102;153.
    QCOMPARE(page->entryRgbField->text(), QString("51;102;153"));
    QCOMPARE(page->entryKindLabel->text(), chromwick::colourKindOf(u"336699"));
    QCOMPARE(page->entryKindLabel->text(), QString("safe"));
    QVERIFY(listCommandsEnabled(page));

    clickEntry(page->previewList, 1);
    QCOMPARE(page->entryTextLabel->text(), QString("ff00ff"));
    QCOMPARE(page->entryKindLabel->text(), chromwick::colourKindOf(u"ff00ff"));

    // With two entries selected, the text label shows a count and the RGB and kind fields are
    // emptied.
    clickEntry(page->previewList, 2, Qt::ControlModifier);
    QCOMPARE(page->entryTextLabel->text(), QString("Selected: 2"));
    QCOMPARE(page->entryRgbField->text(), QString());
    QCOMPARE(page->entryKindLabel->text(), QString());

    // The Shift-click leaves a range from entry 0 to entry 2 selected, three entries in all.
    clickEntry(page->previewList, 0, Qt::ShiftModifier);
    QCOMPARE(page->entryTextLabel->text(), QString("Selected: 3"));
    // An entry that is no web code shows whatever the lenient reading gives.
    clickEntry(page->previewList, 2, Qt::ControlModifier); // selected: drag start, no change
    QCOMPARE(page->selectionCount(), 3);
    // Each plain Down moves the caret and collapses the selection to the entry under it. After two
    // steps only entry 2, "abc", is selected.
    QTest::keyClick(page->previewList, Qt::Key_Down);
    QCOMPARE(page->currentEntryIndex(), 1);
    QTest::keyClick(page->previewList, Qt::Key_Down);
    QCOMPARE(page->entryTextLabel->text(), QString("abc"));
    QCOMPARE(page->entryRgbField->text(), chromwick::rgbFieldText(u"abc"));

    // Ctrl+Space takes the last selected entry out: nothing is selected, and the details show
    // the entry under the caret.
    QCOMPARE(page->selectionCount(), 1);
    // The fields are filled with a marker, so the checks below prove that Ctrl+Space rewrites all
    // three details.
    page->entryTextLabel->setText("before");
    page->entryRgbField->setText("before");
    page->entryKindLabel->setText("before");
    QTest::keyClick(page->previewList, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(page->selectionCount(), 0);
    QCOMPARE(page->currentEntryIndex(), 2);
    QCOMPARE(page->entryTextLabel->text(), QString("abc"));
    QCOMPARE(page->entryRgbField->text(), chromwick::rgbFieldText(u"abc"));
    QCOMPARE(page->entryKindLabel->text(), chromwick::colourKindOf(u"abc"));
}

// An empty entry (from a file or the settings) has no RGB text and no kind.
void TestPreviewList::emptyEntryShowsEmptyDetails() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    // The empty second entry stands for one that a file or the settings could give. The first
    // click shows normal details for contrast.
    addEntries(page, {"336699", ""});
    clickEntry(page->previewList, 0);
    QCOMPARE(page->entryRgbField->text(), QString("51;102;153"));
    clickEntry(page->previewList, 1);
    QCOMPARE(page->entryTextLabel->text(), QString());
    QCOMPARE(page->entryRgbField->text(), QString());
    QCOMPARE(page->entryKindLabel->text(), QString());
    // An empty entry still counts as a clicked entry, so both list commands turn on.
    QVERIFY(listCommandsEnabled(page));
}

void TestPreviewList::extendedSelection() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    // Clicking 1 and then Shift-clicking 3 selects entries 1 to 3, with the caret on 3. A
    // Ctrl-click on 5 then adds only entry 5, making four.
    clickEntry(list, 1);
    clickEntry(list, 3, Qt::ShiftModifier);
    QCOMPARE(page->selectionCount(), 3);
    QCOMPARE(page->currentEntryIndex(), 3);
    clickEntry(list, 5, Qt::ControlModifier);
    QCOMPARE(page->selectionCount(), 4);
    QVERIFY(list->isSelected(5) && !list->isSelected(4) && !list->isSelected(0));
    // A plain click resets the selection to one entry. Two Shift+Down presses then extend it from
    // 0 over 1 and 2, three entries, with the caret on 2.
    clickEntry(list, 0);
    QCOMPARE(page->selectionCount(), 1);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(page->selectionCount(), 3);
    QCOMPARE(page->currentEntryIndex(), 2);
    // End without modifiers moves the caret to the last entry and selects that entry alone.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(page->selectionCount(), 1);
    QVERIFY(list->isSelected(5));
    // Ctrl+Space toggles the entry under the caret.
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(page->selectionCount(), 0);
    QCOMPARE(page->currentEntryIndex(), 5);
}

// A press on a selected entry starts a drag at once and keeps a multi-selection whole.
void TestPreviewList::pressOnSelectedEntryKeepsTheSelection() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    // Entries 1, 2 and 4 are selected with the caret on 4. The plain click on selected entry 2 is
    // a drag start, so all three stay selected and the caret stays on 4.
    clickEntry(list, 1);
    clickEntry(list, 2, Qt::ControlModifier);
    clickEntry(list, 4, Qt::ControlModifier);
    clickEntry(list, 2);
    QCOMPARE(page->selectionCount(), 3);
    QCOMPARE(page->currentEntryIndex(), 4);
    // Ctrl on an entry that is already selected is also a drag start, not a toggle, so the count
    // stays at 3.
    clickEntry(list, 2, Qt::ControlModifier);
    QCOMPARE(page->selectionCount(), 3);
    // With Shift alone the press selects a range as usual.
    clickEntry(list, 2, Qt::ShiftModifier);
    // The range ends up as entries 2 to 4: entry 3 is added and entry 1 is dropped.
    QCOMPARE(page->selectionCount(), 3);
    QVERIFY(list->isSelected(3) && !list->isSelected(1));
}

void TestPreviewList::modifierPressOnUnselectedEntryStartsNoDrag_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("selectedAfter");
    // Entry 0 is selected first, and Ctrl adds entry 3, so two entries are selected.
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    // Shift selects the range from 0 to 3, four entries.
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 4;
}

// Ctrl or Shift on an unselected entry only changes the selection.
void TestPreviewList::modifierPressOnUnselectedEntryStartsNoDrag() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, selectedAfter);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    clickEntry(list, 0);
    // The drag goes from entry 3 to entry 5 with the modifier held. The press changes the
    // selection but starts no drag, so nothing moves and the caret stays on 3.
    dragFromTo(list, entryCentre(list, 3), entryCentre(list, 5), modifiers);
    QVERIFY(!list->isDragging());
    QCOMPARE(orderOf(page), QString("ABCDEF"));
    QCOMPARE(page->selectionCount(), selectedAfter);
    QCOMPARE(page->currentEntryIndex(), 3);
    QVERIFY(listCommandsEnabled(page)); // no drop happened
}

void TestPreviewList::moveWithinTheThresholdIsNoDrag() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    const QRect first = list->itemRect(1);
    // The press is one pixel above entry 1's bottom and the move ends three pixels below it, on
    // entry 2. That Manhattan distance of 4 is checked next to be under the platform's drag
    // distance.
    const QPoint from(first.center().x(), first.bottom() - 1);
    const QPoint to(first.center().x(), first.bottom() + 3); // on entry 2, a few pixels away
    QVERIFY((to - from).manhattanLength() < QApplication::startDragDistance());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(list->viewport(), to);
    QVERIFY(!list->isDragging());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(orderOf(page), QString("ABCDEF"));
    QVERIFY(listCommandsEnabled(page));
    // The press stays on entry 1, B, and acts as an ordinary click: its details show and both
    // commands are on.
    QCOMPARE(page->entryTextLabel->text(), QString("B"));
}

// In these rows several selected entries go back in their list order as one run. A single entry is
// swapped with the target, rather than moved, when either of the two carries a role label.
void TestPreviewList::drop_data() {
    QTest::addColumn<QString>("roles");       // check marks: two checked roles label two entries
    QTest::addColumn<QString>("selectOrder"); // entries clicked, the first plainly, then Ctrl
    QTest::addColumn<int>("dragFrom");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selectedAfter");

    // C leaves ABCDEF and is put back at index 4, so ABDEF becomes ABDECF.
    QTest::newRow("single move") << "1100"
                                 << "C" << 2 << 4 << "ABDECF"
                                 << "";
    // Target 0 carries a label, so E and A trade places.
    QTest::newRow("single swap with a labelled entry") << "1100"
                                                       << "E" << 4 << 0 << "EBCDAF"
                                                       << "";
    // Here the dragged entry B carries the label, so B and D trade places.
    QTest::newRow("labelled entry dragged swaps") << "1100"
                                                  << "B" << 1 << 3 << "ADCBEF"
                                                  << "";
    // Not moved, so not unselected; the details, menu items and preview follow all the same.
    QTest::newRow("single on itself") << "0000"
                                      << "C" << 2 << 2 << "ABCDEF"
                                      << "C";
    // With entry 0 labelled, even a drop on itself counts as a rewrite, so the selection is
    // cleared.
    QTest::newRow("labelled single on itself is rewritten") << "1100"
                                                            << "A" << 0 << 0 << "ABCDEF"
                                                            << "";
    QTest::newRow("single onto the last entry") << "0000"
                                                << "B" << 1 << 5 << "ACDEFB"
                                                << "";
    // B and C, dragged by C, leave ADEF and come back as a run whose last entry lands on index 4.
    QTest::newRow("block down") << "1100"
                                << "BC" << 2 << 4 << "ADEBCF"
                                << "";
    // Moving up, the run D, E lands with its first entry on index 1, although E was the entry
    // dragged.
    QTest::newRow("block up") << "1100"
                              << "DE" << 4 << 1 << "ADEBCF"
                              << "";
    QTest::newRow("block down, dragged by its first entry") << "0000"
                                                            << "CB" << 1 << 4 << "ADEBCF"
                                                            << "";
    // B and E leave ACDF and go back after A as the run BE, with E on target index 2.
    QTest::newRow("block on both sides of the target") << "0000"
                                                       << "BE" << 4 << 2 << "ABECDF"
                                                       << "";
    QTest::newRow("block on both sides, dragged from above") << "0000"
                                                             << "EB" << 1 << 2 << "ACBEDF"
                                                             << "";
    // A, C and F leave BDE and go back after D as the run ACF. They keep their list order although
    // C was the entry dragged.
    QTest::newRow("block of three, scattered") << "0000"
                                               << "AFC" << 2 << 3 << "BDACFE"
                                               << "";
}

void TestPreviewList::drop() {
    QFETCH(QString, roles);
    QFETCH(QString, selectOrder);
    QFETCH(int, dragFrom);
    QFETCH(int, target);
    QFETCH(QString, expected);
    QFETCH(QString, selectedAfter);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    checkRoles(page, roles);
    ColourListBox* list = page->previewList;
    // The first letter is clicked plainly and the rest with Ctrl. The last letter clicked
    // therefore holds the caret, and it is the entry at dragFrom.
    for (int i = 0; i < selectOrder.size(); ++i)
        clickEntry(list, int(QString("ABCDEF").indexOf(selectOrder.at(i))),
                   i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    QVERIFY(!page->entryTextLabel->text().isEmpty());
    QVERIFY(listCommandsEnabled(page));
    // The caret entry is remembered, so the check after the drop can show that the caret followed
    // it to its new place.
    const QString dragged = page->entryAt(page->currentEntryIndex());
    page->backgroundShape->setBrushColour(Qt::blue); // shows whether the preview is recomputed

    dragEntry(list, dragFrom, target);

    QCOMPARE(orderOf(page), expected);
    // Sorting the result and comparing it with ABCDEF proves that the drop lost and duplicated
    // nothing.
    QString sorted = orderOf(page);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, QString("ABCDEF"));
    QString selected;
    for (int i = 0; i < list->count(); ++i)
        selected += list->isSelected(i) ? list->entry(i) : QString();
    QCOMPARE(selected, selectedAfter);
    QCOMPARE(page->entryAt(page->currentEntryIndex()), dragged);
    // After every row, even the one that moved nothing, both commands are off and the three detail
    // fields are empty.
    QVERIFY(listCommandsDisabled(page));
    QCOMPARE(page->entryTextLabel->text(), QString());
    QCOMPARE(page->entryKindLabel->text(), QString());
    QCOMPARE(page->entryRgbField->text(), QString());
    // The preview was recomputed: the background takes the new first entry, or white.
    QCOMPARE(page->backgroundShape->brushColour(),
             roles.startsWith('1') ? webColour(expected.left(1)) : QColor(Qt::white));
}

// A drop on empty space below both entries keeps the order, the selection, the text, the RGB field
// and the commands. It only empties the kind label.
void TestPreviewList::dropBelowTheLastEntryOnlyClearsTheKind() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FFFFFF", "000000"});
    ColourListBox* list = page->previewList;
    clickEntry(list, 0);
    QCOMPARE(page->entryKindLabel->text(), QString("safe/x11"));
    // y = 3 × itemHeight + 5 lies past the end of the two entries, and itemAtPos confirms that no
    // entry is there.
    const QPoint below(list->viewport()->width() / 2, 3 * list->itemHeight() + 5);
    QVERIFY(list->itemAtPos(below) < 0);
    dragFromTo(list, entryCentre(list, 0), below);
    QCOMPARE(page->entries(), (QStringList{"FFFFFF", "000000"}));
    QCOMPARE(page->entryKindLabel->text(), QString());
    QCOMPARE(page->entryTextLabel->text(), QString("FFFFFF"));
    QCOMPARE(page->entryRgbField->text(), QString("255;255;255"));
    QVERIFY(listCommandsEnabled(page));
    QCOMPARE(page->selectionCount(), 1);
}

void TestPreviewList::dragReleasedOutsideTheListDropsNothing() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    clickEntry(list, 4);
    const QString kind = page->entryKindLabel->text();
    // The kind label gets a marker, because a drop (as below the last entry) empties it.
    page->entryKindLabel->setText("kind before");
    // Point (100, 100) of the page, mapped into the viewport's coordinates, lies outside the list,
    // over the mock page.
    const QPoint overMockPage = list->viewport()->mapFrom(page, QPoint(100, 100));
    dragFromTo(list, entryCentre(list, 4), overMockPage);
    QCOMPARE(orderOf(page), QString("ABCDEF"));
    // Unlike the drop below the last entry, a release outside the list leaves even the kind label
    // alone.
    QCOMPARE(page->entryKindLabel->text(), QString("kind before"));
    QVERIFY(listCommandsEnabled(page));
    QVERIFY(!list->isDragging());
}

// A drop lands only inside the list: another page coming up during the drag (F12 while the
// button is held) cancels it, and the release over the list's place drops nothing.
void TestPreviewList::pageChangeDuringADragCancelsIt() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    QWidget* viewport = list->viewport();
    const QPoint from = entryCentre(list, 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The first move goes one pixel past the drag distance, so the drag starts. The second move
    // carries it over entry 4.
    QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance() + 1, 0));
    QTest::mouseMove(viewport, entryCentre(list, 4));
    QVERIFY(list->isDragging());
    // A running drag sets an application override cursor. Leaving the page must remove it again,
    // as checked after F12.
    QVERIFY(QGuiApplication::overrideCursor());

    // F12 is sent to the form while the button is still held, and it switches the form to page
    // index 2.
    QTest::keyClick(f.form.get(), Qt::Key_F12);
    QCOMPARE(f.form->activePageIndex(), 2);
    QVERIFY(!list->isDragging());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The release comes where entry 4 was. The cancelled drag must not turn it into a drop.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, entryCentre(list, 4));

    // Returns to the Preview page before checking the order, the selection and the commands.
    openPreviewPage(*f.form);
    QCOMPARE(orderOf(page), QString("ABCDEF"));
    QCOMPARE(page->selectionCount(), 1); // the press's selection stays
    QVERIFY(listCommandsEnabled(page));
}

void TestPreviewList::dragFromAnotherControlIsRefused() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, kLetters);
    ColourListBox* list = page->previewList;
    clickEntry(list, 4);
    page->entryKindLabel->setText("kind before");
    // Of these three sources, acceptsListDrag accepts only the list itself; another control and a
    // null source are refused.
    QVERIFY(!page->acceptsListDrag(page->entryRgbField));
    QVERIFY(!page->acceptsListDrag(nullptr));
    QVERIFY(page->acceptsListDrag(list));

    // Builds the drag events by hand with plain text, as another control's drag would carry, and
    // sends them straight to the viewport. Each event must come back not accepted.
    QMimeData mime;
    mime.setText("00FF00");
    const QPoint at = entryCentre(list, 1);
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(orderOf(page), QString("ABCDEF"));
    QCOMPARE(page->entryKindLabel->text(), QString("kind before"));
    QVERIFY(listCommandsEnabled(page));
}

void TestPreviewList::deleteKeyWorksWhileMenuItemIsDisabled() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00", "0000FF", "FFFF00"});
    checkRoles(page, "1000");
    ColourListBox* list = page->previewList;
    // Entries selected by code: no click, so the menu items stay off.
    list->setCurrentIndex(0);
    // The code selects entries 0 and 2 with the caret on 0. There is no click, so both commands
    // stay off.
    list->setSelected(0, true);
    list->setSelected(2, true);
    QVERIFY(listCommandsDisabled(page));
    page->entryTextLabel->setText("before");
    list->setFocus();
    // Delete still removes both selected entries, leaving 00FF00 and FFFF00. With role 0 checked,
    // the background is recomputed to the new first entry.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(page->entries(), (QStringList{"00FF00", "FFFF00"}));
    QCOMPARE(page->selectionCount(), 0);
    QVERIFY(listCommandsDisabled(page));
    QCOMPARE(page->entryTextLabel->text(), QString());
    QCOMPARE(page->backgroundShape->brushColour(), webColour(u"00FF00"));

    // After a click the menu item does the same.
    clickEntry(list, 1);
    // The click turns the commands on. The action then deletes the single selected entry and
    // empties the details again.
    QVERIFY(listCommandsEnabled(page));
    page->deleteSelectedAction->trigger();
    QCOMPARE(page->entries(), (QStringList{"00FF00"}));
    QVERIFY(listCommandsDisabled(page));
    QCOMPARE(page->entryRgbField->text(), QString());
}

void TestPreviewList::deleteNeedsPreviewPageAndCurrentEntry() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    ColourListBox* list = page->previewList;
    // setSelected alone leaves no caret, and onDeleteSelected then deletes nothing.
    list->setSelected(0, true); // selected, but no current entry
    page->onDeleteSelected();
    QCOMPARE(page->entries().size(), 2);
    list->setCurrentIndex(0);
    // With a caret but code 0 showing another page, it still deletes nothing. Code 1 brings the
    // Preview page back, and entry 0 is then deleted.
    f.form->setActivePageByCode(0);
    page->onDeleteSelected();
    QCOMPARE(page->entries().size(), 2);
    f.form->setActivePageByCode(1);
    page->onDeleteSelected();
    QCOMPARE(page->entries(), QStringList{"00FF00"});
}

// Follows the two list commands through a series of actions on one list. Appending, saving and
// opening keep their state, a click turns them on, and a drop, a delete or a clear turns them off.
// Clear, Open and Save as are on from the start.
void TestPreviewList::menuItemsLife() {
    QTemporaryDir dir;
    const QString path = dir.filePath("life.colours");
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    QVERIFY(listCommandsDisabled(page));
    QVERIFY(page->clearListAction->isEnabled() && page->openListAction->isEnabled() &&
            page->saveListAsAction->isEnabled());
    addEntries(page, kLetters);
    QVERIFY(listCommandsDisabled(page)); // appending is no click
    clickEntry(page->previewList, 2);
    QVERIFY(listCommandsEnabled(page));
    f.seam.saveAnswers = {path};
    page->saveListAsAction->trigger();
    QVERIFY(listCommandsEnabled(page));
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    QVERIFY(listCommandsEnabled(page));
    clickEntry(page->previewList, 2);
    dragEntry(page->previewList, 2, 4);
    QVERIFY(listCommandsDisabled(page));
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    // Opening keeps whatever state the commands had, here off after the drop.
    QVERIFY(listCommandsDisabled(page));
    clickEntry(page->previewList, 0);
    QVERIFY(listCommandsEnabled(page));
    page->deleteSelectedAction->trigger();
    QVERIFY(listCommandsDisabled(page));
    clickEntry(page->previewList, 0);
    QVERIFY(listCommandsEnabled(page));
    page->clearListAction->trigger();
    QVERIFY(listCommandsDisabled(page));
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestPreviewList::clearList() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    clickEntry(page->previewList, 0);
    page->clearListAction->trigger();
    // Clearing empties the list and moves the caret to -1. It also blanks the details and
    // recomputes the preview, whose background falls back to white.
    QCOMPARE(page->entries(), QStringList{});
    QCOMPARE(page->currentEntryIndex(), -1);
    QCOMPARE(page->entryTextLabel->text(), QString());
    QCOMPARE(page->entryRgbField->text(), QString());
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::white));
    // On an empty list it still clears the details, disables the menu items and recomputes.
    // Opening an empty file empties the list but keeps the details and the menu items on.
    QTemporaryDir dir;
    // Creates an empty file of zero bytes.
    const QString empty = dir.filePath("empty.colours");
    writeBytes(empty, QByteArray());
    addEntries(page, {"FF0000"});
    clickEntry(page->previewList, 0);
    f.seam.openAnswers = {empty};
    // Opening the empty file empties the list. Unlike Clear, it keeps the details of the clicked
    // FF0000 and leaves the commands on.
    page->openListAction->trigger();
    QCOMPARE(page->entries(), QStringList{});
    QCOMPARE(page->entryTextLabel->text(), QString("FF0000"));
    QVERIFY(listCommandsEnabled(page));
    page->backgroundShape->setBrushColour(Qt::red);
    // The background is set to red by hand, so the white afterwards shows that Clear recomputed
    // the preview on an already empty list.
    page->clearListAction->trigger();
    QCOMPARE(page->entryTextLabel->text(), QString());
    QCOMPARE(page->entryKindLabel->text(), QString());
    QCOMPARE(page->entryRgbField->text(), QString());
    QVERIFY(listCommandsDisabled(page));
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::white));
    QVERIFY(f.seam.boxes.isEmpty());
}

namespace {

// Names one value for each copy scenario. copyTable_data stores them as ints, and copyTable casts
// them back to choose the setup.
enum CopySetup {
    entryRgbFieldThreeSelected,
    entryRgbFieldTwoSelected,
    MenuItemDisabled,
    NoCurrentEntry,
    OneSelected,
    NoneSelectedWithCurrent,
    ThreeSelected,
    AfterADrop,
    EmptyList
};

} // namespace

// Each row names a setup, the clipboard text expected after Ctrl+C and the message box text
// expected, if any.
void TestPreviewList::copyTable_data() {
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("copied"); // empty: the clipboard keeps what it had
    QTest::addColumn<QString>("message");

    // With three characters of the RGB field selected, the whole field text reaches the clipboard,
    // not just the selection.
    QTest::newRow("entryRgbField focused, 3 characters selected")
        << int(entryRgbFieldThreeSelected) << "51;102;153"
        << "";
    // With two characters selected, nothing is copied and no message appears.
    QTest::newRow("entryRgbField focused, 2 characters selected")
        << int(entryRgbFieldTwoSelected) << ""
        << "";
    // Entries selected only by code leave the copy command off, so Ctrl+C shows the prompt
    // instead.
    QTest::newRow("menu item disabled") << int(MenuItemDisabled) << ""
                                        << "Please, select colour from list!";
    // A caret cleared after a click makes Ctrl+C do nothing at all, silently.
    QTest::newRow("no current entry") << int(NoCurrentEntry) << ""
                                      << "";
    // A single selected entry is copied with a leading #.
    QTest::newRow("one selected") << int(OneSelected) << "#336699"
                                  << "";
    // With nothing selected, the caret entry is copied.
    QTest::newRow("none selected, current entry") << int(NoneSelectedWithCurrent) << "#FF0000"
                                                  << "";
    // The first selected entry in list order is copied plainly, and the others follow inside a
    // comment. Each text stays as stored, so 00ff00 stays in lower case.
    QTest::newRow("three selected") << int(ThreeSelected) << "#336699 /* #FF0000 #00ff00 */"
                                    << "";
    // A completed drop switches the menu item off: no selection until the next click.
    QTest::newRow("after a drop") << int(AfterADrop) << ""
                                  << "Please, select colour from list!";
    // An empty list that was never clicked gets the prompt too.
    QTest::newRow("empty list, never clicked") << int(EmptyList) << ""
                                               << "Please, select colour from list!";
}

void TestPreviewList::copyTable() {
    QFETCH(int, setup);
    QFETCH(QString, copied);
    QFETCH(QString, message);

    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    if (setup != EmptyList)
        addEntries(page, {"336699", "FF0000", "00ff00"});
    ColourListBox* list = page->previewList;
    // Ctrl+C goes to the list, except in the two field setups, where it goes to the RGB field.
    QWidget* keyTarget = list;
    switch (CopySetup(setup)) {
    case entryRgbFieldThreeSelected:
    case entryRgbFieldTwoSelected:
        clickEntry(list, 0);
        page->entryRgbField->setFocus();
        // Selects the first three or the first two characters of the field's "51;102;153", which
        // sets up the three-versus-two case.
        page->entryRgbField->setSelection(0, setup == entryRgbFieldThreeSelected ? 3 : 2);
        keyTarget = page->entryRgbField;
        break;
    case MenuItemDisabled:
        list->setCurrentIndex(0);
        list->setSelected(0, true);
        break;
    case NoCurrentEntry:
        clickEntry(list, 0);
        // After the click the caret is cleared by code, which leaves the commands on with no
        // current entry.
        list->setCurrentIndex(-1);
        break;
    case OneSelected:
        clickEntry(list, 0);
        break;
    case NoneSelectedWithCurrent:
        clickEntry(list, 1);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(page->selectionCount(), 0);
        break;
    case ThreeSelected:
        clickEntry(list, 0);
        clickEntry(list, 2, Qt::ShiftModifier);
        break;
    // Entries 0 and 1 are dragged by entry 1 onto entry 2. The run ends with the caret on 2, and
    // the drop switches the commands off.
    case AfterADrop:
        clickEntry(list, 0);
        clickEntry(list, 1, Qt::ShiftModifier);
        dragEntry(list, 1, 2);
        QCOMPARE(page->currentEntryIndex(), 2);
        break;
    case EmptyList:
        break;
    }
    // The clipboard is preset, so a copy that does nothing can be told apart from one that copies.
    QGuiApplication::clipboard()->setText("before");
    keyTarget->setFocus();
    QTest::keyClick(keyTarget, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied.isEmpty() ? QString("before") : copied);
    QCOMPARE(f.seam.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty()) {
        // The prompt is a plain box with the window's own caption.
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Plain);
        QCOMPARE(f.seam.boxes.first().caption, QString("Chromwick"));
    }
    // A successful copy also shows the copied text in the window title.
    if (!copied.isEmpty())
        QCOMPARE(f.form->windowTitle(), "Chromwick [copy colour : " + copied + "]");
}

void TestPreviewList::copySelectedMenuItemRunsTheCopyCommand() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    clickEntry(page->previewList, 0);
    clickEntry(page->previewList, 1, Qt::ControlModifier);
    // With entries 0 and 1 selected, the text starts with entry 0 and puts entry 1 inside a
    // comment. The menu action copies exactly that text.
    QCOMPARE(page->multiSelectionText(), QString("#FF0000 /* #00FF00 */"));
    QGuiApplication::clipboard()->setText("before");
    page->copySelectedAction->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("#FF0000 /* #00FF00 */"));
}

void TestPreviewList::saveAsWritesExactBytes_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    // Writes each entry as stored, followed by CR LF.
    QTest::newRow("three codes") << QStringList{"FF0000", "00FF00", "0000FF"}
                                 << QByteArray("FF0000\r\n00FF00\r\n0000FF\r\n");
    // The text is neither checked nor trimmed: "abc", an empty entry and the surrounding spaces
    // are written as they are.
    QTest::newRow("texts as stored")
        << QStringList{"abc", "", "  x  "} << QByteArray("abc\r\n\r\n  x  \r\n");
    // An empty list writes a file of zero bytes.
    QTest::newRow("empty list") << QStringList{} << QByteArray();
}

void TestPreviewList::saveAsWritesExactBytes() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath("list.colours");
    // An existing file with other content is replaced: no message appears, and the bytes match
    // exactly.
    writeBytes(path, "an older file that is replaced without a question\r\n");
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, entries);
    f.seam.saveAnswers = {path};
    page->saveListAsAction->trigger();
    QCOMPARE(f.seam.texts(), QStringList{});
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(f.seam.dialogFolders, QStringList{f.programFolder.path()});
    QCOMPARE(f.seam.dialogFilters, QStringList{chromwick::savePaletteFilters()});
    QCOMPARE(f.seam.dialogSuffixes, QStringList{"colours"});

    // Round trip: open brings back the same entries.
    page->clearListAction->trigger();
    // A marker entry is appended after clearing. A successful open replaces it with the saved
    // entries.
    page->appendColour("stays only if the open fails");
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    QCOMPARE(page->entries(), entries);
    QCOMPARE(f.seam.dialogFolders.last(), f.programFolder.path());
    // The open dialog also starts in the program folder. It offers colours lists, GIMP palettes
    // and CSS colours.
    QCOMPARE(f.seam.dialogFilters.last(),
             QString("colours list(*.colours);;GIMP palette(*.gpl);;CSS colours(*.css)"));
}

void TestPreviewList::openReplacesTheList() {
    QTemporaryDir dir;
    const QString path = dir.filePath("in.colours");
    // Mixed CR LF and LF line ends are all read as entry breaks, and a last line without an end is
    // also kept.
    writeBytes(path, "00FF00\r\nlower\nlast without end");
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000"});
    checkRoles(page, "1000");
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::red));
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    QCOMPARE(page->entries(), (QStringList{"00FF00", "lower", "last without end"}));
    // Opening leaves no current entry, and the preview is recomputed from the new first entry.
    QCOMPARE(page->currentEntryIndex(), -1);
    QCOMPARE(page->backgroundShape->brushColour(), webColour(u"00FF00")); // recomputed
}

void TestPreviewList::openFileEndingWithTwoLineEnds() {
    QTemporaryDir dir;
    const QString path = dir.filePath("two.colours");
    // The file ends with two CR LF pairs.
    writeBytes(path, "FF0000\r\n00FF00\r\n0000FF\r\n\r\n");
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    // The second line end after 0000FF gives a fourth, empty entry.
    QCOMPARE(page->entries(), (QStringList{"FF0000", "00FF00", "0000FF", ""}));
}

void TestPreviewList::openKeepsDetailsAndMenuState() {
    QTemporaryDir dir;
    const QString path = dir.filePath("in.colours");
    writeBytes(path, "000000\r\n");
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"336699", "FFFFFF"});
    clickEntry(page->previewList, 0);
    f.seam.openAnswers = {path};
    page->openListAction->trigger();
    QCOMPARE(page->entries(), QStringList{"000000"});
    // The details of the clicked 336699 stay, although that entry is no longer in the list.
    QCOMPARE(page->entryTextLabel->text(), QString("336699"));
    QCOMPARE(page->entryRgbField->text(), QString("51;102;153"));
    QVERIFY(listCommandsEnabled(page));
}

void TestPreviewList::cancelledDialogsChangeNothing() {
    QTemporaryDir dir;
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000"});
    // No openAnswers are set, so the dialog acts as cancelled and the list stays as it was.
    page->openListAction->trigger(); // no answer: cancelled
    QCOMPARE(page->entries(), QStringList{"FF0000"});
    page->saveListAsAction->trigger();
    // The save dialog has no answer either, so no .colours file appears in the application folder
    // and no message is shown.
    QCOMPARE(QDir(QCoreApplication::applicationDirPath()).entryList({"*.colours"}), QStringList{});
    QCOMPARE(f.seam.texts(), QStringList{});
}

// Tests two open failures and two save failures, each in a fresh temporary folder that also holds
// an empty subfolder named folder.
void TestPreviewList::fileErrors_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("name"); // inside a fresh temporary folder
    QTest::newRow("open a missing file") << true << "missing.colours";
    QTest::newRow("open a folder") << true << "folder";
    QTest::newRow("save into a missing folder") << false << "nowhere/list.colours";
    QTest::newRow("save onto a folder") << false << "folder";
}

void TestPreviewList::fileErrors() {
    QFETCH(bool, open);
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString path = dir.filePath(name);
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00"});
    checkRoles(page, "1000");
    page->backgroundShape->setBrushColour(Qt::blue); // shows whether the preview was recomputed
    if (open) {
        f.seam.openAnswers = {path};
        page->openListAction->trigger();
    } else {
        f.seam.saveAnswers = {path};
        page->saveListAsAction->trigger();
    }
    // Every failure shows exactly one error box. The list keeps its entries, and the preview keeps
    // its blue background.
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
    // The box must name the path with either native or Qt separators. QVERIFY2 prints the box text
    // when neither form is found.
    QVERIFY2(f.seam.boxes.first().text.contains(QDir::toNativeSeparators(path)) ||
                 f.seam.boxes.first().text.contains(path),
             qPrintable(f.seam.boxes.first().text));
    QCOMPARE(page->entries(), (QStringList{"FF0000", "00FF00"}));
    QCOMPARE(page->backgroundShape->brushColour(), QColor(Qt::blue));
}

void TestPreviewList::menuButtonPopsUpTheListMenu() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    const QPoint point = page->menuListPopupPoint();
    // The offsets are fixed. At the design width the point is (565, 104), so the list panel starts
    // at x 548 there.
    QCOMPARE(point, QPoint(page->listPanel->x() + 12 + 5, 81 + 18 + 5));
    if (page->width() == PreviewPage::kDesignSize.width())
        QCOMPARE(point, QPoint(565, 104));
    QTest::mouseClick(page->listMenuButton, Qt::LeftButton);
    QTRY_VERIFY(page->listMenu->isVisible());
    const QScreen* screen = f.form->screen();
    const QPoint global = f.form->mapToGlobal(point);
    // The menu position is compared only when the menu fits on the screen at that point, as a
    // popup can be moved to fit the screen.
    if (screen->availableGeometry().contains(QRect(global, page->listMenu->sizeHint())))
        QCOMPARE(page->listMenu->pos(), global);
    QStringList captions;
    // Separators are listed as "-", so the expected captions show where the menu is divided.
    for (QAction* action : page->listMenu->actions())
        captions << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(captions, (QStringList{"Copy Selected Colour(s)", "Delete Selected", "Clear List", "-",
                                    "Open", "Save as"}));
    page->listMenu->close();
}

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class defined in this source file.
QTEST_MAIN(TestPreviewList)
#include "test_previewlist.moc"
