/*
 * Presents a StringGrid to a screen reader as a table whose children are its cells, numbered row
 * by row. Cell objects are made on first request through AccessibleChildren and kept there. They
 * are forgotten when the grid resets its model or when its column count no longer matches, since
 * the index-to-cell mapping then changes. Each cell reads its text, position and state from the
 * grid whenever it is asked. The only selection is the current cell, and only while it lies in a
 * non-fixed column.
 */
#include "app/controls/stringgridaccessible.h"

#include "app/controls/stringgrid.h"

namespace {

// Keeps its column and row. isValid checks them against the grid's current counts, so a cell kept
// after the grid shrinks reports itself invalid instead of reading outside the grid.
class StringGridCellAccessible : public AccessiblePart, public QAccessibleTableCellInterface {
public:
    StringGridCellAccessible(StringGrid* grid, int col, int row)
        : AccessiblePart(grid, row * grid->colCount() + col), m_col(col), m_row(row) {}

    StringGrid* grid() const { return static_cast<StringGrid*>(m_control.data()); }
    bool isValid() const override {
        return m_control && m_col < grid()->colCount() && m_row < grid()->rowCount();
    }
    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? grid()->cellName(m_col, m_row) : QString();
    }
    QRect rect() const override {
        return isValid() ? onScreen(grid()->viewport(), grid()->CellRect(m_col, m_row)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Fixed columns can be neither selected nor focused. A cell scrolled out of the viewport
        // reports offscreen.
        const bool selectable = m_col >= grid()->fixedCols();
        state.selectable = selectable;
        state.focusable = selectable;
        state.selected = isSelected();
        state.focused = state.selected && grid()->hasFocus();
        state.disabled = !grid()->isEnabled();
        const QRect cell = grid()->CellRect(m_col, m_row);
        state.invisible = !grid()->isVisible();
        state.offscreen = !grid()->viewport()->rect().intersects(cell);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        // Selected means this is the grid's current cell and it is in a selectable column.
        return isValid() && m_col >= grid()->fixedCols() && m_col == grid()->col() &&
               m_row == grid()->row();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_col;
    int m_row;
};

} // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

StringGrid* StringGridAccessible::grid() const {
    return static_cast<StringGrid*>(widget());
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int StringGridAccessible::childCount() const {
    // Fixed columns count too, so every cell is a child.
    return grid()->colCount() * grid()->rowCount();
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    StringGrid* owner = grid();
    // A cell is made for its column and row: other columns give the index another cell.
    if (m_cellsColumns != owner->colCount()) {
        m_cells.forget();
        m_cellsColumns = owner->colCount();
    }
    // The index is decoded row-major: with 3 columns, index 7 is column 1, row 2.
    return m_cells.at(index, [owner, index] {
        return new StringGridCellAccessible(owner, index % owner->colCount(),
                                            index / owner->colCount());
    });
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only a cell of this table is accepted; its index is rebuilt from its row and column using
    // the grid's current column count.
    if (!child || child->role() != QAccessible::Cell || child->parent() != this)
        return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * grid()->colCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
    // The screen point is mapped into the viewport. cellAtPoint sets both values to -1 together,
    // so testing col is enough.
    const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    int col, row;
    grid()->cellAtPoint(at.x(), at.y(), col, row);
    return col < 0 ? nullptr : cellAt(row, col);
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
    // No child has focus unless the grid has the keyboard focus and the current column is
    // selectable.
    if (!grid()->hasFocus() || grid()->col() < grid()->fixedCols())
        return nullptr;
    return cellAt(grid()->row(), grid()->col());
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    // Takes the row first, as the table interface does, and works through child() so that it
    // shares its cache.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(row * columnCount() + column);
}

int StringGridAccessible::selectedCellCount() const {
    return selectedCells().size();
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    // At most one cell is ever selected.
    if (grid()->col() < grid()->fixedCols() || rowCount() == 0)
        return {};
    return {cellAt(grid()->row(), grid()->col())};
}

int StringGridAccessible::columnCount() const {
    return grid()->colCount();
}

int StringGridAccessible::rowCount() const {
    return grid()->rowCount();
}

void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // Cells already handed out keep their column and row and turn invalid once those fall outside
    // the grid.
    m_cells.forget();
}
