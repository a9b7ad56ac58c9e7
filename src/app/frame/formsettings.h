#pragma once
// The window as the settings file sees it.
#include "store/settingsfile.h"

#include <functional>

class PageHost;
class QFont;
class PreviewPage;
class SafeColoursPage;

// Applies settings lines to the live controls; setting them by code runs only the handlers
// the controls run by themselves (unticking "Copy to clipboard with Double click "). What goes
// to a Preview page not built yet waits for its build, in the file's order.
class FormSettingsTarget : public chromwick::SettingsTarget {
public:
    // savedTitle: the title the flash restores.
    FormSettingsTarget(SafeColoursPage& safe, PreviewPage& preview, PageHost& window,
                       QString& savedTitle)
        : m_safe(safe), m_preview(preview), m_window(window), m_savedTitle(savedTitle) {}
    void setRole(int role, bool checked) override;
    void setBorderIndex(int index) override;
    void uncheckCopyOnDoubleClick() override;
    void resetSavedTitle() override;
    void setFontName(const QString& name) override;
    void setFontSize(int points) override;
    void setFontStyle(const chromwick::FontStyle& style) override;
    void setAddToPreview(bool checked) override;
    void setSaveColours(bool checked) override;
    void setActivePage(int index) override;
    void appendColours(chromwick::TextList entries) override;

private:
    // Runs `step` on the Preview page once it is built.
    void onPreview(std::function<void(PreviewPage&)> step);
    // Changes the sample text's font once the Preview page is built.
    void changePreviewFont(std::function<void(QFont&)> change);

    SafeColoursPage& m_safe;
    PreviewPage& m_preview;
    PageHost& m_window;
    QString& m_savedTitle;
};

// The current settings of the pages, the preview list included, with the window's active page.
chromwick::Settings settingsOfPages(const SafeColoursPage& safe, const PreviewPage& preview,
                                    int activePage);
// The bytes of the settings file for them, the list written from where the list keeps it (no
// copy of a long list at close), and no larger than `limit`: a list too long for that keeps
// its first entries.
chromwick::SettingsFileBytes settingsFileOfPages(const SafeColoursPage& safe,
                                                 const PreviewPage& preview, int activePage,
                                                 qint64 limit = chromwick::kMaxReadBytes);
