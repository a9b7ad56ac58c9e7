/*
 * Adds a CSS colour field with its Check CSS button and nine read-only fields that show the
 * checked colour in the CSS forms. A CSS check reads the text, writes the resulting sRGB code into
 * the ColourCheck's HEX field and runs that page's onCheck. That onCheck calls onChecked, which
 * the page points at showForms, so the forms are filled by the check itself rather than by this
 * panel. Notes about the reading are shown after the check; an unreadable text shows only its
 * problem.
 */
#include "app/pages/othercolours/cssformspanel.h"

#include "app/controls/anchors.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/pagehost.h"
#include "colour/colourcode.h"
#include "store/showninput.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Three columns of three forms under the CSS field; the outer columns keep their distance to
// the page's edges and the middle one its place in between.
constexpr int kFormWidth = 227;
// The three form rows are 24 pixels apart, which leaves 3 pixels between fields of height 21.
constexpr int kFormHeight = 21;
// The columns are 227 wide and start 231 apart, so each gap is 4 pixels; the third ends at 697.
constexpr int kFormColumns[3] = {8, 239, 470};
constexpr int kFormRows[3] = {403, 427, 451};

// Column 0 holds to the left edge and column 2 to the right; column 1 holds neither and keeps its
// place in between.
Anchors anchorsOfColumn(int column) {
    if (column == 0)
        return Anchors(Anchor::Left) | Anchor::Bottom;
    if (column == 2)
        return Anchors(Anchor::Right) | Anchor::Bottom;
    return Anchors(Anchor::Bottom);
}

} // namespace

CssFormsPanel::CssFormsPanel(PageHost& host, ColourCheck& check, QWidget* page,
                             AnchorLayout& anchors)
    : QObject(page), m_host(host), m_check(check) {
    cssCaption = new QLabel("CSS:", page);
    anchors.add(cssCaption, QRect(8, 381, 30, 13), Anchors(Anchor::Left) | Anchor::Bottom);
    cssField = new QLineEdit(page);
    cssField->setAccessibleName("CSS colour");
    cssField->setPlaceholderText("any CSS colour: oklch(62.8% 0.258 29.2), #1a2b3c80, ...");
    cssCaption->setBuddy(cssField);
    anchors.add(cssField, QRect(40, 378, 557, 21),
                Anchors(Anchor::Left) | Anchor::Right | Anchor::Bottom);
    cssCheckButton = new QPushButton("Check CSS", page);
    cssCheckButton->setAccessibleName("Check CSS");
    anchors.add(cssCheckButton, QRect(603, 378, 94, 22), Anchors(Anchor::Right) | Anchor::Bottom);

    // One palette, with the button colour as its base, is built once and given to every form
    // field.
    QPalette readOnly = cssField->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Button));
    for (std::size_t i = 0; i < formFields.size(); ++i) {
        const chromwick::CssForm form = chromwick::kCssForms[i];
        QLineEdit* field = new QLineEdit(page);
        field->setReadOnly(true);
        field->setPalette(readOnly);
        field->setAccessibleName(chromwick::cssFormName(form) + " form");
        field->setToolTip("Select some of it and press Ctrl+C to copy it whole");
        // The forms run down the columns. For example, i = 4 gives column 1, row 1, which is
        // placed at (239, 427).
        const int column = int(i) / 3;
        const int row = int(i) % 3;
        anchors.add(field, QRect(kFormColumns[column], kFormRows[row], kFormWidth, kFormHeight),
                    anchorsOfColumn(column));
        formFields[i] = field;
    }

    connect(cssCheckButton, &QPushButton::clicked, this,
            [this] { m_host.guarded([this] { onCheckCss(); }); });
    cssField->installEventFilter(this);
}

bool CssFormsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cssField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the CSS field is consumed and runs the check; any other key reaches the field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_host.guarded([this] { onCheckCss(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CssFormsPanel::onCheckCss() {
    const QString text = cssField->text();
    const chromwick::ColourCodeReading reading = chromwick::readColourCode(text);
    // With no colour, the message quotes the trimmed text as shownInput returns it, together with
    // the reader's problem.
    if (!reading.colour) {
        m_host.showInformation(QStringLiteral("\"%1\" is not a CSS colour: %2.")
                                   .arg(chromwick::shownInput(text.trimmed()), reading.problem));
        return;
    }
    // The check goes through the HEX field, so the CSS text ends up as the same code path a typed
    // code takes.
    m_check.hexField->setText(chromwick::webCodeOf(reading.code));
    m_check.onCheck();
    const QStringList notes = chromwick::codeNotes(reading);
    // The notes message comes after onCheck, so it follows the status and forms update.
    if (!notes.isEmpty())
        m_host.showInformation(QStringLiteral("#%1 is checked: %2.")
                                   .arg(chromwick::webCodeOf(reading.code), notes.join("; ")));
}

void CssFormsPanel::showForms(chromwick::ColorValue colour) {
    const chromwick::CssColour css = chromwick::cssColourOf(colour);
    // Each field gets the form of kCssForms at its own index, matching the order the constructor
    // used.
    for (std::size_t i = 0; i < formFields.size(); ++i)
        formFields[i]->setText(chromwick::cssText(css, chromwick::kCssForms[i]));
}

// Returns the first form field that has the focus, or null when none of them has it.
QLineEdit* CssFormsPanel::focusedFormField() const {
    for (QLineEdit* field : formFields) {
        if (field->hasFocus())
            return field;
    }
    return nullptr;
}
