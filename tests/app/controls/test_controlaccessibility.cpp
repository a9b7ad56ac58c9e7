// The owner-drawn controls as a screen reader finds them through Qt's accessibility: the grid
// as a table of cells named by their owner, the list as entries with their selected state, the
// role list as check boxes that can be toggled. (The events a screen reader follows reach it
// only through a running accessibility bridge: the AT-SPI test checks them on the program.)
#include "app/controls/colourlistbox.h"
#include "app/controls/controlaccessibility.h"
#include "app/controls/rolechecklist.h"
#include "app/controls/stringgrid.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {

QString codeAt(int index) {
    return QString::asprintf("%06X", index * 0x010203);
}

// A grid of `cols` x `rows` cells holding codes, named "<code> named".
void fill(StringGrid& grid, int cols, int rows) {
    grid.setColRowCount(cols, rows);
    for (int i = 0; i < cols * rows; ++i)
        grid.setCell(i % cols, i / cols, codeAt(i));
    grid.onCellName = [&grid](int col, int row) { return grid.cell(col, row) + " named"; };
}

// Shows the control in an active window and gives it the keyboard focus.
bool focusShown(QWidget& control) {
    control.show();
    control.activateWindow();
    if (!QTest::qWaitForWindowActive(&control))
        return false;
    control.setFocus(Qt::TabFocusReason);
    return control.hasFocus();
}

QAccessibleInterface* accessibleOf(QWidget& control) {
    return QAccessible::queryAccessibleInterface(&control);
}

} // namespace

class TestControlAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installControlAccessibility(); }

    void gridIsATableOfNamedCells() {
        StringGrid grid;
        fill(grid, 6, 36);
        QAccessibleInterface* table = accessibleOf(grid);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(table->tableInterface());
        QCOMPARE(table->tableInterface()->columnCount(), 6);
        QCOMPARE(table->tableInterface()->rowCount(), 36);
        QCOMPARE(table->childCount(), 216);
        for (const int index : {0, 7, 215}) {
            QAccessibleInterface* cell = table->child(index);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), codeAt(index) + " named");
            QCOMPARE(cell->parent(), table);
            QCOMPARE(table->indexOfChild(cell), index);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), index % 6);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), index / 6);
            QCOMPARE(table->child(index), cell); // one identity per cell
        }
        QCOMPARE(table->tableInterface()->cellAt(2, 3), table->child(2 * 6 + 3));
        QVERIFY(!table->child(216));
        // Without a name from the owner a cell says its text.
        grid.onCellName = nullptr;
        QCOMPARE(table->child(7)->text(QAccessible::Name), codeAt(7));
    }

    void gridMarksTheCurrentCellAndItsFocus() {
        StringGrid grid;
        fill(grid, 6, 36);
        grid.resize(300, 200);
        QVERIFY(focusShown(grid));
        QAccessibleInterface* table = accessibleOf(grid);
        grid.setCurrentCell(2, 1);
        QAccessibleInterface* current = table->tableInterface()->cellAt(1, 2);
        QVERIFY(current->state().selected);
        QVERIFY(current->state().focused);
        QVERIFY(current->tableCellInterface()->isSelected());
        QCOMPARE(table->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{current});
        QCOMPARE(table->focusChild(), current);
        QAccessibleInterface* first = table->child(0);
        QVERIFY(first->state().selectable);
        QVERIFY(!first->state().selected);
        QVERIFY(!first->state().focused);
        // Cells below the visible rows are off screen; the cell's rectangle is where it shows.
        QVERIFY(table->tableInterface()->cellAt(35, 0)->state().offscreen);
        QCOMPARE(current->rect(), QRect(grid.viewport()->mapToGlobal(grid.CellRect(2, 1).topLeft()),
                                        grid.CellRect(2, 1).size()));
        QCOMPARE(table->childAt(current->rect().center().x(), current->rect().center().y()),
                 current);
        grid.clearFocus();
        QVERIFY(current->state().selected);
        QVERIFY(!current->state().focused);
        QVERIFY(!table->focusChild());
    }

    // A fixed column (the suggestion strip's "screenshot" cell) is never the current cell.
    void fixedColumnIsNeverSelected() {
        StringGrid grid;
        grid.setFixedCols(1);
        fill(grid, 5, 1);
        QAccessibleInterface* table = accessibleOf(grid);
        QAccessibleInterface* fixed = table->child(0);
        QVERIFY(!fixed->state().selectable);
        QVERIFY(!fixed->state().focusable);
        QVERIFY(!fixed->state().selected);
        QVERIFY(table->child(1)->state().selected);
        QCOMPARE(table->tableInterface()->selectedCellCount(), 1);
    }

    // New columns give every index another cell: none of the earlier cells is handed out again.
    void gridCellsFollowANewShape() {
        StringGrid grid;
        fill(grid, 6, 2);
        QAccessibleInterface* table = accessibleOf(grid);
        QCOMPARE(table->child(7)->tableCellInterface()->columnIndex(), 1);
        fill(grid, 5, 2);
        QCOMPARE(table->childCount(), 10);
        QAccessibleInterface* cell = table->child(7);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->text(QAccessible::Name), grid.cell(2, 1) + " named");
    }

    void listEntriesSayNameSelectionAndCaret() {
        ColourListBox list;
        list.setMultiSelect(true);
        list.setEntries(QStringList{"FF0000", "00FF00", "0000FF"});
        list.onItemName = [&list](int index) {
            return list.entry(index) + ", role " + QString::number(index);
        };
        list.resize(140, 294);
        QVERIFY(focusShown(list));
        QAccessibleInterface* accessible = accessibleOf(list);
        QCOMPARE(accessible->role(), QAccessible::List);
        QVERIFY(accessible->state().multiSelectable);
        QCOMPARE(accessible->childCount(), 3);
        list.setSelected(0, true);
        list.setSelected(1, true);
        list.setCurrentIndex(2);
        const QList<bool> selected = {true, true, false};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* entry = accessible->child(i);
            QCOMPARE(entry->role(), QAccessible::ListItem);
            QCOMPARE(entry->text(QAccessible::Name),
                     list.entry(i) + ", role " + QString::number(i));
            QCOMPARE(entry->state().selected, selected[i]);
            QCOMPARE(entry->state().focused, i == 2);
            QCOMPARE(accessible->indexOfChild(entry), i);
        }
        QCOMPARE(accessible->focusChild(), accessible->child(2));
        const QRect second = accessible->child(1)->rect();
        QCOMPARE(accessible->childAt(second.center().x(), second.center().y()),
                 accessible->child(1));
        // An entry removed from the list is no longer valid; the list counts what it holds.
        QAccessibleInterface* last = accessible->child(2);
        list.setEntries(QStringList{"FF0000"});
        QCOMPARE(accessible->childCount(), 1);
        QVERIFY(!last->isValid());
        QVERIFY(!accessible->child(2));
    }

    void roleItemsAreCheckBoxes() {
        RoleCheckList roles;
        roles.setItems({"Background", "Rectangle", "Text"});
        roles.setChecked(1, true);
        roles.setItemIndex(2);
        QAccessibleInterface* accessible = accessibleOf(roles);
        QCOMPARE(accessible->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* item = accessible->child(i);
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QCOMPARE(item->text(QAccessible::Name), roles.caption(i));
            QVERIFY(item->state().checkable);
            QCOMPARE(item->state().checked, i == 1);
            QCOMPARE(item->state().selected, i == 2);
            QCOMPARE(accessible->indexOfChild(item), i);
        }
        roles.setCaption(2, "end colour");
        QCOMPARE(accessible->child(2)->text(QAccessible::Name), QString("end colour"));
    }

    // A screen reader's toggle is the space bar's: the mark flips and the owner hears of it.
    void toggleActionIsTheSpaceBar() {
        RoleCheckList roles;
        roles.setItems({"Background", "Rectangle"});
        QSignalSpy toggled(&roles, &RoleCheckList::toggledByKey);
        QAccessibleInterface* item = accessibleOf(roles)->child(1);
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(roles.checked(1));
        QVERIFY(item->state().checked);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toInt(), 1);
        // The gradient sheet locks the list: nothing toggles then.
        roles.setEnabled(false);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(roles.checked(1));
        QVERIFY(!item->state().focusable);
        QCOMPARE(toggled.count(), 1);
    }
};

QTEST_MAIN(TestControlAccessibility)
#include "test_controlaccessibility.moc"
