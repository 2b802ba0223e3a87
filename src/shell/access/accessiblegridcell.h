#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace vs {

class StringGrid;

// One cell of the coordinate table for a screen reader: a column header in the grid's fixed
// first row, a table cell below it, named by its text.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleGridCell(StringGrid* grid, int gridRow, int column);

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_gridRow - 1; }  // -1 for a header cell
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int gridRow() const { return m_gridRow; }

private:
    bool isHeader() const { return m_gridRow == 0; }
    // The cell's place in the grid's viewport; the header row stays at its top.
    QRect viewportRect() const;

    QPointer<StringGrid> m_grid;
    int m_gridRow;
    int m_column;
};

}  // namespace vs
