/*
 * Links the settings file to the window's controls in both directions. FormSettingsTarget receives
 * settings one call at a time. It applies Safe Colours and page settings at once, and queues
 * Preview settings on that page's whenBuilt. As a result, settings read before the Preview page is
 * built still reach it in file order. settingsOfPages and settingsFileOfPages read the same
 * controls back through settingsWithoutList. They differ only in how the colour list is taken.
 */
#include "app/frame/formsettings.h"

#include "app/controls/colourlistbox.h"
#include "app/controls/rolechecklist.h"
#include "app/pages/pagehost.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "appversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Valid border indices run from 0 to kBorderWidths - 1; anything else leaves the box with no
// selection.
constexpr int kBorderWidths = 5;

QFont previewFont(const PreviewPage& preview) {
    return preview.sampleText->font();
}

void setPreviewFont(PreviewPage& preview, const QFont& font) {
    preview.sampleText->setFont(font);
}

// Points as the file keeps them; a font set by pixel height counts at 96 pixels per inch.
int pointSizeOf(const QFont& font) {
    // QFont reports -1 here when the size was set in pixels, which selects the conversion below.
    if (font.pointSize() > 0)
        return font.pointSize();
    // 16 px gives 16 × 72 / 96 = 12 pt; 13 px gives 9.75, which rounds to 10.
    return int(std::lround(font.pixelSize() * 72.0 / 96.0));
}

} // namespace

// The step captures the page by reference, not this target, so it only needs the page to be alive
// when it runs.
void FormSettingsTarget::onPreview(std::function<void(PreviewPage&)> step) {
    m_preview.whenBuilt([&preview = m_preview, step = std::move(step)] { step(preview); });
}

// The font is read, changed and written back inside one queued step. A name, then a size, then a
// style therefore build on one another in order.
void FormSettingsTarget::changePreviewFont(std::function<void(QFont&)> change) {
    onPreview([change = std::move(change)](PreviewPage& preview) {
        QFont font = previewFont(preview);
        change(font);
        setPreviewFont(preview, font);
    });
}

void FormSettingsTarget::setRole(int role, bool checked) {
    onPreview(
        [role, checked](PreviewPage& preview) { preview.roleList->setChecked(role, checked); });
}

void FormSettingsTarget::setBorderIndex(int index) {
    onPreview([index](PreviewPage& preview) {
        // An out-of-range index clears the selection rather than picking a wrong width.
        preview.borderWidthBox->setCurrentIndex(index >= 0 && index < kBorderWidths ? index : -1);
    });
}

// Applied at once, not queued, because the Safe Colours page needs no build.
void FormSettingsTarget::uncheckCopyOnDoubleClick() {
    m_safe.copyOnDoubleClickCheck->setChecked(false);
}

void FormSettingsTarget::resetSavedTitle() {
    // Written through the reference, so the window's own saved title changes.
    m_savedTitle = kApplicationTitle;
}

void FormSettingsTarget::setFontName(const QString& name) {
    changePreviewFont([name](QFont& font) { font.setFamily(name); });
}

void FormSettingsTarget::setFontSize(int points) {
    changePreviewFont([points](QFont& font) {
        // A negative size is a character height in pixels; the lowest integer has no positive
        // counterpart and, like 0, leaves the size as it was.
        if (points > 0)
            font.setPointSize(points);
        else if (points < 0 && points != std::numeric_limits<int>::min())
            font.setPixelSize(-points);
    });
}

void FormSettingsTarget::setFontStyle(const chromwick::FontStyle& style) {
    changePreviewFont([style](QFont& font) {
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setUnderline(style.underline);
        font.setStrikeOut(style.strikeOut);
    });
}

void FormSettingsTarget::setAddToPreview(bool checked) {
    m_safe.addToPreviewCheck->setChecked(checked);
}

void FormSettingsTarget::setSaveColours(bool checked) {
    onPreview([checked](PreviewPage& preview) { preview.saveListCheck->setChecked(checked); });
}

void FormSettingsTarget::setActivePage(int index) {
    m_window.setActivePageByCode(index);
}

// The list waits in a shared holder: a step must be copyable, and a long list must not be.
void FormSettingsTarget::appendColours(chromwick::TextList entries) {
    // *list is moved from when the step runs, so its entries are delivered once.
    onPreview([list = std::make_shared<chromwick::TextList>(std::move(entries))](
                  PreviewPage& preview) { preview.appendColours(std::move(*list)); });
}

namespace {

// Every setting but the list's entries.
chromwick::Settings settingsWithoutList(const SafeColoursPage& safe, const PreviewPage& preview,
                                        int activePage) {
    chromwick::Settings settings;
    // Roles are read by their index, from 0 to kRoleCount - 1.
    for (int role = 0; role < chromwick::kRoleCount; ++role)
        settings.roles[role] = preview.roleList->checked(role);
    // Stored as the box reports it, -1 when nothing is selected.
    settings.borderIndex = preview.borderWidthBox->currentIndex();
    settings.copyOnDoubleClick = safe.copyOnDoubleClickCheck->isChecked();
    const QFont font = previewFont(preview);
    settings.fontName = font.family();
    // A pixel-sized font is saved as its point equivalent.
    settings.fontSize = pointSizeOf(font);
    settings.fontStyle = {font.bold(), font.italic(), font.underline(), font.strikeOut()};
    settings.addToPreview = safe.addToPreviewCheck->isChecked();
    settings.saveColours = preview.saveListCheck->isChecked();
    settings.activePage = activePage;
    return settings;
}

} // namespace

chromwick::Settings settingsOfPages(const SafeColoursPage& safe, const PreviewPage& preview,
                                    int activePage) {
    chromwick::Settings settings = settingsWithoutList(safe, preview, activePage);
    // The list is copied only when "save colours" is ticked; otherwise colours stays empty.
    if (settings.saveColours)
        settings.colours = preview.entries();
    return settings;
}

chromwick::SettingsFileBytes settingsFileOfPages(const SafeColoursPage& safe,
                                                 const PreviewPage& preview, int activePage,
                                                 qint64 limit) {
    // The list's texts go straight to writeSettingsFile together with the byte limit.
    return chromwick::writeSettingsFile(settingsWithoutList(safe, preview, activePage),
                                        preview.previewList->texts(), limit);
}
