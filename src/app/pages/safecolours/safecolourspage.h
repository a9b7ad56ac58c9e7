/*
 * Declares the page that shows the web-safe palette as a grid. The page keeps a reference to the
 * PageHost it was built with, so the host must outlive the page.
 */
#pragma once
// Page 0: the 216 web-safe colours as a grid of swatches.
#include <QWidget>

class QCheckBox;
class QLabel;
class PageHost;
class StringGrid;

class SafeColoursPage : public QWidget {
    Q_OBJECT
public:
    SafeColoursPage(PageHost& host, QWidget* parent = nullptr);

    // This is the pixel height of each grid row.
    static constexpr int kRowHeight = 25;

    QLabel* selectColourHeader = nullptr;
    QCheckBox* addToPreviewCheck = nullptr;
    QCheckBox* copyOnDoubleClickCheck = nullptr;
    StringGrid* safeGrid = nullptr;

    void fillGrid();
    void applyColumnWidthRule();
    // Web code of the grid's current cell.
    QString currentCode() const;

    void drawSafeCell(QPainter& painter, int col, int row, const QRect& rect);
    QString safeCellName(int col, int row) const;
    void onSafeGridDoubleClick();
    void onSafeGridKeyPress(QChar& key);
    void onSafeGridMouseMove(int x, int y);
    // Releasing the mouse does nothing on this page.
    void onSafeGridMouseUp() {}

private:
    void createHeader();
    void createGrid();

    PageHost& m_host;
};
