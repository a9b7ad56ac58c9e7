#pragma once
// A grid of text cells painted by its owner, with one current cell marked by an inverted
// dotted focus outline: the behaviour the pages expect from a string grid.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QStringList>
#include <functional>
#include <vector>

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    void setColRowCount(int cols, int rows);
    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }
    void setFixedCols(int fixedCols) { m_fixedCols = fixedCols; }
    int fixedCols() const { return m_fixedCols; }

    // Setting the default width gives every column that width.
    void setDefaultColWidth(int width);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return m_rowHeight; }
    void setShowVerticalScrollBar(bool on);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int col() const { return m_col; }
    int row() const { return m_row; }
    // Moves the current cell; emits clicked() when it actually moved.
    void setCurrentCell(int col, int row);
    int topRow() const;
    void setTopRow(int row);

    // Width of the cell area (without the scroll bar).
    int clientWidth() const;
    // Column and row under a viewport point, -1 where there is no cell.
    void cellAtPoint(int x, int y, int& col, int& row) const;
    QRect CellRect(int col, int row) const;

    // The owner paints each cell; the grid adds the focus outline afterwards.
    std::function<void(QPainter&, int col, int row, const QRect&)> onDrawCell;
    // What a screen reader says for a cell, as the owner describes it; the cell's text where it
    // is not set.
    std::function<QString(int col, int row)> onCellName;
    QString cellName(int col, int row) const;

    // The grid's hint: shown by the tooltip machinery only while it is not cancelled.
    void setHint(const QString& text);
    QString hint() const { return m_hint; }
    void cancelHint();
    bool hintCancelled() const { return m_hintCancelled; }

signals:
    void clicked();
    void doubleClicked();
    // Characters typed while the grid has focus; set key to 0 to consume it.
    void keyPressed(QChar& key);
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();
    void moveCurrent(int col, int row, bool notify);
    // Tells a screen reader what became of one cell.
    void announceCell(QAccessible::Event change, int col, int row);
    void makeCurrentVisible();
    int visibleRows() const;
    int rowTop(int row) const;
    int colLeft(int col) const;

    int m_cols = 0;
    int m_rows = 0;
    int m_fixedCols = 0;
    int m_defaultColWidth = 64;
    int m_rowHeight = 24;
    std::vector<int> m_colWidths;
    QStringList m_cells; // row-major
    int m_col = 0;
    int m_row = 0;
    bool m_pressedOnCell = false;
    QString m_hint;
    bool m_hintCancelled = false;
};
