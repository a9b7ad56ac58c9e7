#pragma once
// The window as the settings file sees it.
#include "store/settingsfile.h"

class TForm1;

// Applies settings lines to the live controls; setting them by code runs only the handlers
// the controls run by themselves (unticking "Copy to clipboard with Double click ").
class FormSettingsTarget : public chromwick::SettingsTarget {
public:
    explicit FormSettingsTarget(TForm1& form) : m_form(form) {}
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
    void appendColour(const QString& entry) override;

private:
    TForm1& m_form;
};

// The window's current settings, the preview list included.
chromwick::Settings settingsOfForm(const TForm1& form);
