#include "app/pages/othercolours/colourcheck.h"

#include "app/controls/anchors.h"
#include "app/controls/blackstriplabel.h"
#include "app/controls/qtcolour.h"
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/othercolours/suggestionstrip.h"
#include "app/pages/pagehost.h"
#include "colour/checkcode.h"
#include "colour/contrasttext.h"
#include "colour/namedcolours.h"
#include "colour/safepalette.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

namespace {

constexpr int kCodeMaxLength = 7;
constexpr int kStripRowHeight = 44;

// Letters typed into the code field turn into upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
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
        setTextMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

ColourCheck::ColourCheck(PageHost& host, QWidget* page, AnchorLayout& anchors)
    : QObject(page), m_host(host) {
    createNamedColourRow(page, anchors);
    createStatusAndStrip(page, anchors);
    createCodeFields(page, anchors);
    connectHandlers();
}

void ColourCheck::createNamedColourRow(QWidget* page, AnchorLayout& anchors) {
    Label9 = new QLabel("Colours (X11):", page);
    anchors.add(Label9, QRect(177, 13, 69, 13), kAnchorsLeftTop);
    BoxHtmlName = new NamedColourBox(page);
    BoxHtmlName->setCurrentIndex(0);
    BoxHtmlName->rowsVisible = [this] { return m_host.activePageIndex() == 2; };
    anchors.add(BoxHtmlName, QRect(248, 8, 185, 26), kAnchorsLeftTopRight);
    Button2 = new QPushButton("Select Colour (palette)", page);
    anchors.add(Button2, QRect(440, 8, 125, 25), kAnchorsTopRight);
    Button3 = new QPushButton("Add to Preview", page);
    anchors.add(Button3, QRect(572, 8, 125, 25), kAnchorsTopRight);
}

void ColourCheck::createStatusAndStrip(QWidget* page, AnchorLayout& anchors) {
    Label8 = blackStripLabel(page, QString(), toQColor(kSafeStatusColour));
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anchors.add(Label8, QRect(8, 40, 689, 18), kAnchorsLeftTopRight);

    GridChoice = new StringGrid(page);
    // A sunken two-pixel border leaves exactly the one row of 44 pixels inside 48.
    GridChoice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    GridChoice->setLineWidth(2);
    GridChoice->setFixedCols(1);
    GridChoice->setDefaultColWidth(kStripFixedColumnWidth);
    GridChoice->setColRowCount(kStripColumns, 1);
    GridChoice->setDefaultRowHeight(kStripRowHeight);
    anchors.add(GridChoice, QRect(8, 64, 545, 48), kAnchorsLeftTopRight);
}

void ColourCheck::createCodeFields(QWidget* page, AnchorLayout& anchors) {
    Label7 = new QLabel("HEX:", page);
    anchors.add(Label7, QRect(565, 67, 23, 13), kAnchorsTopRight);
    edWebColorcheck = new FlatBorderEdit("FFFFFF", page);
    edWebColorcheck->setMaxLength(kCodeMaxLength);
    edWebColorcheck->setValidator(new UpperCaseValidator(edWebColorcheck));
    anchors.add(edWebColorcheck, QRect(597, 64, 51, 21), kAnchorsTopRight);
    BtnCheck = new QPushButton("Check", page);
    BtnCheck->setEnabled(false);
    anchors.add(BtnCheck, QRect(653, 64, 44, 22), kAnchorsTopRight);

    Label6 = new QLabel("RGB:", page);
    anchors.add(Label6, QRect(565, 94, 24, 13), kAnchorsTopRight);
    edRGBcheck = new FlatBorderEdit("255;255;255", page);
    edRGBcheck->setReadOnly(true);
    QPalette palette = edRGBcheck->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edRGBcheck->setPalette(palette);
    anchors.add(edRGBcheck, QRect(597, 91, 100, 21), kAnchorsTopRight);

    chAutoAdd = new QCheckBox("Auto Add to Preview", page);
    anchors.add(chAutoAdd, QRect(565, 118, 129, 17), kAnchorsTopRight);
}

void ColourCheck::connectHandlers() {
    auto run = [this](void (ColourCheck::*handler)()) {
        return [this, handler] { m_host.guarded([&] { (this->*handler)(); }); };
    };
    connect(BtnCheck, &QPushButton::clicked, this, run(&ColourCheck::BtnCheckClick));
    connect(Button2, &QPushButton::clicked, this, run(&ColourCheck::Button2Click));
    connect(Button3, &QPushButton::clicked, this, run(&ColourCheck::Button3Click));
    // activated: the user's choice only; selecting a row from code runs nothing.
    connect(BoxHtmlName, &QComboBox::activated, this,
            [this](int row) { m_host.guarded([&] { BoxHtmlNameSelect(row); }); });
    edWebColorcheck->installEventFilter(this);
    GridChoice->viewport()->installEventFilter(this);

    GridChoice->onDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect) {
        m_host.guarded([&] { GridChoiceDrawCell(painter, col, row, rect); });
    };
    connect(GridChoice, &StringGrid::clicked, this, run(&ColourCheck::GridChoiceClick));
    connect(GridChoice, &StringGrid::doubleClicked, this, run(&ColourCheck::GridChoiceDblClick));
    connect(GridChoice, &StringGrid::keyPressed, this,
            [this](QChar& key) { m_host.guarded([&] { GridChoiceKeyPress(key); }); });
    connect(GridChoice, &StringGrid::mouseMoved, this, [this](Qt::MouseButtons, int x, int y) {
        m_host.guarded([&] { GridChoiceMouseMove(x, y); });
    });
}

// --- The check ---

void ColourCheck::Checkcolour(bool stripFlag) {
    // Whatever stands first goes when a "#" is anywhere.
    const std::optional<QString> checked = chromwick::checkCodeOf(edWebColorcheck->text());
    if (!checked) {
        m_host.showInformation("Format error!");
        return;
    }
    const QString& code = *checked;
    try {
        const chromwick::ColorValue colour = chromwick::getColorFromWeb(code);
        if (stripFlag) {
            GridChoice->setCell(1, 0, code);
            moveStripToUserCell();
        }
        m_checkedColour = colour;
        BoxHtmlName->setCurrentIndex(
            chromwick::CheckColorX11(code, syncFlag, BoxHtmlName->currentIndex()));
        safeForBrowser(code);
        if (stripFlag) {
            const std::array<QString, 3> suggestions = chromwick::FindSafeColors(colour);
            for (int i = 0; i < 3; ++i)
                GridChoice->setCell(2 + i, 0, suggestions[i]);
        }
        BtnCheck->setEnabled(false);
    } catch (...) {
        m_host.showInformation("Format error!");
    }
}

// Column 1 becomes current; coming from a suggestion cell that is a click on the strip, which
// runs at once, inside this check.
void ColourCheck::moveStripToUserCell() {
    if (GridChoice->col() == 1 && GridChoice->row() == 0)
        return;
    {
        const QSignalBlocker blocker(GridChoice);
        GridChoice->setCurrentCell(1, 0);
    }
    GridChoiceClick();
}

// The checked colour is already read into m_checkedColour.
void ColourCheck::safeForBrowser(const QString& code) {
    edRGBcheck->setText(rgbTextOf(code));
    Label8->setToolTip(chromwick::contrastAgainstWhiteAndBlack(m_checkedColour));
    if (chromwick::isWebSafe(code))
        setStatusLine("#" + code + ": This is safe colour for browsers!", kSafeStatusColour);
    else
        setStatusLine("#" + code + ": This is not safe colour for browsers.", kUnsafeStatusColour);
}

void ColourCheck::setStatusLine(const QString& text, chromwick::ColorValue colour) {
    Label8->setText(text);
    setStripTextColour(Label8, toQColor(colour));
}

void ColourCheck::BtnCheckClick() {
    syncFlag = 1;
    Checkcolour(true);
    syncFlag = 0;
}

// The strip's column rule also holds when the strip alone changes size.
bool ColourCheck::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GridChoice->viewport() && event->type() == QEvent::Resize)
        m_host.guarded([this] { applyStripColumnWidths(); });
    // Every key pressed in the code field enables Check; Enter checks, even while Check is off.
    if (watched != edWebColorcheck || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    BtnCheck->setEnabled(true);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_host.guarded([this] { BtnCheckClick(); });
    return true;
}

void ColourCheck::Button2Click() {
    const std::optional<QColor> chosen = m_host.askColour(toQColor(m_checkedColour));
    if (!chosen)
        return;
    m_checkedColour = fromQColor(*chosen);
    edWebColorcheck->setText(chromwick::ColorToWeb(m_checkedColour));
    BtnCheckClick();
}

void ColourCheck::Button3Click() {
    m_host.appendToPreview(chromwick::ColorToWeb(m_checkedColour));
    m_host.UpdateExample();
}

void ColourCheck::BoxHtmlNameSelect(int row) {
    if (row <= 0 || syncFlag == 1)
        return;
    edWebColorcheck->setText(BoxHtmlName->itemText(row));
    Checkcolour(true);
}

// --- The suggestion strip ---

void ColourCheck::GridChoiceClick() {
    const QString text = GridChoice->cell(GridChoice->col(), GridChoice->row());
    if (text.isEmpty())
        return;
    edWebColorcheck->setText(text);
    syncFlag = 1;
    Checkcolour(false);
    syncFlag = 0;
}

void ColourCheck::GridChoiceDblClick() {
    if (GridChoice->cell(GridChoice->col(), GridChoice->row()).isEmpty())
        return;
    Button3Click();
    m_host.setActivePageByCode(1);
}

void ColourCheck::GridChoiceKeyPress(QChar& key) {
    if (key != QChar(13))
        return;
    key = QChar(0);
    Button3Click();
}

void ColourCheck::GridChoiceMouseMove(int x, int y) {
    int col, row;
    GridChoice->MouseToCell(x, y, col, row);
    if (col < 0 || row < 0)
        return;
    const bool hand = col > 0 && !GridChoice->cell(col, row).isEmpty();
    const Qt::CursorShape shape = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (GridChoice->viewport()->cursor().shape() != shape) // runs on every mouse move
        GridChoice->viewport()->setCursor(shape);
}

void ColourCheck::GridChoiceDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    painter.setFont(GridChoice->font());
    drawStripCell(painter, rect, col, GridChoice->cell(col, row),
                  GridChoice->palette().color(QPalette::Button));
}

void ColourCheck::setScreenshotCell(const QString& code) {
    GridChoice->setCell(0, 0, code);
}

void ColourCheck::applyStripColumnWidths() {
    const int width = (GridChoice->clientWidth() - kStripFixedColumnWidth) / 4;
    for (int col = 1; col < kStripColumns; ++col)
        GridChoice->setColWidth(col, width);
}

// The page starts out as if white had just been checked.
void ColourCheck::applyFirstShowValues() {
    BoxHtmlName->setCurrentIndex(chromwick::namedColourRowOf(u"FFFFFF"));
    setStatusLine("#FFFFFF: This is safe colour for browsers!", kSafeStatusColour);
    Label8->setToolTip(
        chromwick::contrastAgainstWhiteAndBlack(chromwick::makeColor(255, 255, 255)));
    GridChoice->setCell(0, 0, "FFFFFF");
    GridChoice->setCell(1, 0, "FFFFFF");
    for (int col = 2; col < kStripColumns; ++col)
        GridChoice->setCell(col, 0, QString());
}
