// Copy Colour(s): what the active page copies, and the title flash that shows it.
#include "app/frame/mainwindow.h"

#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/cssformspanel.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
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

void MainWindow::copyFromPreviewPage() {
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
        copyWithTitleFlash(page.multiSelectionText());
    else
        copyWithTitleFlash("#" + page.entryAt(current));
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
