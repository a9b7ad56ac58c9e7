/*
 * Declares the page with widget handles and forwarding calls, so other code can reach the helpers'
 * widgets and setup steps through the page.
 */
#pragma once
// Page 2: the colour check and the screen colour picker.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class StringGrid;
class TForm1;

class OtherColoursPage : public QWidget {
    Q_OBJECT
public:
    explicit OtherColoursPage(TForm1* form);

    // These point at widgets owned by the check. The constructor sets them, so they hold the
    // check's widgets once the page is built.
    QLineEdit* edWebColorcheck = nullptr;
    QLineEdit* edRGBcheck = nullptr;
    QComboBox* BoxHtmlName = nullptr;
    QLabel* Label8 = nullptr;
    StringGrid* GridChoice = nullptr;

    void applyMonitorRule();
    void applyFirstShowValues();
    void installPickerCursor();
    void applyStripColumnWidths();
    void GetColourScreen1Click();

private:
    TForm1* m_form;
};
