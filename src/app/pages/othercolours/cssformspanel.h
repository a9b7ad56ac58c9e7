#pragma once
// The Other Colours page's CSS part: a field that takes any CSS colour and checks its sRGB code
// through the HEX field, and the checked colour in nine CSS forms, each copied as the RGB field
// is (select some of it, Ctrl+C copies it whole with the title flash).
#include "colour/csswrite.h"
#include "colour/webcolour.h"

#include <QObject>
#include <array>

class AnchorLayout;
class ColourCheck;
class PageHost;
class QLabel;
class QLineEdit;
class QPushButton;

class CssFormsPanel : public QObject {
    Q_OBJECT
public:
    CssFormsPanel(PageHost& host, ColourCheck& check, QWidget* page, AnchorLayout& anchors);

    QLabel* cssCaption = nullptr;
    QLineEdit* cssField = nullptr;
    QPushButton* cssCheckButton = nullptr;
    // One read-only field per form, in the order of chromwick::kCssForms.
    std::array<QLineEdit*, chromwick::kCssForms.size()> formFields{};

    // Reads the CSS field: a colour fills the HEX field with its code and runs the page's check;
    // an alpha left out or a gamut mapping is said; no colour gives the reason.
    void onCheckCss();
    // The forms of the colour the page checked last.
    void showForms(chromwick::ColorValue colour);
    // The form field that has the focus, or null.
    QLineEdit* focusedFormField() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PageHost& m_host;
    ColourCheck& m_check;
};
