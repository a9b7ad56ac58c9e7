#pragma once
// Page 2, "Other Colours": the colour check and the screen colour picker.
#include <QWidget>

class ColourCheck;
class NamedColourBox;
class QLabel;
class QLineEdit;
class ScreenPicker;
class PageHost;
class StringGrid;

class OtherColoursPage : public QWidget {
    Q_OBJECT
public:
    OtherColoursPage(PageHost& host, QWidget* parent = nullptr);

    ColourCheck* check = nullptr;
    ScreenPicker* picker = nullptr;

    // The check's controls the window reads directly.
    QLineEdit* edWebColorcheck = nullptr;
    QLineEdit* edRGBcheck = nullptr;
    NamedColourBox* BoxHtmlName = nullptr;
    QLabel* Label8 = nullptr;
    StringGrid* GridChoice = nullptr;

    // Run by the window's show and resize handling.
    void applyMonitorRule();
    void applyFirstShowValues();
    void installPickerCursor();
    void applyStripColumnWidths();
    void GetColourScreen1Click();
};
