/*
 * Builds the colour-check controls on a page and runs the check that turns a code into its RGB
 * text, its web-safe status, its named-colour row and three suggestions. Check, Enter in the HEX
 * field, the colour dialog, the drop-down and strip clicks all end in checkColour, either directly
 * or through onCheck, which raises syncFlag for the call. In the strip, column 0 holds the
 * screenshot's colour, column 1 the user's code and columns 2 to 4 the suggestions.
 * checkColour(true) fills columns 1 to 4; checkColour(false) leaves the strip alone.
 * m_checkedColour carries the result to Add to Preview, the dialog and onChecked.
 */
#include "app/pages/othercolours/colourcheck.h"

#include "app/controls/anchors.h"
#include "app/controls/blackstriplabel.h"
#include "app/controls/qtcolour.h"
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/othercolours/suggestionstrip.h"
#include "app/pages/pagehost.h"
#include "colour/apcatext.h"
#include "colour/checkcode.h"
#include "colour/contrasttext.h"
#include "colour/namedcolours.h"
#include "colour/safepalette.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

namespace {

// Leaves room for one '#' beside the six digits of a code such as FFFFFF.
constexpr int kCodeMaxLength = 7;
constexpr int kStripRowHeight = 44;

// Letters typed into the code field turn into upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Never rejects anything and only rewrites the text, so any character can still be typed; the
    // format is judged later by checkCodeOf.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// A flat edit box with a single one-pixel line as its border.
class FlatBorderEdit : public QLineEdit {
public:
    FlatBorderEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
        setFrame(false);
        // With the native frame off, the one-pixel margins keep the text clear of the line drawn
        // in paintEvent.
        setTextMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen on the full rect would put the right and bottom edges one pixel outside
        // the widget, so the rect is shrunk by one on those sides.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The status line's hint: the colour against white and black by WCAG 2, and beside it by APCA.
QString statusHint(chromwick::ColorValue colour) {
    return chromwick::contrastAgainstWhiteAndBlack(colour) + QLatin1Char('\n') +
           chromwick::apcaAgainstWhiteAndBlack(colour);
}

} // namespace

// connectHandlers comes last because it wires up widgets that the three create steps make.
ColourCheck::ColourCheck(PageHost& host, QWidget* page, AnchorLayout& anchors)
    : QObject(page), m_host(host) {
    createNamedColourRow(page, anchors);
    createStatusAndStrip(page, anchors);
    createCodeFields(page, anchors);
    connectHandlers();
}

void ColourCheck::createNamedColourRow(QWidget* page, AnchorLayout& anchors) {
    namedColoursCaption = new QLabel("Colours (X11):", page);
    anchors.add(namedColoursCaption, QRect(177, 13, 69, 13), kAnchorsLeftTop);
    namedColourBox = new NamedColourBox(page);
    namedColoursCaption->setBuddy(namedColourBox); // its label; a drop-down's name is its choice
    namedColourBox->view()->setAccessibleName("Colours (X11)");
    namedColourBox->setCurrentIndex(0);
    // Rows are painted only while the host's page index 2 is active.
    namedColourBox->rowsVisible = [this] { return m_host.activePageIndex() == 2; };
    anchors.add(namedColourBox, QRect(248, 8, 185, 26), kAnchorsLeftTopRight);
    colourDialogButton = new QPushButton("Select Colour (palette)", page);
    anchors.add(colourDialogButton, QRect(440, 8, 125, 25), kAnchorsTopRight);
    addToPreviewButton = new QPushButton("Add to Preview", page);
    anchors.add(addToPreviewButton, QRect(572, 8, 125, 25), kAnchorsTopRight);
}

void ColourCheck::createStatusAndStrip(QWidget* page, AnchorLayout& anchors) {
    // The status line starts in the safe colour, as the first-show values do.
    statusLine = blackStripLabel(page, QString(), toQColor(kSafeStatusColour));
    statusLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anchors.add(statusLine, QRect(8, 40, 689, 18), kAnchorsLeftTopRight);

    suggestionStrip = new StringGrid(page);
    suggestionStrip->setAccessibleName("Suggested colours");
    // A sunken two-pixel border leaves exactly the one row of 44 pixels inside 48.
    suggestionStrip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    suggestionStrip->setLineWidth(2);
    // Column 0 is fixed and holds the screenshot's colour; column 1 holds the checked code and
    // columns 2 onward the suggestions, all in the strip's one row.
    suggestionStrip->setFixedCols(1);
    suggestionStrip->setDefaultColWidth(kStripFixedColumnWidth);
    suggestionStrip->setColRowCount(kStripColumns, 1);
    suggestionStrip->setDefaultRowHeight(kStripRowHeight);
    anchors.add(suggestionStrip, QRect(8, 64, 545, 48), kAnchorsLeftTopRight);
}

void ColourCheck::createCodeFields(QWidget* page, AnchorLayout& anchors) {
    hexCaption = new QLabel("HEX:", page);
    anchors.add(hexCaption, QRect(565, 67, 23, 13), kAnchorsTopRight);
    hexField = new FlatBorderEdit("FFFFFF", page);
    hexField->setAccessibleName("HEX");
    hexField->setAccessibleDescription("The colour code to check");
    hexCaption->setBuddy(hexField);
    hexField->setMaxLength(kCodeMaxLength);
    // The validator is parented to the field, so it goes when the field goes.
    hexField->setValidator(new UpperCaseValidator(hexField));
    anchors.add(hexField, QRect(597, 64, 51, 21), kAnchorsTopRight);
    checkButton = new QPushButton("Check", page);
    // Check stays off until a key is pressed in the HEX field, and a successful check turns it off
    // again.
    checkButton->setEnabled(false);
    anchors.add(checkButton, QRect(653, 64, 44, 22), kAnchorsTopRight);

    rgbCaption = new QLabel("RGB:", page);
    anchors.add(rgbCaption, QRect(565, 94, 24, 13), kAnchorsTopRight);
    rgbField = new FlatBorderEdit("255;255;255", page);
    rgbField->setAccessibleName("RGB");
    rgbCaption->setBuddy(rgbField);
    rgbField->setReadOnly(true);
    // Gives the read-only field the button background, so it does not look editable.
    QPalette palette = rgbField->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    rgbField->setPalette(palette);
    anchors.add(rgbField, QRect(597, 91, 100, 21), kAnchorsTopRight);

    autoAddCheck = new QCheckBox("Auto Add to Preview", page);
    anchors.add(autoAddCheck, QRect(565, 118, 129, 17), kAnchorsTopRight);
}

void ColourCheck::connectHandlers() {
    // Wraps a member handler in a slot that runs it inside m_host.guarded, so every connected
    // handler goes through the host the same way.
    auto run = [this](void (ColourCheck::*handler)()) {
        return [this, handler] { m_host.guarded([&] { (this->*handler)(); }); };
    };
    connect(checkButton, &QPushButton::clicked, this, run(&ColourCheck::onCheck));
    connect(colourDialogButton, &QPushButton::clicked, this, run(&ColourCheck::onChooseFromDialog));
    connect(addToPreviewButton, &QPushButton::clicked, this, run(&ColourCheck::onAddToPreview));
    // activated: the user's choice only; selecting a row from code runs nothing.
    connect(namedColourBox, &QComboBox::activated, this,
            [this](int row) { m_host.guarded([&] { onNamedColourChosen(row); }); });
    // The HEX field's filter catches key presses, and the strip viewport's filter catches resizes;
    // both arrive in eventFilter.
    hexField->installEventFilter(this);
    suggestionStrip->viewport()->installEventFilter(this);

    suggestionStrip->onDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect) {
        m_host.guarded([&] { drawSuggestionCell(painter, col, row, rect); });
    };
    // The cell's text and column give the cell its name, for example for a screen reader.
    suggestionStrip->onCellName = [this](int col, int row) {
        return stripCellName(col, suggestionStrip->cell(col, row));
    };
    connect(suggestionStrip, &StringGrid::clicked, this, run(&ColourCheck::onStripClick));
    connect(suggestionStrip, &StringGrid::doubleClicked, this,
            run(&ColourCheck::onStripDoubleClick));
    connect(suggestionStrip, &StringGrid::keyPressed, this,
            [this](QChar& key) { m_host.guarded([&] { onStripKeyPress(key); }); });
    connect(suggestionStrip, &StringGrid::mouseMoved, this, [this](Qt::MouseButtons, int x, int y) {
        m_host.guarded([&] { onStripMouseMove(x, y); });
    });
}

// --- The check ---

void ColourCheck::checkColour(bool stripFlag) {
    // Whatever stands first goes when a "#" is anywhere.
    const std::optional<QString> checked = chromwick::checkCodeOf(hexField->text());
    // An unreadable code stops the check before anything on the page changes.
    if (!checked) {
        m_host.showInformation("Format error!");
        return;
    }
    const QString& code = *checked;
    try {
        // colourFromWebCode may throw; the catch below shows the same message as a failed format
        // check.
        const chromwick::ColorValue colour = chromwick::colourFromWebCode(code);
        if (stripFlag) {
            // Writing the code into column 1 first lets moveStripToUserCell's nested click read it
            // back.
            suggestionStrip->setCell(1, 0, code);
            moveStripToUserCell();
        }
        // Stored before reportSafety, which reads m_checkedColour for the tooltip.
        m_checkedColour = colour;
        // syncedNamedRow gets the current row as its fallback, and syncFlag decides whether the
        // drop-down may follow the code.
        namedColourBox->setCurrentIndex(
            chromwick::syncedNamedRow(code, syncFlag, namedColourBox->currentIndex()));
        reportSafety(code);
        if (stripFlag) {
            const std::array<QString, 3> suggestions = chromwick::safeSuggestions(colour);
            for (int i = 0; i < 3; ++i)
                suggestionStrip->setCell(2 + i, 0, suggestions[i]);
        }
        // Check stays off until the next key press in the HEX field.
        checkButton->setEnabled(false);
        // Only reached when everything above succeeded, so onChecked, and with it the CSS forms,
        // never sees a failed check.
        onChecked(colour);
    } catch (...) {
        m_host.showInformation("Format error!");
    }
}

// Column 1 becomes current; coming from a suggestion cell that is a click on the strip, which
// runs at once, inside this check.
void ColourCheck::moveStripToUserCell() {
    // Returns when column 1 is already current, so no nested click and no second check run.
    if (suggestionStrip->col() == 1 && suggestionStrip->row() == 0)
        return;
    {
        // Blocks the strip's signals, so setting the cell does not also emit a click; the one
        // click wanted is the direct call below.
        const QSignalBlocker blocker(suggestionStrip);
        suggestionStrip->setCurrentCell(1, 0);
    }
    // Runs a full check of column 1's text with checkColour(false) and resets syncFlag to 0 before
    // the outer check goes on.
    onStripClick();
}

// The checked colour is already read into m_checkedColour.
void ColourCheck::reportSafety(const QString& code) {
    // rgbTextOf is replaceable; if it throws, the status line and tooltip keep their old values.
    rgbField->setText(rgbTextOf(code));
    statusLine->setToolTip(statusHint(m_checkedColour));
    if (chromwick::isWebSafe(code))
        setStatusLine("#" + code + ": This is safe colour for browsers!", kSafeStatusColour);
    else
        setStatusLine("#" + code + ": This is not safe colour for browsers.", kUnsafeStatusColour);
}

void ColourCheck::setStatusLine(const QString& text, chromwick::ColorValue colour) {
    statusLine->setText(text);
    setStripTextColour(statusLine, toQColor(colour));
}

void ColourCheck::onCheck() {
    // Raised only for this call, so a drop-down activation triggered during the check returns at
    // once.
    syncFlag = 1;
    checkColour(true);
    syncFlag = 0;
}

// The strip's column rule also holds when the strip alone changes size.
bool ColourCheck::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the strip viewport are never consumed; the event goes on to the base filter
    // below.
    if (watched == suggestionStrip->viewport() && event->type() == QEvent::Resize)
        m_host.guarded([this] { applyStripColumnWidths(); });
    // Every key pressed in the code field enables Check; Enter checks, even while Check is off.
    if (watched != hexField || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Enabled before the key is looked at, so any key counts, Enter included.
    checkButton->setEnabled(true);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false lets the field handle the key and change its text as usual.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Returning true consumes Enter, so the field does not also handle it.
    m_host.guarded([this] { onCheck(); });
    return true;
}

void ColourCheck::onChooseFromDialog() {
    // The dialog opens on the last checked colour; cancelling returns nothing and changes nothing.
    const std::optional<QColor> chosen = m_host.askColour(toQColor(m_checkedColour));
    if (!chosen)
        return;
    m_checkedColour = fromQColor(*chosen);
    hexField->setText(chromwick::webCodeOf(m_checkedColour));
    // The code written into the HEX field goes through the same check as a typed one.
    onCheck();
}

void ColourCheck::onAddToPreview() {
    // Adds the last checked colour, not the HEX field's text, so an edit not yet checked is never
    // added.
    m_host.appendToPreview(chromwick::webCodeOf(m_checkedColour));
    m_host.updateExample();
}

void ColourCheck::onNamedColourChosen(int row) {
    // Row 0 is the "None" entry, and syncFlag 1 means a check is already running.
    if (row <= 0 || syncFlag == 1)
        return;
    // The item text is the colour's code, not its name.
    hexField->setText(namedColourBox->itemText(row));
    checkColour(true);
}

// --- The suggestion strip ---

void ColourCheck::onStripClick() {
    // An empty cell, such as a suggestion column not yet filled, does nothing.
    const QString text = suggestionStrip->cell(suggestionStrip->col(), suggestionStrip->row());
    if (text.isEmpty())
        return;
    hexField->setText(text);
    syncFlag = 1;
    // Checks without touching the strip, so clicking a suggestion keeps the other suggestions
    // where they are.
    checkColour(false);
    syncFlag = 0;
}

void ColourCheck::onStripDoubleClick() {
    // A double click on an empty cell neither adds nor switches page.
    if (suggestionStrip->cell(suggestionStrip->col(), suggestionStrip->row()).isEmpty())
        return;
    onAddToPreview();
    // After adding, the host switches to the page it knows by code 1.
    m_host.setActivePageByCode(1);
}

void ColourCheck::onStripKeyPress(QChar& key) {
    // Character 13 is carriage return, which Enter produces; every other key is ignored.
    if (key != QChar(13))
        return;
    // The key is written back as 0 through the reference, so the caller sees it as handled.
    key = QChar(0);
    onAddToPreview();
}

void ColourCheck::onStripMouseMove(int x, int y) {
    int col, row;
    suggestionStrip->cellAtPoint(x, y, col, row);
    if (col < 0 || row < 0)
        return;
    // Column 0 never shows the hand, whatever it holds; other cells show it only when they have
    // text.
    const bool hand = col > 0 && !suggestionStrip->cell(col, row).isEmpty();
    const Qt::CursorShape shape = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (suggestionStrip->viewport()->cursor().shape() != shape) // runs on every mouse move
        suggestionStrip->viewport()->setCursor(shape);
}

void ColourCheck::drawSuggestionCell(QPainter& painter, int col, int row, const QRect& rect) {
    painter.setFont(suggestionStrip->font());
    // Cells are drawn in the strip's own font on its button colour.
    drawStripCell(painter, rect, col, suggestionStrip->cell(col, row),
                  suggestionStrip->palette().color(QPalette::Button));
}

void ColourCheck::setScreenshotCell(const QString& code) {
    // Only column 0 changes; the checked code and the suggestions stay.
    suggestionStrip->setCell(0, 0, code);
}

void ColourCheck::applyStripColumnWidths() {
    // Columns after the fixed one share the rest of the client width in quarters, with integer
    // division. For example, 400 pixels left gives each column 100.
    const int width = (suggestionStrip->clientWidth() - kStripFixedColumnWidth) / 4;
    for (int col = 1; col < kStripColumns; ++col)
        suggestionStrip->setColWidth(col, width);
}

// The page starts out as if white had just been checked.
void ColourCheck::applyFirstShowValues() {
    // Only the display is set here; m_checkedColour keeps whatever value it already holds.
    namedColourBox->setCurrentIndex(chromwick::namedColourRowOf(u"FFFFFF"));
    setStatusLine("#FFFFFF: This is safe colour for browsers!", kSafeStatusColour);
    statusLine->setToolTip(statusHint(chromwick::makeColor(255, 255, 255)));
    // Both the screenshot cell and the user cell show white, and the suggestion cells are emptied.
    suggestionStrip->setCell(0, 0, "FFFFFF");
    suggestionStrip->setCell(1, 0, "FFFFFF");
    for (int col = 2; col < kStripColumns; ++col)
        suggestionStrip->setCell(col, 0, QString());
    // Passes m_checkedColour rather than a literal white, so the CSS forms follow the stored
    // colour.
    onChecked(m_checkedColour);
}
