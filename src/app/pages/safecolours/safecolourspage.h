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

    static constexpr int kRowHeight = 25;

    QLabel* Label11 = nullptr;
    QCheckBox* chbAddToPreview = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    StringGrid* GridColors = nullptr;

    void fillGrid();
    void applyColumnWidthRule();
    // Web code of the grid's current cell.
    QString currentCode() const;

    void GridColorsDrawCell(QPainter& painter, int col, int row, const QRect& rect);
    void GridColorsDblClick();
    void GridColorsKeyPress(QChar& key);
    void GridColorsMouseMove(int x, int y);
    void GridColorsMouseUp() {}

private:
    void createHeader();
    void createGrid();

    PageHost& m_host;
};
