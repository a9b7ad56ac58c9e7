#include "app/othercolourspage.h"

#include "app/stringgrid.h"
#include "app/tform1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

OtherColoursPage::OtherColoursPage(TForm1* form) : QWidget(form), m_form(form) {
    edWebColorcheck = new QLineEdit("FFFFFF", this);
    edWebColorcheck->setGeometry(597, 64, 51, 21);
    edRGBcheck = new QLineEdit("255;255;255", this);
    edRGBcheck->setReadOnly(true);
    edRGBcheck->setGeometry(597, 91, 100, 21);
    BoxHtmlName = new QComboBox(this);
    BoxHtmlName->setGeometry(248, 8, 185, 26);
    Label8 = new QLabel(this);
    Label8->setGeometry(8, 40, 689, 18);
    GridChoice = new StringGrid(this);
    GridChoice->setFixedCols(1);
    GridChoice->setColRowCount(5, 1);
    GridChoice->setDefaultColWidth(105);
    GridChoice->setDefaultRowHeight(44);
    GridChoice->setGeometry(8, 64, 545, 48);
}

void OtherColoursPage::applyMonitorRule() {}

void OtherColoursPage::applyFirstShowValues() {}

void OtherColoursPage::installPickerCursor() {}

void OtherColoursPage::applyStripColumnWidths() {
    const int w = (GridChoice->clientWidth() - 105) / 4;
    for (int c = 1; c <= 4; ++c)
        GridChoice->setColWidth(c, w);
}

void OtherColoursPage::GetColourScreen1Click() {}
