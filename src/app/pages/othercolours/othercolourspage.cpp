#include "app/pages/othercolours/othercolourspage.h"

#include "app/controls/anchors.h"
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/othercolours/screenpicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

OtherColoursPage::OtherColoursPage(PageHost& host, QWidget* parent) : QWidget(parent) {
    auto* anchors = new AnchorLayout(this, QSize(712, 481));
    check = new ColourCheck(host, this, *anchors);
    picker = new ScreenPicker(host, *check, this, *anchors);

    edWebColorcheck = check->edWebColorcheck;
    edRGBcheck = check->edRGBcheck;
    BoxHtmlName = check->BoxHtmlName;
    Label8 = check->Label8;
    GridChoice = check->GridChoice;

    const QList<QWidget*> tabOrder = {picker->Button1,    check->edRGBcheck, check->edWebColorcheck,
                                      check->BtnCheck,    check->Button3,    check->BoxHtmlName,
                                      picker->ScrollBox1, check->chAutoAdd,  check->GridChoice,
                                      check->Button2};
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The screenshot area takes the focus by Tab only: a click on it, as the right-click that
    // opens the context menu, leaves the focus and the RGB field's selection where they were.
    picker->ScrollBox1->setFocusPolicy(Qt::TabFocus);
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

void OtherColoursPage::GetColourScreen1Click() {
    picker->GetColourScreen1Click();
}
