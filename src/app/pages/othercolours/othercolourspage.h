#pragma once
// Page 2, "Other Colours": the colour check and the screen colour picker.
#include <QWidget>

class ColourCheck;
class CssFormsPanel;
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
    CssFormsPanel* cssForms = nullptr;

    // The check's controls the window reads directly.
    QLineEdit* hexField = nullptr;
    QLineEdit* rgbField = nullptr;
    NamedColourBox* namedColourBox = nullptr;
    QLabel* statusLine = nullptr;
    StringGrid* suggestionStrip = nullptr;

    // Run by the window's show and resize handling.
    void applyMonitorRule();
    void applyFirstShowValues();
    void installPickerCursor();
    void applyStripColumnWidths();
    void onGetColourFromScreen();
};
