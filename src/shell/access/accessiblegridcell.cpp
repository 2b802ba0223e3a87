/*
 * Answers for one grid position by asking the grid anew on each call, so a cell keeps only its
 * row, its column and a guarded pointer to the grid. That pointer turns null when the grid is
 * destroyed, and `isValid` tests it together with the grid's present size before text, place or
 * state is read.
 */
#include "shell/access/accessiblegridcell.h"

#include <QItemSelectionModel>
#include <QWidget>

#include "shell/access/accessiblegrid.h"
#include "shell/widgets/stringgrid.h"

namespace vs {

AccessibleGridCell::AccessibleGridCell(StringGrid* grid, int gridRow, int column)
    : m_grid(grid), m_gridRow(gridRow), m_column(column) {}

void* AccessibleGridCell::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

bool AccessibleGridCell::isValid() const {
    // A cell outlives a shrinking grid and merely becomes invalid, then valid again if the grid
    // grows back. Negative positions are not tested here; `gridCell` refuses them before it builds
    // a cell.
    return m_grid != nullptr && m_gridRow < m_grid->RowCount() && m_column < m_grid->ColCount();
}

QWindow* AccessibleGridCell::window() const {
    QAccessibleInterface* grid = parent();
    return grid != nullptr ? grid->window() : nullptr;
}

QAccessibleInterface* AccessibleGridCell::parent() const {
    return m_grid != nullptr ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
}

QString AccessibleGridCell::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && isValid()) {
        return m_grid->Cells(m_column, m_gridRow);
    }
    return {};
}

QRect AccessibleGridCell::viewportRect() const {
    QRect place = m_grid->visualRect(m_grid->model()->index(m_gridRow, m_column));
    // `visualRect` moves with the scrolling, so a header's top is set back to 0 while its
    // horizontal place and size stay.
    if (isHeader()) {
        place.moveTop(0);
    }
    return place;
}

QRect AccessibleGridCell::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect place = viewportRect();
    return {m_grid->viewport()->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role AccessibleGridCell::role() const {
    return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State AccessibleGridCell::state() const {
    QAccessible::State state;
    // Validity comes first because the later tests use the grid and the cell's index. A cell
    // scrolled wholly out of the viewport counts as invisible and reports no other state.
    if (!isValid() || !m_grid->isVisible() ||
        !m_grid->viewport()->rect().intersects(viewportRect())) {
        state.invisible = true;
        return state;
    }
    if (isHeader()) {
        state.readOnly = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    const QModelIndex current = m_grid->currentIndex();
    // The same current index decides `focusChild` in the table, so both name the same cell.
    state.focused =
        m_grid->hasFocus() && current.row() == m_gridRow && current.column() == m_column;
    return state;
}

bool AccessibleGridCell::isSelected() const {
    return isValid() && !isHeader() && m_grid->selectionModel() != nullptr &&
           m_grid->selectionModel()->isSelected(m_grid->model()->index(m_gridRow, m_column));
}

QList<QAccessibleInterface*> AccessibleGridCell::columnHeaderCells() const {
    if (isHeader() || !isValid()) {
        return {};
    }
    // The static cast relies on the accessible factory giving an `AccessibleGrid` for this widget;
    // another interface type there would make it undefined behaviour.
    auto* table = static_cast<AccessibleGrid*>(parent());
    QAccessibleInterface* header = table != nullptr ? table->gridCell(0, m_column) : nullptr;
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

}  // namespace vs
