#include "app/pages/othercolours/othercolourspage.h"

#include "app/controls/anchors.h"
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/cssformspanel.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/othercolours/namedcolourboxaccessible.h"
#include "app/pages/othercolours/screenpicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

OtherColoursPage::OtherColoursPage(PageHost& host, QWidget* parent) : QWidget(parent) {
    installNamedColourBoxAccessibility(); // before the box exists
    auto* anchors = new AnchorLayout(this, QSize(712, 481));
    check = new ColourCheck(host, this, *anchors);
    picker = new ScreenPicker(host, *check, this, *anchors);
    cssForms = new CssFormsPanel(host, *check, this, *anchors);
    check->onChecked = [this](chromwick::ColorValue colour) { cssForms->showForms(colour); };

    hexField = check->hexField;
    rgbField = check->rgbField;
    namedColourBox = check->namedColourBox;
    statusLine = check->statusLine;
    suggestionStrip = check->suggestionStrip;

    QList<QWidget*> tabOrder = {
        picker->getColourButton,   check->rgbField,           check->hexField,
        check->checkButton,        check->addToPreviewButton, check->namedColourBox,
        picker->screenshotScroll,  check->autoAddCheck,       check->suggestionStrip,
        check->colourDialogButton, cssForms->cssField,        cssForms->cssCheckButton};
    for (QLineEdit* field : cssForms->formFields)
        tabOrder.append(field);
    // The monitor menu's arrow takes the focus by Tab only, as a tool button does, after the
    // page's other controls: a click on it leaves the focus where it was.
    tabOrder.append(picker->monitorMenuButton);
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The screenshot area takes the focus by Tab only: a click on it, as the right-click that
    // opens the context menu, leaves the focus and the RGB field's selection where they were.
    picker->screenshotScroll->setFocusPolicy(Qt::TabFocus);
}

void OtherColoursPage::applyMonitorRule() {
    picker->applyMonitorRule();
}

void OtherColoursPage::applyFirstShowValues() {
    check->applyFirstShowValues();
}

void OtherColoursPage::installPickerCursor() {
    picker->installPickerCursor();
}

void OtherColoursPage::applyStripColumnWidths() {
    check->applyStripColumnWidths();
}

void OtherColoursPage::onGetColourFromScreen() {
    picker->onGetColourFromScreen();
}
