// The colour check of the Other Colours page on the real window: the check and its "#" and
// length rules, the keys of the code field, the named colour drop-down, the suggestion strip,
// Add to Preview, the colour dialog, the first values, the drawing and the page's copy rows.
#include "app/controls/qtcolour.h"
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/preview/previewpage.h"
#include "colour/namedcolours.h"
#include "colour/safepalette.h"
#include "shadowedtextcheck.h"
#include "test_othersupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <stdexcept>

namespace {

// The status line's text colour after a check of a web-safe code; firstShowValues and the check
// rows expect this exact green.
const QColor kLime(0, 255, 0);
// The status line's text colour after a check of a code that is not web-safe; every "not safe" row
// of check_data pairs its status with it.
const QColor kNotSafe(0xFF, 0x66, 0x99);

// Everything a check can change.
struct CheckState {
    // The code field's text, with or without its '#', as typed or as the check rewrote it.
    QString edit;
    QString rgb;
    // The status line's text, "#" plus the code plus the safe or not-safe sentence.
    QString status;
    // The WindowText colour of the status line's palette, kLime or kNotSafe after a successful
    // check.
    QColor statusColour;
    // All five strip cells in column order: 0 the screenshot cell, 1 the user cell, 2 to 4 the
    // suggestions.
    QStringList cells;
    // The strip's current column; tests that expect only a move patch this one field and then
    // compare whole states.
    int currentCol;
    // The current index of the named colour drop-down; 0 is its "None" row.
    int row;
    chromwick::ColorValue checked;
    // Whether Check is enabled; a key in the code field enables it and a successful check disables
    // it.
    bool checkEnabled;

    // The defaulted comparison is member by member, so comparing two whole states fails on a
    // change to any one of the nine fields.
    bool operator==(const CheckState&) const = default;
};

// Reads each field straight from the widgets, so a state taken before an action can be compared
// with one taken after it.
CheckState stateOf(ColourCheck* check) {
    QStringList cells;
    // Five columns, the same count stripSettings checks with colCount.
    for (int col = 0; col < 5; ++col)
        cells << check->suggestionStrip->cell(col, 0);
    // The values go in the order the fields are declared in CheckState.
    return {check->hexField->text(),
            check->rgbField->text(),
            check->statusLine->text(),
            check->statusLine->palette().color(QPalette::WindowText),
            cells,
            check->suggestionStrip->col(),
            check->namedColourBox->currentIndex(),
            check->checkedColour(),
            check->checkButton->isEnabled()};
}

// Types into the code field as a user does: clear it, then the characters.
void typeCode(ColourCheck* check, const QString& text) {
    QLineEdit* edit = check->hexField;
    edit->setFocus();
    // Selecting all and pressing Delete empties the field, so the typed text replaces what was
    // there rather than joining it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Empty text still leaves the Delete key behind, and any key enables Check, so even the ""
    // format-error row can press an enabled button.
    if (!text.isEmpty())
        QTest::keyClicks(edit, text);
}

// A check from the Check button, of a code typed in the field.
void checkTyped(ColourCheck* check, const QString& text) {
    typeCode(check, text);
    // A real mouse click, so it only checks while the button is enabled, unlike Enter in the
    // field.
    QTest::mouseClick(check->checkButton, Qt::LeftButton);
}

void clickCell(StringGrid* grid, int col) {
    // CellRect is in viewport coordinates, so the click goes to the grid's viewport at the cell's
    // centre.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(col, 0).center());
}

// What the system delivers for a double click: press, release, double click, release.
void doubleClickCell(StringGrid* grid, int col) {
    const QPoint at = grid->CellRect(col, 0).center();
    // The first press and release make the cell current, as a single click does, before the double
    // click event arrives.
    sendMouse(grid->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // The double click event itself is the one that adds the current cell's code to the preview
    // list.
    sendMouse(grid->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QStringList suggestionsFor(const QString& code) {
    // The expected suggestions come from the same safeSuggestions the page uses, so the rows
    // depend on no fixed codes.
    const auto three = chromwick::safeSuggestions(chromwick::colourFromWebCode(code));
    // Only the first three are taken, one for each of columns 2 to 4.
    return {three[0], three[1], three[2]};
}

QStringList suggestionCells(ColourCheck* check) {
    // Columns 2 to 4 only; the user cell and the screenshot cell are left out.
    return {check->suggestionStrip->cell(2, 0), check->suggestionStrip->cell(3, 0),
            check->suggestionStrip->cell(4, 0)};
}

// Picks a row of the closed drop-down with the keyboard, as a user does: from the row above.
void chooseRowByKeyboard(NamedColourBox* box, int row) {
    // Setting the row by code first runs no handler (selectingRowFromCodeRunsNoHandler), so only
    // the Down key counts as the user's choice; for row 0 the index starts at -1 and Down lands on
    // row 0.
    box->setCurrentIndex(row - 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
}

} // namespace

class TestOtherCheck : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with an empty clipboard, so text left by an earlier test cannot satisfy a
    // clipboard comparison.
    void init() { QGuiApplication::clipboard()->clear(); }

    // The slots come in groups: the check and its keys, the drop-down, the suggestion strip, the
    // buttons and the dialog, the drawing, and Copy Colour(s).
    void firstShowValues();
    void check_data();
    void check();
    void checkingWhiteAfterAnotherColourEmptiesSuggestions();
    void failureInsideTheCheckKeepsTheStepsDone();
    void lettersTypedTurnUpperCaseAndLengthIsSeven();
    void anyKeyEnablesCheck();
    void enterChecksEvenWhileCheckIsDisabled();
    void enterAfterFormatErrorLeavesCheckEnabled();

    void dropDownChoice_data();
    void dropDownChoice();
    void dropDownChoiceFromTheOpenList();
    void choosingNoneChangesNothing();
    void selectingRowFromCodeRunsNoHandler();

    void clickOnSuggestionChecksIt();
    void clickOnEmptyCellOnlyMovesTheCurrentCell();
    void clickOnScreenshotCellDoesNothing();
    void keyboardMoveChecksTheCell();
    void stripMouse_data();
    void stripMouse();
    void currentCellMovedByCodeRunsTheClick();
    void doubleClick_data();
    void doubleClick();
    void enterInStripAddsAndStays();
    void pointerShapeOverStrip_data();
    void pointerShapeOverStrip();

    void addToPreviewBeforeAnyCheck();
    void addToPreviewAfterFormatError();
    void colourDialogStartsAtCheckedColourAndChecks();
    void cancelledColourDialogChangesNothing();

    void stripSettings();
    void stripColumnsFollowResize();
    void stripCellDrawing();
    void namedRowDrawing();
    void namedRowsDrawnOnlyOnThisPage();

    void copyRows_data();
    void rightClickKeepsTheRgbSelection_data();
    void rightClickKeepsTheRgbSelection();
    void copyRows();
    void ctrlCInTheCodeFieldCopiesTheColour_data();
    void ctrlCInTheCodeFieldCopiesTheColour();
};

void TestOtherCheck::firstShowValues() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // The Other Colours page is page 2 on first show; Preview is page 1.
    QCOMPARE(f.form->activePageIndex(), 2);
    // Row 113 is the drop-down's row for FFFFFF, the first value of the code field.
    QCOMPARE(check->namedColourBox->currentIndex(), 113);
    QCOMPARE(check->namedColourBox->currentText(), QString("FFFFFF"));
    QCOMPARE(check->statusLine->text(), QString("#FFFFFF: This is safe colour for browsers!"));
    QCOMPARE(check->statusLine->palette().color(QPalette::WindowText), kLime);
    QCOMPARE(check->statusLine->palette().color(check->statusLine->backgroundRole()),
             QColor(Qt::black));
    QCOMPARE(check->hexField->text(), QString("FFFFFF"));
    QCOMPARE(check->rgbField->text(), QString("255;255;255"));
    QVERIFY(check->rgbField->isReadOnly());
    // Check starts disabled, as after a successful check; only a key in the code field enables it.
    QVERIFY(!check->checkButton->isEnabled());
    QVERIFY(!check->autoAddCheck->isChecked());
    QCOMPARE(check->checkedColour(), chromwick::makeColor(255, 255, 255));
    // Column 1, the user cell, is current from the start, since column 0 can never be.
    QCOMPARE(check->suggestionStrip->col(), 1);
    // White is web-safe, so it has no suggestions and columns 2 to 4 start empty.
    QCOMPARE(suggestionCells(check), QStringList({"", "", ""}));
    QCOMPARE(check->suggestionStrip->cell(0, 0), QString("FFFFFF"));
    QCOMPARE(check->suggestionStrip->cell(1, 0), QString("FFFFFF"));
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestOtherCheck::check_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<bool>("formatError");
    QTest::addColumn<QString>("editAfter");
    QTest::addColumn<QString>("cell1");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("statusColour");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("suggestions");

    // The two status sentences; a status is "#", the code, then one of these.
    const QString safe = ": This is safe colour for browsers!";
    const QString notSafe = ": This is not safe colour for browsers.";
    // With column 1 current the field keeps the typed '#', while cell 1 gets the six digits only.
    QTest::newRow("#FF0000, column 1 current")
        << "#FF0000" << 1 << false << "#FF0000"
        << "FF0000"
        << "#FF0000" + safe << kLime << "255;0;0" << 7 << QStringList({"", "", ""});
    // The same code with column 3 current: the check rewrites the field without its '#' and makes
    // column 1 current again.
    QTest::newRow("#FF0000, column 3 current")
        << "#FF0000" << 3 << false << "FF0000"
        << "FF0000"
        << "#FF0000" + safe << kLime << "255;0;0" << 7 << QStringList({"", "", ""});
    // Seven characters without a leading '#' lose the first one, so "F#0000" reaches cell 1, its
    // RGB text is "227;0;0" and no drop-down row matches it.
    QTest::newRow("FF#0000 drops its first character")
        << "FF#0000" << 1 << false << "FF#0000"
        << "F#0000"
        << "#F#0000" + notSafe << kNotSafe << "227;0;0" << 0 << suggestionsFor("F#0000");
    // FFA07A stands in the drop-down twice, at rows 5 and 16 (dropDownChoice uses 16); a check
    // always selects the first of them.
    QTest::newRow("FFA07A is row 5, never 16")
        << "FFA07A" << 1 << false << "FFA07A"
        << "FFA07A"
        << "#FFA07A" + notSafe << kNotSafe << "255;160;122" << 5 << suggestionsFor("FFA07A");
    // Letters that are no hexadecimal digits pass the format; their RGB text comes from rgbText,
    // as the page's own would.
    QTest::newRow("letters that are no hexadecimal digits")
        << "GHIJKL" << 1 << false << "GHIJKL"
        << "GHIJKL"
        << "#GHIJKL" + notSafe << kNotSafe << chromwick::rgbText(u"GHIJKL") << 0
        << suggestionsFor("GHIJKL");
    // The field upper-cases letters as they are typed, so the check sees "1A2B3C".
    QTest::newRow("typed lower case")
        << "1a2b3c" << 1 << false << "1A2B3C"
        << "1A2B3C"
        << "#1A2B3C" + notSafe << kNotSafe << "26;43;60" << 0 << suggestionsFor("1A2B3C");
    // Each of these four makes the check show "Format error!"; their other columns are
    // placeholders, since check() returns before fetching them.
    for (const char* bad : {"F#0000", "ABC", "ABCDEF1", ""})
        QTest::newRow(qPrintable(QString("format error: '%1'").arg(bad)))
            << bad << 1 << true << QString() << QString() << QString() << QColor() << QString() << 0
            << QStringList();
}

void TestOtherCheck::check() {
    QFETCH(QString, typed);
    QFETCH(int, startCol);
    QFETCH(bool, formatError);
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // The column current before the check decides whether the field keeps its '#', as the two
    // FF0000 rows show.
    check->suggestionStrip->setCurrentCell(startCol, 0);
    typeCode(check, typed);
    // Typing enabled the button, so the mouse click below does run the check.
    QVERIFY(check->checkButton->isEnabled());
    // Taken after typing, so a format error must leave the typed text and every other field
    // exactly as they were.
    const CheckState before = stateOf(check);

    QTest::mouseClick(check->checkButton, Qt::LeftButton);

    if (formatError) {
        // One Information box with the caption "Information" is the only effect of a format error.
        QCOMPARE(f.seam.boxes.size(), 1);
        QCOMPARE(f.seam.boxes[0].kind, UiSeam::BoxKind::Information);
        QCOMPARE(f.seam.boxes[0].caption, QString("Information"));
        QCOMPARE(f.seam.boxes[0].text, QString("Format error!"));
        QCOMPARE(stateOf(check), before);
        return;
    }
    // Fetched only here: the format-error rows carry no values for these columns.
    QFETCH(QString, editAfter);
    QFETCH(QString, cell1);
    QFETCH(QString, status);
    QFETCH(QColor, statusColour);
    QFETCH(QString, rgb);
    QFETCH(int, row);
    QFETCH(QStringList, suggestions);
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(check->hexField->text(), editAfter);
    QCOMPARE(check->suggestionStrip->cell(1, 0), cell1);
    // Every successful check makes column 1 current, whichever column was current before.
    QCOMPARE(check->suggestionStrip->col(), 1);
    QCOMPARE(check->statusLine->text(), status);
    QCOMPARE(check->statusLine->palette().color(QPalette::WindowText), statusColour);
    QCOMPARE(check->rgbField->text(), rgb);
    QCOMPARE(check->namedColourBox->currentIndex(), row);
    QCOMPARE(suggestionCells(check), suggestions);
    // The checked colour always follows cell 1, not the field, which may keep a '#'.
    QCOMPARE(check->checkedColour(), chromwick::colourFromWebCode(cell1));
    // A check never writes column 0; its FFFFFF is the screenshot cell's first value.
    QCOMPARE(check->suggestionStrip->cell(0, 0), QString("FFFFFF")); // the screenshot cell stays
    QVERIFY(!check->checkButton->isEnabled());
    // The page's syncFlag is back at 0 once a check returns.
    QCOMPARE(check->syncFlag, 0);
}

void TestOtherCheck::checkingWhiteAfterAnotherColourEmptiesSuggestions() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    // 1A2B3C is not web-safe, so its check fills the suggestion cells; the next line proves they
    // hold something.
    QCOMPARE(suggestionCells(check), suggestionsFor("1A2B3C"));
    QVERIFY(!suggestionCells(check).join(QString()).isEmpty());
    checkTyped(check, "FFFFFF");
    // Checking white afterwards empties the three cells rather than leaving 1A2B3C's suggestions
    // in them.
    QCOMPARE(suggestionCells(check), QStringList({"", "", ""}));
    QCOMPARE(check->namedColourBox->currentIndex(), 113);
}

// The failure is "Format error!"; cell 1, the current cell, the checked colour and the drop-down
// keep what the steps before it did, while the status line, the suggestions and the Check button
// are left as they were.
void TestOtherCheck::failureInsideTheCheckKeepsTheStepsDone() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // 336699 is web-safe, so no suggestions are set and cell 2 can take a hand-written marker
    // below.
    checkTyped(check, "336699"); // web-safe: no suggestions
    check->suggestionStrip->setCell(2, 0, "003366");
    // Row 52 by code runs no handler; the failed check must move it on to row 5, FFA07A's first
    // row.
    check->namedColourBox->setCurrentIndex(52);
    typeCode(check, "FFA07A");
    const QString statusBefore = check->statusLine->text();
    QCOMPARE(statusBefore, QString("#336699: This is safe colour for browsers!"));

    const QString rgbBefore = check->rgbField->text();
    // Replacing the RGB text function with one that throws makes the check fail midway, at the
    // step that writes the RGB field.
    check->rgbTextOf = [](const QString&) -> QString { throw std::runtime_error("injected"); };
    QTest::mouseClick(check->checkButton, Qt::LeftButton);

    QCOMPARE(f.seam.texts(), QStringList({"Format error!"}));
    QCOMPARE(f.seam.boxes[0].kind, UiSeam::BoxKind::Information);
    // Cell 1, the current column, the checked colour and the row are already set when the failure
    // comes, and stay so.
    QCOMPARE(check->suggestionStrip->cell(1, 0), QString("FFA07A"));
    QCOMPARE(check->suggestionStrip->col(), 1);
    QCOMPARE(check->checkedColour(), chromwick::makeColor(0xFF, 0xA0, 0x7A));
    QCOMPARE(check->namedColourBox->currentIndex(), 5);
    // The status line, the RGB field and the suggestions come after the failing step, so they keep
    // the values of the 336699 check.
    QCOMPARE(check->statusLine->text(), statusBefore);
    QCOMPARE(check->rgbField->text(), rgbBefore);
    QCOMPARE(suggestionCells(check), QStringList({"003366", "", ""}));
    // Check stays enabled after a failure, so the user can try again.
    QVERIFY(check->checkButton->isEnabled());
    QCOMPARE(check->syncFlag, 0);
}

void TestOtherCheck::lettersTypedTurnUpperCaseAndLengthIsSeven() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // Typed lower case turns upper case, and the field takes at most seven characters, so the
    // trailing "99" is dropped.
    typeCode(check, "#abcdef99");
    QCOMPARE(check->hexField->text(), QString("#ABCDEF"));
}

void TestOtherCheck::anyKeyEnablesCheck() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // Shift and Left change no text, yet each still enables Check, as a letter does.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_A}) {
        check->checkButton->setEnabled(false);
        QTest::keyClick(check->hexField, key);
        QVERIFY2(check->checkButton->isEnabled(), qPrintable(QKeySequence(key).toString()));
    }
}

void TestOtherCheck::enterChecksEvenWhileCheckIsDisabled() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // Text set by code is no key press, so Check stays disabled.
    check->hexField->setText("336699");
    QVERIFY(!check->checkButton->isEnabled());
    // Return checks the code even while the button is disabled.
    QTest::keyClick(check->hexField, Qt::Key_Return);
    QCOMPARE(check->statusLine->text(), QString("#336699: This is safe colour for browsers!"));
    QCOMPARE(check->suggestionStrip->cell(1, 0), QString("336699"));
    // The Return key is consumed by the check and adds nothing to the field.
    QCOMPARE(check->hexField->text(), QString("336699")); // Enter itself is swallowed
    QVERIFY(!check->checkButton->isEnabled());

    // The keypad's Enter checks as well; after its check the button is disabled again.
    QTest::keyClick(check->hexField, Qt::Key_Enter); // the keypad's Enter too
    QVERIFY(!check->checkButton->isEnabled());
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestOtherCheck::enterAfterFormatErrorLeavesCheckEnabled() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    typeCode(check, "ABC");
    // Disabled first so that only the Return key can have enabled it again.
    check->checkButton->setEnabled(false); // Enter itself enables it, as every key does
    QTest::keyClick(check->hexField, Qt::Key_Return);
    QCOMPARE(f.seam.texts(), QStringList({"Format error!"}));
    QVERIFY(check->checkButton->isEnabled());
    // A format error leaves the status line at the first check's white.
    QCOMPARE(check->statusLine->text(), QString("#FFFFFF: This is safe colour for browsers!"));
}

void TestOtherCheck::dropDownChoice_data() {
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("rowAfter");
    // With column 1 current the chosen row 16 stays; with another column current the check moves
    // the drop-down to row 5, FFA07A's first row.
    QTest::newRow("column 1 current: the chosen row stays") << 1 << 16;
    QTest::newRow("column 2 current: the first row of the code") << 2 << 5;
    QTest::newRow("column 4 current: the first row of the code") << 4 << 5;
}

void TestOtherCheck::dropDownChoice() {
    QFETCH(int, startCol);
    QFETCH(int, rowAfter);
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // The check fills the suggestion cells, so a change made by the drop-down choice would show in
    // them.
    checkTyped(check, "1A2B3C"); // fills the suggestion cells
    check->suggestionStrip->setCurrentCell(startCol, 0);

    // Row 16 is chosen as a user does, so the drop-down's handler runs a check of its code.
    chooseRowByKeyboard(check->namedColourBox, 16); // LightSalmon among the oranges

    QCOMPARE(check->namedColourBox->currentIndex(), rowAfter);
    // The check from the drop-down makes column 1 current, as every check does.
    QCOMPARE(check->suggestionStrip->col(), 1);
    QCOMPARE(check->hexField->text(), QString("FFA07A"));
    QCOMPARE(check->suggestionStrip->cell(1, 0), QString("FFA07A"));
    QCOMPARE(check->statusLine->text(), QString("#FFA07A: This is not safe colour for browsers."));
    QCOMPARE(check->rgbField->text(), QString("255;160;122"));
    QCOMPARE(suggestionCells(check), suggestionsFor("FFA07A"));
    QCOMPARE(check->syncFlag, 0);
}

void TestOtherCheck::dropDownChoiceFromTheOpenList() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    NamedColourBox* box = check->namedColourBox;
    // The path through the open list, where the choice comes from a click on its row rather than
    // from a key.
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The popup appears asynchronously, so the test waits for it before using its geometry.
    QTRY_VERIFY(list->isVisible());
    const QModelIndex lime = box->model()->index(52, 0);
    // Row 52 may lie outside the visible part of the list; scrolling first gives it a rectangle to
    // click on.
    list->scrollTo(lime);
    const QPoint at = list->visualRect(lime).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The list closes after the click, and by then the choice has run its check.
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), 52);
    QCOMPARE(check->hexField->text(), QString("00FF00"));
    QCOMPARE(check->statusLine->text(), QString("#00FF00: This is safe colour for browsers!"));
}

void TestOtherCheck::choosingNoneChangesNothing() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    CheckState before = stateOf(check);
    // Row 0, "None", stands for no colour; choosing it runs no check.
    chooseRowByKeyboard(check->namedColourBox, 0);
    QCOMPARE(check->namedColourBox->currentIndex(), 0);
    // The row is the only field the choice may change, so the expected state takes it before the
    // comparison.
    before.row = 0;
    QCOMPARE(stateOf(check), before);
}

void TestOtherCheck::selectingRowFromCodeRunsNoHandler() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    const CheckState before = stateOf(check);
    // Set by code, the row changes but no handler runs: the field, status and strip stay as they
    // were.
    check->namedColourBox->setCurrentIndex(52);
    CheckState after = stateOf(check);
    QCOMPARE(after.row, 52);
    after.row = before.row;
    QCOMPARE(after, before);
}

void TestOtherCheck::clickOnSuggestionChecksIt() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    const QStringList cellsBefore = stateOf(check).cells;
    // A suggestion of 1A2B3C's check; the next line makes sure column 2 is not empty.
    const QString suggestion = check->suggestionStrip->cell(2, 0);
    QVERIFY(!suggestion.isEmpty());

    clickCell(check->suggestionStrip, 2);

    QCOMPARE(check->suggestionStrip->col(), 2);
    // Clicking a suggestion checks it without rewriting any cell, cell 1 included.
    QCOMPARE(stateOf(check).cells, cellsBefore); // the strip keeps all its cells
    QCOMPARE(check->hexField->text(), suggestion);
    // The suggestions are web-safe, so their check always shows the safe sentence.
    QCOMPARE(check->statusLine->text(), "#" + suggestion + ": This is safe colour for browsers!");
    QCOMPARE(check->rgbField->text(), chromwick::rgbText(suggestion));
    QCOMPARE(check->checkedColour(), chromwick::colourFromWebCode(suggestion));
    // namedColourRowOf can give a negative row for a code the drop-down lacks; such a code selects
    // row 0.
    QCOMPARE(check->namedColourBox->currentIndex(),
             std::max(0, chromwick::namedColourRowOf(suggestion)));
    QCOMPARE(check->syncFlag, 0);

    // A later check from the code field makes column 1 current again.
    QTest::keyClick(check->hexField, Qt::Key_Return);
    // Return in the code field checks it again and moves the current column back to 1.
    QCOMPARE(check->suggestionStrip->col(), 1);
}

void TestOtherCheck::clickOnEmptyCellOnlyMovesTheCurrentCell() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    CheckState before = stateOf(check);
    // After white's check column 3 is empty, so the click moves the current cell and checks
    // nothing.
    clickCell(check->suggestionStrip, 3);
    QCOMPARE(check->suggestionStrip->col(), 3);
    before.currentCol = 3;
    QCOMPARE(stateOf(check), before);
}

void TestOtherCheck::clickOnScreenshotCellDoesNothing() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    // Even with a code in the screenshot cell, a click on column 0 neither checks it nor moves the
    // current cell.
    check->setScreenshotCell("123456");
    const CheckState before = stateOf(check);
    clickCell(check->suggestionStrip, 0);
    QCOMPARE(stateOf(check), before);
}

void TestOtherCheck::keyboardMoveChecksTheCell() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    check->suggestionStrip->setFocus();
    // Moving the current cell with the keyboard checks its code, as a click does.
    QTest::keyClick(check->suggestionStrip, Qt::Key_Right);
    QCOMPARE(check->suggestionStrip->col(), 2);
    QCOMPARE(check->hexField->text(), check->suggestionStrip->cell(2, 0));
}

void TestOtherCheck::stripMouse_data() {
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pressCol");
    QTest::addColumn<QList<int>>("moveCols"); // with the button held, then released there
    QTest::addColumn<int>("currentAfter");
    // -1 marks a case where the field must still hold the marker afterwards.
    QTest::addColumn<int>("checkedCol"); // -1: no check
    const int left = Qt::LeftButton;
    // A click on the cell already current checks it again, though the current cell does not move.
    QTest::newRow("click on the current cell checks it again")
        << 2 << left << 2 << QList<int>() << 2 << 2;
    QTest::newRow("click on another suggestion") << 1 << left << 3 << QList<int>() << 3 << 3;
    // The press makes column 2 current, the moves carry it to 4, and only the release checks
    // column 4.
    QTest::newRow("drag from 2 to 4: checked once released")
        << 1 << left << 2 << QList<int>({3, 4}) << 4 << 4;
    QTest::newRow("drag back to the user cell") << 3 << left << 3 << QList<int>({2, 1}) << 1 << 1;
    // A drag onto column 0 leaves column 1 current, since column 0 can never be current.
    QTest::newRow("drag onto column 0 stops at column 1")
        << 3 << left << 2 << QList<int>({1, 0}) << 1 << 1;
    // The right and middle buttons neither move the current cell nor check.
    QTest::newRow("right button") << 1 << int(Qt::RightButton) << 3 << QList<int>() << 1 << -1;
    QTest::newRow("middle button") << 2 << int(Qt::MiddleButton) << 4 << QList<int>() << 2 << -1;
    // A press on column 0 starts no drag, so the later move changes nothing.
    QTest::newRow("press on column 0, then drag") << 1 << left << 0 << QList<int>({3}) << 1 << -1;
}

// Pressing the left button makes a cell of columns 1 to 4 current, dragging moves it along, and
// only the release checks the current cell's colour.
void TestOtherCheck::stripMouse() {
    QFETCH(int, startCol);
    QFETCH(int, button);
    QFETCH(int, pressCol);
    QFETCH(QList<int>, moveCols);
    QFETCH(int, currentAfter);
    QFETCH(int, checkedCol);
    FormFixture f;
    ColourCheck* check = checkOf(f);
    StringGrid* strip = check->suggestionStrip;
    checkTyped(check, "1A2B3C");
    // Columns 1 to 4 hold four different codes, so the checked column can be told by its code.
    QCOMPARE(
        QSet<QString>({strip->cell(1, 0), strip->cell(2, 0), strip->cell(3, 0), strip->cell(4, 0)})
            .size(),
        4);
    strip->setCurrentCell(startCol, 0);
    // A text no check writes: until something is checked, the field keeps it.
    check->hexField->setText("MARKER");

    const auto b = Qt::MouseButton(button);
    QPoint at = strip->CellRect(pressCol, 0).center();
    sendMouse(strip->viewport(), QEvent::MouseButtonPress, at, b, b);
    for (const int col : moveCols) {
        at = strip->CellRect(col, 0).center();
        // Moves report no button of their own but the held button in their buttons state, as a
        // drag does.
        sendMouse(strip->viewport(), QEvent::MouseMove, at, Qt::NoButton, b);
    }
    // Neither the press nor the moves have checked anything yet.
    QCOMPARE(check->hexField->text(), QString("MARKER")); // nothing checked yet
    // The release comes at the last position: the press cell if there were no moves.
    sendMouse(strip->viewport(), QEvent::MouseButtonRelease, at, b, Qt::NoButton);

    QCOMPARE(strip->col(), currentAfter);
    if (checkedCol < 0) {
        QCOMPARE(check->hexField->text(), QString("MARKER"));
        return;
    }
    const QString code = strip->cell(checkedCol, 0);
    QCOMPARE(check->hexField->text(), code);
    QVERIFY2(check->statusLine->text().startsWith("#" + code + ": "),
             qPrintable(check->statusLine->text()));
    QCOMPARE(check->rgbField->text(), chromwick::rgbText(code));
    QCOMPARE(check->checkedColour(), chromwick::colourFromWebCode(code));
}

void TestOtherCheck::currentCellMovedByCodeRunsTheClick() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    StringGrid* strip = check->suggestionStrip;
    checkTyped(check, "1A2B3C");
    // Moving the current cell by code runs the same handler as a click: column 4's code is
    // checked.
    strip->setCurrentCell(4, 0);
    QCOMPARE(check->hexField->text(), strip->cell(4, 0));
    QCOMPARE(check->checkedColour(), chromwick::colourFromWebCode(strip->cell(4, 0)));
    check->hexField->setText("MARKER");
    // Setting the cell that is already current is no move, so the handler does not run.
    strip->setCurrentCell(4, 0); // not moved: no click
    QCOMPARE(check->hexField->text(), QString("MARKER"));
}

void TestOtherCheck::doubleClick_data() {
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("col");
    // -1 marks a double click that adds nothing to the preview list.
    QTest::addColumn<int>("expectedCellAdded"); // -1: nothing added
    QTest::addColumn<bool>("toPreview");
    // Double-clicking a suggestion adds it and switches to the Preview page.
    QTest::newRow("suggestion cell") << "1A2B3C" << 1 << 2 << 2 << true;
    QTest::newRow("user cell") << "1A2B3C" << 3 << 1 << 1 << true;
    QTest::newRow("empty cell") << "FFFFFF" << 1 << 3 << -1 << false;
    // Column 0 takes no current cell: the checked colour (cell 1) is added, not the screenshot's.
    QTest::newRow("screenshot cell") << "1A2B3C" << 1 << 0 << 1 << true;
    // With column 4 current, the double click on column 0 adds column 4's code.
    QTest::newRow("screenshot cell, a suggestion current") << "1A2B3C" << 4 << 0 << 4 << true;
    // After white's check the current column 2 is empty, so nothing is added and page 2 stays.
    QTest::newRow("screenshot cell, an empty cell current") << "FFFFFF" << 2 << 0 << -1 << false;
}

void TestOtherCheck::doubleClick() {
    QFETCH(QString, checked);
    QFETCH(int, startCol);
    QFETCH(int, col);
    QFETCH(int, expectedCellAdded);
    QFETCH(bool, toPreview);
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, checked);
    check->suggestionStrip->setCurrentCell(startCol, 0);
    // A screenshot code, so adding it in place of the current cell's code would show.
    check->setScreenshotCell("123456");
    // Read before the double click, since its press may move the current cell and check it.
    const QString expected =
        expectedCellAdded < 0 ? QString() : check->suggestionStrip->cell(expectedCellAdded, 0);
    const QStringList listBefore = f.form->previewPage()->entries();
    // Counts the preview's recomputations; an empty addition must cause none.
    QSignalSpy recomputed(f.form.get(), &MainWindow::exampleUpdated);

    doubleClickCell(check->suggestionStrip, col);

    QStringList listAfter = listBefore;
    if (!expected.isEmpty())
        listAfter << expected;
    QCOMPARE(f.form->previewPage()->entries(), listAfter);
    // Page 1 is Preview, the page the double click switches to after an addition.
    QCOMPARE(f.form->activePageIndex(), toPreview ? 1 : 2);
    // Add to Preview recomputes the preview once; the page is switched without a change handler.
    QCOMPARE(recomputed.size(), expected.isEmpty() ? 0 : 1);
}

void TestOtherCheck::enterInStripAddsAndStays() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    check->suggestionStrip->setFocus();
    QSignalSpy recomputed(f.form.get(), &MainWindow::exampleUpdated);
    // Return in the strip adds the current cell's code, here cell 1's 1A2B3C, once.
    QTest::keyClick(check->suggestionStrip, Qt::Key_Return);
    QCOMPARE(f.form->previewPage()->entries(), QStringList({"1A2B3C"}));
    QCOMPARE(recomputed.size(), 1);
    // Unlike a double click, Return in the strip stays on the Other Colours page.
    QCOMPARE(f.form->activePageIndex(), 2);
    QTest::keyClick(check->suggestionStrip, Qt::Key_X); // other characters do nothing
    QCOMPARE(f.form->previewPage()->entries(), QStringList({"1A2B3C"}));
}

void TestOtherCheck::pointerShapeOverStrip_data() {
    // Each row gives the pointer shape before the move and the shape expected after it.
    QTest::addColumn<int>("col"); // -1: right of the last column, where there is no cell
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    const int arrow = Qt::ArrowCursor, hand = Qt::PointingHandCursor;
    // Each starts from another shape, so that a move that changes nothing would fail.
    QTest::newRow("screenshot cell") << 0 << hand << arrow;
    QTest::newRow("cell with a colour") << 1 << arrow << hand;
    QTest::newRow("empty cell") << 3 << hand << arrow;
    // Over no cell, whichever shape was there is kept.
    QTest::newRow("no cell keeps the hand") << -1 << hand << hand;
    QTest::newRow("no cell keeps the arrow") << -1 << arrow << arrow;
}

void TestOtherCheck::pointerShapeOverStrip() {
    QFETCH(int, col);
    QFETCH(int, before);
    QFETCH(int, after);
    FormFixture f;
    StringGrid* strip = checkOf(f)->suggestionStrip;
    // A narrow last column leaves a strip of viewport right of every cell.
    strip->setColWidth(4, 40); // leaves room right of the last column
    const QPoint at = col >= 0 ? strip->CellRect(col, 0).center()
                               : QPoint(strip->clientWidth() - 3, strip->height() / 2);
    int atCol, atRow;
    strip->cellAtPoint(at.x(), at.y(), atCol, atRow);
    // cellAtPoint reports column -1 for the point right of the last column, which confirms where
    // the move goes.
    QCOMPARE(atCol, col);
    strip->viewport()->setCursor(Qt::CursorShape(before));
    // A move with no button held, which is what sets the pointer shape.
    sendMouse(strip->viewport(), QEvent::MouseMove, at);
    QCOMPARE(int(strip->viewport()->cursor().shape()), after);
}

void TestOtherCheck::addToPreviewBeforeAnyCheck() {
    FormFixture f;
    QSignalSpy recomputed(f.form.get(), &MainWindow::exampleUpdated);
    // Before any check the checked colour is the first value, FFFFFF, so that is what is added.
    QTest::mouseClick(checkOf(f)->addToPreviewButton, Qt::LeftButton);
    QCOMPARE(f.form->previewPage()->entries(), QStringList({"FFFFFF"}));
    QCOMPARE(recomputed.size(), 1);
    // Add to Preview stays on the Other Colours page, page 2.
    QCOMPARE(f.form->activePageIndex(), 2);
}

void TestOtherCheck::addToPreviewAfterFormatError() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "336699");
    // The failed check leaves the checked colour at 336699, so Add to Preview keeps adding that.
    checkTyped(check, "ABC");
    QCOMPARE(f.seam.texts(), QStringList({"Format error!"}));
    QTest::mouseClick(check->addToPreviewButton, Qt::LeftButton);
    QTest::mouseClick(check->addToPreviewButton, Qt::LeftButton);
    // Two clicks give two equal entries: the list takes the same code twice.
    QCOMPARE(f.form->previewPage()->entries(), QStringList({"336699", "336699"}));
}

void TestOtherCheck::colourDialogStartsAtCheckedColourAndChecks() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    // The fake dialog answers from this queue; a colour is the user's choice.
    f.seam.colourAnswers << QColor(0, 255, 0);
    QTest::mouseClick(check->colourDialogButton, Qt::LeftButton);
    // The dialog opens at the checked colour, which colourDialogInitials records.
    QCOMPARE(f.seam.colourDialogInitials, QList<QColor>({QColor(0x1A, 0x2B, 0x3C)}));
    // The colour the dialog returns is checked as a typed code would be: field, status, row 52 and
    // cell 1 follow it.
    QCOMPARE(check->hexField->text(), QString("00FF00"));
    QCOMPARE(check->statusLine->text(), QString("#00FF00: This is safe colour for browsers!"));
    QCOMPARE(check->namedColourBox->currentIndex(), 52);
    QCOMPARE(check->suggestionStrip->cell(1, 0), QString("00FF00"));
    QCOMPARE(check->checkedColour(), chromwick::makeColor(0, 255, 0));
}

void TestOtherCheck::cancelledColourDialogChangesNothing() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    const CheckState before = stateOf(check);
    // An empty answer is a cancelled dialog.
    f.seam.colourAnswers << std::nullopt;
    QTest::mouseClick(check->colourDialogButton, Qt::LeftButton);
    // The dialog was opened once, and its cancel left every checked field as it was.
    QCOMPARE(f.seam.colourDialogInitials.size(), 1);
    QCOMPARE(stateOf(check), before);
}

void TestOtherCheck::stripSettings() {
    FormFixture f;
    StringGrid* strip = checkOf(f)->suggestionStrip;
    QCOMPARE(strip->colCount(), 5);
    QCOMPARE(strip->rowCount(), 1);
    QCOMPARE(strip->fixedCols(), 1);
    // One row 44 pixels high, the same as the viewport, so the strip shows no empty space below
    // the row.
    QCOMPARE(strip->defaultRowHeight(), 44);
    QCOMPARE(strip->viewport()->height(), 44); // the one row fills the strip
    strip->setCurrentCell(0, 0);
    // Setting column 0 current leaves column 1 current instead.
    QCOMPARE(strip->col(), 1); // column 0 can never be current
}

void TestOtherCheck::stripColumnsFollowResize() {
    FormFixture f;
    StringGrid* strip = checkOf(f)->suggestionStrip;
    for (const QSize size : {QSize(750, 525), QSize(1003, 600), QSize(861, 700)}) {
        f.form->resize(size);
        // The strip tracks the page's width at a fixed 167 pixels narrower (712 - 545); resizing
        // is asynchronous, hence the wait.
        QTRY_COMPARE(strip->width(), otherPage(f)->width() - 712 + 545);
        // Column 0 keeps 105 pixels and the rest is split four ways by integer division; a client
        // width of 545 would give (545 - 105) / 4 = 110 for each of columns 1 to 4.
        const int expected = (strip->clientWidth() - 105) / 4;
        QCOMPARE(strip->colWidth(0), 105);
        for (int col = 1; col < 5; ++col)
            QCOMPARE(strip->colWidth(col), expected);
    }
}

void TestOtherCheck::stripCellDrawing() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    checkTyped(check, "1A2B3C");
    // Column 4 is emptied so its plain drawing can be checked below.
    check->suggestionStrip->setCell(4, 0, QString());
    check->setScreenshotCell("102030");
    // Without the focus, the grab shows the cells as they are drawn when the strip is not focused.
    check->suggestionStrip->clearFocus();
    const QImage image = check->suggestionStrip->viewport()->grab().toImage();
    const QColor swatch(0x1A, 0x2B, 0x3C);
    const QColor buttonFace = check->suggestionStrip->palette().color(QPalette::Button);

    const QRect r = check->suggestionStrip->CellRect(1, 0);
    // right and bottom are one past the last pixel of the cell.
    const int left = r.left(), top = r.top(), right = r.left() + r.width(),
              bottom = r.top() + r.height(); // exclusive
    // A white frame: the left and right columns, the top row, and three rows at the bottom.
    QCOMPARE(image.pixelColor(left, top + 20), QColor(Qt::white));
    QCOMPARE(image.pixelColor(right - 1, top + 20), QColor(Qt::white));
    QCOMPARE(image.pixelColor(left + 30, top), QColor(Qt::white));
    for (int y = bottom - 3; y < bottom; ++y)
        QCOMPARE(image.pixelColor(left + 30, y), QColor(Qt::white));
    // The swatch fills the cell inside that frame, from left + 1 to right - 2 and top + 1 to
    // bottom - 4, the area adjusted(1, 1, -1, -3) gives below.
    QCOMPARE(image.pixelColor(left + 1, bottom - 4), swatch);
    QCOMPARE(image.pixelColor(right - 2, bottom - 4), swatch);
    QCOMPARE(image.pixelColor(right - 2, top + 1), swatch);
    // Each caption as white letters at (A.left + 2, A.top) over a black shadow one pixel right
    // and below, A being the swatch; "safe" is the short caption of columns 2 and 3.
    const QStringList captions{"screenshot", "user (fixed)", "safe", "safe"};
    QList<int> captionWidths;
    for (int col = 0; col < 4; ++col) {
        const QRect cell = check->suggestionStrip->CellRect(col, 0);
        // The swatch area, the frame taken off: one pixel left, top and right, three at the
        // bottom.
        const QRect swatchArea = cell.adjusted(1, 1, -1, -3);
        verifyShadowedText(image, swatchArea, webColour(check->suggestionStrip->cell(col, 0)),
                           check->suggestionStrip->font(), captions[col],
                           swatchArea.topLeft() + QPoint(2, 0));
        // The width of the light pixels in the swatch is taken as the width of its white caption.
        captionWidths << boundsOf(image, swatchArea, isLight).width();
    }
    // Columns 2 and 3 both say "safe", so their captions are equally wide and narrower than the
    // two longer ones.
    QCOMPARE(captionWidths[2], captionWidths[3]);
    QVERIFY2(
        captionWidths[2] < captionWidths[0] && captionWidths[2] < captionWidths[1],
        qPrintable(
            QString("%1 %2 %3").arg(captionWidths[0]).arg(captionWidths[1]).arg(captionWidths[2])));

    const QRect empty = check->suggestionStrip->CellRect(4, 0);
    // An empty cell draws no frame, swatch or caption: corners and centre are all button face.
    for (const QPoint p : {empty.topLeft(), empty.center(), empty.bottomRight()})
        QCOMPARE(image.pixelColor(p), buttonFace);

    // An empty screenshot cell is plain button face too, its caption covered.
    check->setScreenshotCell(QString());
    const QImage again = check->suggestionStrip->viewport()->grab().toImage();
    const QRect screenshot = check->suggestionStrip->CellRect(0, 0);
    // boundsOf gives an empty rectangle when no pixel of column 0 differs from button face.
    QCOMPARE(boundsOf(again, screenshot, [&](QRgb p) { return QColor(p) != buttonFace; }), QRect());
}

void TestOtherCheck::namedRowDrawing() {
    FormFixture f;
    NamedColourBox* box = checkOf(f)->namedColourBox;
    const QColor buttonFace = box->palette().color(QPalette::Button);
    const QColor magenta(255, 0, 255);
    // A row's size, filled with magenta first, so any pixel the drawing leaves untouched stays
    // magenta.
    QImage image(185, 20, QImage::Format_RGB32);
    auto draw = [&](int row, bool selected) {
        image.fill(magenta);
        QPainter painter(&image);
        painter.setFont(box->font());
        box->drawRow(painter, image.rect(), row, selected);
    };

    draw(7, false); // Red
    // A button-face frame two pixels wide surrounds the swatch.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(184, 19), QPoint(183, 10)})
        QCOMPARE(image.pixelColor(p), buttonFace);
    // The red swatch runs from (2, 2) to (182, 17), the rectangle the caption check is given.
    QCOMPARE(image.pixelColor(2, 17), QColor(Qt::red));
    QCOMPARE(image.pixelColor(182, 2), QColor(Qt::red));
    // "Red": white at (4, 2), its black shadow one pixel right and below.
    verifyShadowedText(image, QRect(2, 2, 181, 16), Qt::red, box->font(), "Red", QPoint(4, 2));

    // The "None" row paints its text box only, from (3, 1); the rest of the image keeps its
    // magenta.
    draw(0, false); // "None": only its text box, from (3, 1), is painted
    QCOMPARE(image.pixelColor(0, 0), magenta);
    QCOMPARE(image.pixelColor(2, 1), magenta);
    QCOMPARE(image.pixelColor(3, 0), magenta);
    QCOMPARE(image.pixelColor(150, 10), magenta);
    // The text box is Base when the row is not selected and Highlight when it is.
    QCOMPARE(image.pixelColor(3, 1), box->palette().color(QPalette::Base));
    draw(0, true);
    QCOMPARE(image.pixelColor(3, 1), box->palette().color(QPalette::Highlight));
}

void TestOtherCheck::namedRowsDrawnOnlyOnThisPage() {
    FormFixture f;
    NamedColourBox* box = checkOf(f)->namedColourBox;
    // With page 0 active, drawRow paints nothing, so the magenta fill stays.
    f.form->setActivePageByCode(0);
    QImage image(185, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        box->drawRow(painter, image.rect(), 7, false);
    }
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::magenta));
}

void TestOtherCheck::copyRows_data() {
    QTest::addColumn<QString>("typed");
    // false: the code is set by code and never checked.
    QTest::addColumn<bool>("checked"); // false: set by code, not checked
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("copied"); // empty: nothing copied
    // Zero or one selected RGB character copies the code with its '#'; exactly two copy nothing;
    // three or more copy the whole RGB text.
    QTest::newRow("no selection") << "1A2B3C" << true << 0 << "#1A2B3C";
    QTest::newRow("one character") << "1A2B3C" << true << 1 << "#1A2B3C";
    QTest::newRow("exactly two") << "1A2B3C" << true << 2 << QString();
    QTest::newRow("three: the whole RGB text") << "1A2B3C" << true << 3 << "26;43;60";
    QTest::newRow("all") << "1A2B3C" << true << 8 << "26;43;60";
    // Typed with its '#', the code is still copied with a single '#'.
    QTest::newRow("typed with its '#': one '#'") << "#1A2B3C" << true << 0 << "#1A2B3C";
    // Text set by code is copied too, with one '#', though it was never checked.
    QTest::newRow("with its '#', not checked: one '#'") << "#336699" << false << 0 << "#336699";
}

void TestOtherCheck::copyRows() {
    QFETCH(QString, typed);
    QFETCH(bool, checked);
    QFETCH(int, selected);
    QFETCH(QString, copied);
    FormFixture f;
    ColourCheck* check = checkOf(f);
    if (checked)
        checkTyped(check, typed);
    else
        check->hexField->setText(typed);
    QCOMPARE(check->hexField->text(), typed);
    // The selection starts at the RGB field's first character and is `selected` characters long.
    check->rgbField->setSelection(0, selected);
    QCOMPARE(check->rgbField->selectedText().size(), selected);
    // A sentinel: where nothing is copied, the clipboard still holds it.
    QGuiApplication::clipboard()->setText("before");

    f.form->copyColoursAction->trigger();

    QCOMPARE(QGuiApplication::clipboard()->text(), copied.isEmpty() ? "before" : copied);
    // A copy also names the copied text in the window title; without one the title is the bare
    // name.
    QCOMPARE(f.form->windowTitle(),
             copied.isEmpty() ? "Chromwick" : "Chromwick [copy colour : " + copied + "]");
    // Copy Colour(s) never adds to the preview list.
    QVERIFY(f.form->previewPage()->entries().isEmpty());
}

void TestOtherCheck::rightClickKeepsTheRgbSelection_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("empty screenshot area") << "screenshot area";
    QTest::newRow("label") << "label";
    QTest::newRow("page") << "page";
}

// Copy Colour(s) reads the RGB field's selection whether or not it has the focus: a right-click
// that opens the context menu moves neither the focus nor the selection.
void TestOtherCheck::rightClickKeepsTheRgbSelection() {
    QFETCH(QString, where);
    FormFixture f;
    // The window must be active for the RGB field to hold the focus the test compares.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    ColourCheck* check = checkOf(f);
    check->rgbField->setFocus();
    // Four characters, "255;", which is three or more, so Copy Colour(s) takes the whole RGB text.
    check->rgbField->setSelection(0, 4);
    QTRY_COMPARE(QApplication::focusWidget(), check->rgbField);
    QWidget* target = where == "screenshot area" ? pickerOf(f)->screenshotScroll->viewport()
                      : where == "label"         ? static_cast<QWidget*>(check->rgbCaption)
                                                 : static_cast<QWidget*>(otherPage(f));
    // With no screenshot the image is hidden, so the viewport's centre is none of its children.
    QVERIFY(pickerOf(f)->screenshotImage->isHidden()); // no screenshot yet
    const QPoint at = where == "page" ? QPoint(165, 36) : target->rect().center();
    // No child at the point: the right-click reaches the target itself.
    QCOMPARE(target->childAt(at), nullptr);

    // Chooses Copy Colour(s) once the menu is up.
    QTimer poll;
    // The context menu runs modally inside sendEvent, so a timer polls for it and picks the action
    // from inside.
    poll.setInterval(5);
    QAction* chosen = f.form->copyColoursAction;
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        // Making the action active and pressing Return chooses it as the keyboard does.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    // The press comes before the context menu event, in the order the system sends them.
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu); // returns when the menu has closed
    QTest::mouseRelease(target, Qt::RightButton, {}, at);

    // The whole RGB text is copied though only "255;" was selected, as copyRows shows for three
    // characters or more.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("255;255;255"));
    // The window takes its focus back once the menu has gone.
    QTRY_COMPARE(QApplication::focusWidget(), check->rgbField);
    // The selection is the same four characters it was before the right-click.
    QCOMPARE(check->rgbField->selectedText(), QString("255;"));
}

void TestOtherCheck::ctrlCInTheCodeFieldCopiesTheColour_data() {
    QTest::addColumn<bool>("checkedWithEnter");
    // -1 selects all the text; otherwise that many characters from the start.
    QTest::addColumn<int>("selected"); // -1: all
    QTest::newRow("two characters selected: the field's own copy would give \"33\"") << false << 2;
    QTest::newRow("checked with Enter, all selected") << true << -1;
}

// Ctrl+C in the code field runs Copy Colour(s), not the field's own copy.
void TestOtherCheck::ctrlCInTheCodeFieldCopiesTheColour() {
    QFETCH(bool, checkedWithEnter);
    QFETCH(int, selected);
    FormFixture f;
    ColourCheck* check = checkOf(f);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QLineEdit* edit = check->hexField;
    if (checkedWithEnter) {
        // Typed and checked with Enter, which leaves the field holding 336699 and the focus.
        typeCode(check, "336699");
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        edit->setText("336699");
        // Set by code, without a check, so the focus has to be given by hand.
        edit->setFocus();
    }
    if (selected < 0)
        edit->selectAll();
    else
        edit->setSelection(0, selected);
    // Ctrl+C runs Copy Colour(s): the whole code with its '#' is copied, whatever part of the
    // field is selected.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // Both cases give "#336699", neither the "33" of two characters nor the plain field text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("#336699"));
    QCOMPARE(f.form->windowTitle(), QString("Chromwick [copy colour : #336699]"));
}

QTEST_MAIN(TestOtherCheck)
#include "test_othercheck.moc"
