#pragma once
// The colour check of the Other Colours page: a code in, its RGB text, whether it is web-safe,
// its X11 name and up to three web-safe suggestions out.
#include "colour/webcolour.h"

#include <QObject>
#include <functional>

class AnchorLayout;
class NamedColourBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class PageHost;
class StringGrid;

class ColourCheck : public QObject {
    Q_OBJECT
public:
    ColourCheck(PageHost& host, QWidget* page, AnchorLayout& anchors);

    static constexpr chromwick::ColorValue kSafeStatusColour = chromwick::makeColor(0, 255, 0);
    static constexpr chromwick::ColorValue kUnsafeStatusColour =
        chromwick::makeColor(255, 102, 153);

    QLabel* namedColoursCaption = nullptr;
    NamedColourBox* namedColourBox = nullptr;
    QPushButton* colourDialogButton = nullptr;
    QPushButton* addToPreviewButton = nullptr;
    QLabel* statusLine = nullptr;
    StringGrid* suggestionStrip = nullptr;
    QLabel* hexCaption = nullptr;
    QLineEdit* hexField = nullptr;
    QPushButton* checkButton = nullptr;
    QLabel* rgbCaption = nullptr;
    QLineEdit* rgbField = nullptr;
    QCheckBox* autoAddCheck = nullptr;

    // 1 while a check may move the drop-down to the checked colour.
    int syncFlag = 0;
    // The colour of the last successful check: what Add to Preview adds.
    chromwick::ColorValue checkedColour() const { return m_checkedColour; }

    // The red;green;blue text step of a check; a test makes it fail to see what a failure
    // inside the check keeps (no exception may pass through Qt's own code to get there).
    std::function<QString(const QString& code)> rgbTextOf = [](const QString& code) {
        return chromwick::rgbText(code);
    };

    // Told the colour of every successful check and of the first-show values (the CSS forms).
    std::function<void(chromwick::ColorValue)> onChecked = [](chromwick::ColorValue) {};

    void checkColour(bool stripFlag);
    void reportSafety(const QString& code);
    void onCheck();
    void onChooseFromDialog();
    void onAddToPreview();
    void onNamedColourChosen(int row);
    void onStripClick();
    void onStripDoubleClick();
    void onStripKeyPress(QChar& key);
    void onStripMouseMove(int x, int y);
    void drawSuggestionCell(QPainter& painter, int col, int row, const QRect& rect);

    void applyFirstShowValues();
    void applyStripColumnWidths();
    // Cell 0 of the strip: the colour under the pointer on the screenshot.
    void setScreenshotCell(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createNamedColourRow(QWidget* page, AnchorLayout& anchors);
    void createStatusAndStrip(QWidget* page, AnchorLayout& anchors);
    void createCodeFields(QWidget* page, AnchorLayout& anchors);
    void connectHandlers();
    void setStatusLine(const QString& text, chromwick::ColorValue colour);
    void moveStripToUserCell();

    PageHost& m_host;
    chromwick::ColorValue m_checkedColour = chromwick::makeColor(255, 255, 255);
};
