/*
 * Presents the grid widget as an accessible table and hands out one interface per cell, built on
 * first request and then found again through its registered id. Two row numberings meet here:
 * children and `gridCell` count the header as row 0, while the table calls start at the row below
 * it. Lookups by child index, table position, focus and selection all end in `gridCell`, which
 * checks the range and fills the cache.
 */
#include "shell/access/accessiblegrid.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <utility>

#include "shell/access/accessiblegridcell.h"
#include "shell/widgets/stringgrid.h"

namespace vs {
namespace {

// The row takes the upper 32 bits and the column the lower, so row 2, column 1 gives 0x200000001.
// Going through `quint32` keeps a sign extension out of the other half.
quint64 cellKey(int gridRow, int column) {
    return (static_cast<quint64>(static_cast<quint32>(gridRow)) << 32U) |
           static_cast<quint32>(column);
}

}  // namespace

AccessibleGrid::AccessibleGrid(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// The cells are registered with `QAccessible`, so they are released by id through it and not with
// `delete`.
AccessibleGrid::~AccessibleGrid() {
    for (const QAccessible::Id id : std::as_const(m_cells)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

StringGrid* AccessibleGrid::grid() const {
    return static_cast<StringGrid*>(widget());
}

void* AccessibleGrid::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // The cast picks the table base's own address before it becomes `void*`; a plain `this`
        // could point at the wrong base.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The focus is on the current cell, not on the table around it: one focused object.
QAccessible::State AccessibleGrid::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // With no valid current cell the table keeps the focused flag itself.
    if (state.focused && focusChild() != nullptr) {
        state.focused = false;
    }
    return state;
}

QAccessibleInterface* AccessibleGrid::gridCell(int gridRow, int column) const {
    if (gridRow < 0 || column < 0 || gridRow >= grid()->RowCount() ||
        column >= grid()->ColCount()) {
        return nullptr;
    }
    const quint64 key = cellKey(gridRow, column);
    if (const auto known = m_cells.constFind(key); known != m_cells.cend()) {
        // An id whose interface is already gone yields null; a new cell is then built and its id
        // replaces the stale one under the same key.
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*known)) {
            return cell;
        }
    }
    auto* cell = new AccessibleGridCell(grid(), gridRow, column);
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int AccessibleGrid::childCount() const {
    return grid()->RowCount() * grid()->ColCount();
}

QAccessibleInterface* AccessibleGrid::child(int index) const {
    const int columns = grid()->ColCount();
    // Zero columns would divide by zero below. With 3 columns, index 7 is row 2, column 1; an
    // index past the end gives a row that `gridCell` refuses.
    if (index < 0 || columns <= 0) {
        return nullptr;
    }
    return gridCell(index / columns, index % columns);
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const AccessibleGridCell*>(child);
    // Comparing with the cached cell rejects one that belongs to another grid at the same
    // position.
    if (cell == nullptr || !cell->isValid() ||
        gridCell(cell->gridRow(), cell->columnIndex()) != child) {
        return -1;
    }
    return cell->gridRow() * grid()->ColCount() + cell->columnIndex();
}

QAccessibleInterface* AccessibleGrid::focusChild() const {
    if (!grid()->hasFocus()) {
        return nullptr;
    }
    const QModelIndex current = grid()->currentIndex();
    return current.isValid() ? gridCell(current.row(), current.column()) : nullptr;
}

QAccessibleInterface* AccessibleGrid::cellAt(int row, int column) const {
    // Table row 0 is grid row 1. Without the check, row -1 would reach the header.
    return row >= 0 ? gridCell(row + 1, column) : nullptr;
}

int AccessibleGrid::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> AccessibleGrid::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (const QItemSelectionModel* selection = grid()->selectionModel()) {
        for (const QModelIndex& index : selection->selectedIndexes()) {
            if (QAccessibleInterface* cell = gridCell(index.row(), index.column());
                cell != nullptr && index.row() > 0) {
                cells.append(cell);
            }
        }
    }
    return cells;
}

QString AccessibleGrid::columnDescription(int column) const {
    return grid()->Cells(column, 0);
}

int AccessibleGrid::columnCount() const {
    return grid()->ColCount();
}

int AccessibleGrid::rowCount() const {
    return std::max(grid()->RowCount() - 1, 0);
}

}  // namespace vs
