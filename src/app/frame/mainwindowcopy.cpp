// Copy Colour(s): what the active page copies, and the title flash that shows it.
#include "app/frame/mainwindow.h"

#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/cssformspanel.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <stdexcept>

void MainWindow::onCopyColours() {
    if (activePageIndex() == 2)
        copyFromOtherColoursPage();
    if (focusedRgbFieldSelection() > 2)
        copyWithTitleFlash(previewTab->entryRgbField->text());
    switch (activePageIndex()) {
    case 0:
        copyFromSafePage();
        break;
    case 1:
        copyFromPreviewPage();
        break;
    default:
        break;
    }
}

namespace {

// The code field may hold a code typed with its "#": copy one "#", never two.
QString withHash(const QString& code) {
    return code.startsWith('#') ? code : "#" + code;
}

} // namespace

// A selection of exactly two characters in the RGB field copies nothing. The CSS form fields
// copy as the RGB field does: with more than two characters selected the whole form.
void MainWindow::copyFromOtherColoursPage() {
    if (const QLineEdit* form = otherColoursTab->cssForms->focusedFormField()) {
        const qsizetype formSelection = form->selectedText().length();
        if (formSelection > 2)
            copyWithTitleFlash(form->text());
        if (formSelection >= 2)
            return;
    }
    const int selection = otherColoursTab->rgbField->selectedText().length();
    if (selection < 2)
        copyWithTitleFlash(withHash(otherColoursTab->hexField->text()));
    else if (selection > 2)
        copyWithTitleFlash(otherColoursTab->rgbField->text());
}

void MainWindow::copyFromSafePage() {
    const QString code = safeColoursTab->currentCode();
    if (safeColoursTab->addToPreviewCheck->isChecked())
        appendToPreview(code);
    copyWithTitleFlash("#" + code);
}

// Characters selected in the preview's RGB field while it has the focus; -1 without focus.
int MainWindow::focusedRgbFieldSelection() const {
    if (!previewTab->isBuilt())
        return -1;
    const QLineEdit* field = previewTab->entryRgbField;
    return field->hasFocus() ? int(field->selectedText().length()) : -1;
}

void MainWindow::copyFromPreviewPage(const EntryText& textOf) {
    if (focusedRgbFieldSelection() >= 2)
        return;
    const PreviewPage& page = *previewPage();
    if (!page.copySelectedAction->isEnabled()) {
        showPlainMessage("Please, select colour from list!");
        return;
    }
    const int current = page.currentEntryIndex();
    if (current < 0)
        return;
    if (page.selectionCount() > 1)
        copyWithTitleFlash(page.multiSelectionText(textOf));
    else
        copyWithTitleFlash(textOf(page.entryAt(current)));
}

// The colours Copy Colour(s) copies, each in the form: the grid's colour (added to the preview
// list as that copy adds it), the list's selection separated as that copy separates it, the
// checked colour. An entry is the colour it shows (the lenient reading of its text).
void MainWindow::onCopyColoursAs(chromwick::CssForm form) {
    const EntryText inForm = [form](QStringView entry) {
        return chromwick::cssText(chromwick::cssColourOf(chromwick::colourFromWebCode(entry)),
                                  form);
    };
    switch (activePageIndex()) {
    case 0: {
        const QString code = safeColoursTab->currentCode();
        if (safeColoursTab->addToPreviewCheck->isChecked())
            appendToPreview(code);
        copyWithTitleFlash(inForm(code));
        break;
    }
    case 1:
        copyFromPreviewPage(inForm);
        break;
    case 2:
        copyWithTitleFlash(inForm(chromwick::webCodeOf(otherColoursTab->check->checkedColour())));
        break;
    default:
        break;
    }
}

// The gradient commands are there while the gradient sheet is shown.
void MainWindow::updateGradientCommands() {
    const bool shown = activePageIndex() == 1 && previewTab->isBuilt() &&
                       previewPage()->previewSheets->currentWidget() == previewPage()->gradientPage;
    copyGradientCssAction->setVisible(shown);
    copyGradientOklabAction->setVisible(shown);
}

void MainWindow::onCopyGradientCss(bool inOklab) {
    copyWithTitleFlash(previewPage()->gradientPage->cssGradient(inOklab));
}

void MainWindow::copyWithTitleFlash(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("Cannot open clipboard");
    clipboard->setText(text);
    setWindowTitle(QString(kApplicationTitle) + " [copy colour : " + text + "]");
    setTitleFlashTimerEnabled(true);
}

void MainWindow::setTitleFlashTimerEnabled(bool enabled) {
    if (!enabled)
        titleFlashTimer->stop();
    else if (!titleFlashTimer->isActive())
        titleFlashTimer->start();
}

void MainWindow::endTitleFlash() {
    setWindowTitle(savedTitle);
    setTitleFlashTimerEnabled(false);
}

void MainWindow::onCopyOnDoubleClickToggled() {
    savedTitle = kApplicationTitle;
    if (safeColoursTab->copyOnDoubleClickCheck->isChecked())
        safeColoursTab->addToPreviewCheck->setChecked(true);
    setWindowTitle(savedTitle);
}
