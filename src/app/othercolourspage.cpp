/*
 * Builds the page from two helpers, a colour check and a screen picker, which place their widgets
 * through one shared anchor layout. The constructor copies pointers to five of the check's widgets
 * into the page's own fields and sets one Tab order across both helpers. Each other method passes
 * its call to the helper that owns the work.
 */
#include "app/othercolourspage.h"

#include "app/anchors.h"
#include "app/colourcheck.h"
#include "app/namedcolourbox.h"
#include "app/screenpicker.h"
#include "app/stringgrid.h"
#include "app/tform1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

OtherColoursPage::OtherColoursPage(TForm1* form) : QWidget(form) {
    // The check and the picker both place their widgets through this one layout, passed by
    // reference.
    auto* anchors = new AnchorLayout(this, QSize(712, 481));
    check = new ColourCheck(form, this, *anchors);
    // The picker takes the check, so the check must be built first.
    picker = new ScreenPicker(form, *check, this, *anchors);

    edWebColorcheck = check->edWebColorcheck;
    edRGBcheck = check->edRGBcheck;
    BoxHtmlName = check->BoxHtmlName;
    Label8 = check->Label8;
    GridChoice = check->GridChoice;

    const QList<QWidget*> tabOrder = {picker->Button1,    check->edRGBcheck, check->edWebColorcheck,
                                      check->BtnCheck,    check->Button3,    check->BoxHtmlName,
                                      picker->ScrollBox1, check->chAutoAdd,  check->GridChoice,
                                      check->Button2};
    // Each step links a widget to the one listed after it, so Tab walks the list from Button1 to
    // Button2. Starting at 1 keeps i - 1 in range.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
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
