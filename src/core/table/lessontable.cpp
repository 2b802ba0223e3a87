/*
 * Keeps the cell texts in one flat array, row after row, together with a record of the cells that
 * changed. Text changes from typing, refresh, restore and a shrinking row count all pass through
 * write(), which skips equal texts and records a changed cell once until clearChanges(). Rows at
 * or past m_rowCount hold empty texts, a rule that setRowCount() and setCell() keep between them.
 */
#include "core/table/lessontable.h"

#include <algorithm>

namespace vs {

LessonTable::LessonTable() {
    // A cell is listed at most once between two clears, so room for 9 * 7 = 63 entries is enough.
    m_changed.reserve(CellCount);
}

int LessonTable::indexOf(int column, int row) {
    if (column < 0 || column >= TableColumns || row < 0 || row >= TableRowsWithExtraRow) {
        return -1;
    }
    // Column 4 of row 2 lies at 2 * 9 + 4 = 22.
    return row * TableColumns + column;
}

void LessonTable::setRowCount(int rows) {
    rows = std::clamp(rows, 1, TableRowsWithExtraRow);
    if (rows == m_rowCount) {
        return;
    }
    // Emptied through write(), so the front end also learns of the texts lost with a dropped row.
    for (int row = rows; row < TableRowsWithExtraRow; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            write(column, row, {});
        }
    }
    m_rowCount = rows;
    m_rowCountChanged = true;
}

std::string_view LessonTable::cell(int column, int row) const {
    const int index = indexOf(column, row);
    return index < 0 || row >= m_rowCount
               ? std::string_view()
               : std::string_view(m_cells[static_cast<std::size_t>(index)]);
}

void LessonTable::setCell(int column, int row, std::string_view text) {
    // Only the upper bound is tested here; a negative row or a bad column is turned away by
    // indexOf() in write().
    if (row < m_rowCount) {
        write(column, row, text);
    }
}

void LessonTable::write(int column, int row, std::string_view text) {
    const int index = indexOf(column, row);
    if (index < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (m_cells[at] == text) {
        return;
    }
    m_cells[at].assign(text);  // keeps the storage
    // The flag prevents a second entry for the same cell. A text that changes and then changes
    // back stays listed.
    if (!m_isChanged[at]) {
        m_isChanged[at] = true;
        m_changed.push_back({column, row});
    }
}

void LessonTable::refresh(const TableTexts& texts) {
    // The row count comes first so that the loop reaches row 6 when the extra row has just
    // appeared. The loop starts at 1 to leave the header row alone.
    setRowCount(texts.rowCount());
    for (int row = 1; row < m_rowCount; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            write(column, row, texts.cell(column, row));
        }
    }
}

void LessonTable::restore(const LessonTable& other) {
    setRowCount(other.m_rowCount);
    // Runs over all seven rows; those past the other table's row count are empty there and so
    // become empty here.
    for (int row = 0; row < TableRowsWithExtraRow; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            write(column, row, other.m_cells[static_cast<std::size_t>(indexOf(column, row))]);
        }
    }
}

TypedCoordinates LessonTable::typedCoordinates() const {
    TypedCoordinates typed;
    for (int k = 1; k <= MaxPoints; ++k) {
        const TableCell x = typedXCell(k);
        typed.x[static_cast<std::size_t>(k)] = cell(x.column, x.row);
        typed.y[static_cast<std::size_t>(k)] = cell(x.column + 1, x.row);
    }
    return typed;
}

std::string LessonTable::copyText() const {
    std::string text;
    for (int row = 0; row < m_rowCount; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            if (column > 0) {
                text += '\t';
            }
            text += cell(column, row);
        }
        text += '\n';
    }
    return text;
}

void LessonTable::clearChanges() {
    // The list tells which flags to reset, so it may be emptied only afterwards.
    for (const TableCell c : m_changed) {
        m_isChanged[static_cast<std::size_t>(indexOf(c.column, c.row))] = false;
    }
    m_changed.clear();
    m_rowCountChanged = false;
}

}  // namespace vs
