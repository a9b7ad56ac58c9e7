/*
 * Connects the stored chromwick::Settings to the form's widgets. Each FormSettingsTarget setter
 * writes one value into a control on one of TForm1's pages, and settingsOfForm reads all of them
 * back. The preview font lives on TabSheet2's Label1. Each font setter reads that font, changes
 * one attribute and sets it back, so the other attributes are kept.
 */
#include "app/formsettings.h"

#include "app/previewpage.h"
#include "app/rolechecklist.h"
#include "app/safecolourspage.h"
#include "app/tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <cmath>

namespace {

// An index outside 0 to 4 clears the combo box's selection (-1).
constexpr int kBorderWidths = 5;

QFont previewFont(const TForm1& form) {
    return form.TabSheet2->Label1->font();
}

void setPreviewFont(TForm1& form, const QFont& font) {
    form.TabSheet2->Label1->setFont(font);
}

// Points as the file keeps them; a font set by pixel height counts at 96 pixels per inch.
int pointSizeOf(const QFont& font) {
    // Example: a 16-pixel font gives 16 × 72 / 96 = 12 points, and a 15-pixel font gives 11.25,
    // rounded to 11.
    if (font.pointSize() > 0)
        return font.pointSize();
    return int(std::lround(font.pixelSize() * 72.0 / 96.0));
}

} // namespace

void FormSettingsTarget::setRole(int role, bool checked) {
    m_form.TabSheet2->CheckListBox1->setChecked(role, checked);
}

void FormSettingsTarget::setBorderIndex(int index) {
    m_form.TabSheet2->BoxBorder->setCurrentIndex(index >= 0 && index < kBorderWidths ? index : -1);
}

void FormSettingsTarget::uncheckCopyOnDoubleClick() {
    m_form.TabSheet1->CheckBox1->setChecked(false);
}

void FormSettingsTarget::resetSavedTitle() {
    m_form.savedTitle = kApplicationTitle;
}

void FormSettingsTarget::setFontName(const QString& name) {
    QFont font = previewFont(m_form);
    font.setFamily(name);
    setPreviewFont(m_form, font);
}

void FormSettingsTarget::setFontSize(int points) {
    // Zero leaves the size as it is. A font set here as -16 holds 16 pixels but reads back through
    // pointSizeOf as 12 points.
    QFont font = previewFont(m_form);
    if (points > 0)
        font.setPointSize(points);
    else if (points < 0)
        font.setPixelSize(-points); // a negative size is a character height in pixels
    setPreviewFont(m_form, font);
}

void FormSettingsTarget::setFontStyle(const chromwick::FontStyle& style) {
    QFont font = previewFont(m_form);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    setPreviewFont(m_form, font);
}

void FormSettingsTarget::setAddToPreview(bool checked) {
    m_form.TabSheet1->chbAddToPreview->setChecked(checked);
}

void FormSettingsTarget::setSaveColours(bool checked) {
    m_form.TabSheet2->chbSaveColours->setChecked(checked);
}

void FormSettingsTarget::setActivePage(int index) {
    m_form.setActivePageByCode(index);
}

void FormSettingsTarget::appendColour(const QString& entry) {
    m_form.appendToPreview(entry);
}

chromwick::Settings settingsOfForm(const TForm1& form) {
    // Colours are filled in only when saveColours is set; otherwise they stay at their default.
    chromwick::Settings settings;
    for (int role = 0; role < chromwick::kRoleCount; ++role)
        settings.roles[role] = form.TabSheet2->CheckListBox1->checked(role);
    settings.borderIndex = form.TabSheet2->BoxBorder->currentIndex();
    settings.copyOnDoubleClick = form.TabSheet1->CheckBox1->isChecked();
    const QFont font = previewFont(form);
    settings.fontName = font.family();
    settings.fontSize = pointSizeOf(font);
    // The fields are in the order bold, italic, underline, strikeOut, the same order setFontStyle
    // reads.
    settings.fontStyle = {font.bold(), font.italic(), font.underline(), font.strikeOut()};
    settings.addToPreview = form.TabSheet1->chbAddToPreview->isChecked();
    settings.saveColours = form.TabSheet2->chbSaveColours->isChecked();
    settings.activePage = form.activePageIndex();
    if (settings.saveColours)
        settings.colours = form.TabSheet2->entries();
    return settings;
}
