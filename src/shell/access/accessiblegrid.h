#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QList>

namespace vs {

class StringGrid;

// What a screen reader learns of the coordinate table: a named table whose fixed first row
// (the point, x and y of the catalogue's column headers) is its row of column headers and whose
// other rows are the data. Its children are the cells, row by row with the header cells first; a
// cell shows only while the grid does and is focused only while the grid has the keyboard focus.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(StringGrid* grid);
    ~AccessibleGrid() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // Table rows are the grid's rows below the fixed one.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int /*row*/) const override { return {}; }
    int columnCount() const override;
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

    // The cell at a row and column of the grid (row 0 is the header row); nullptr outside.
    QAccessibleInterface* gridCell(int gridRow, int column) const;

private:
    StringGrid* grid() const;

    // Registered interfaces of the cells asked for so far, by (grid row, column).
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

}  // namespace vs
