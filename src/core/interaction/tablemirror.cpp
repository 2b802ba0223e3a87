/*
 * Keeps the stale flags that make sync() write a cell even when its text is unchanged; sync()
 * clears each flag as it writes.
 */
#include "core/interaction/tablemirror.h"

#include <algorithm>

namespace vs {

void TableMirror::markStale(int column, int row) {
    if (column >= 0 && column < TableColumns && row >= 0 && row < TableRowsWithExtraRow) {
        m_stale[cellIndex(column, row)] = true;
    }
}

void TableMirror::markRowsStale(int firstRow, int lastRow) {
    // Clipping first keeps the loop within the grid; a reversed range marks nothing.
    const int from = std::max(firstRow, 0);
    const int to = std::min(lastRow, TableRowsWithExtraRow - 1);
    for (int row = from; row <= to; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            markStale(column, row);
        }
    }
}

void TableMirror::markAllStale() {
    m_stale.fill(true);
}

bool TableMirror::isStale(int column, int row) const {
    if (column < 0 || column >= TableColumns || row < 0 || row >= TableRowsWithExtraRow) {
        // The mirror holds no text for a cell outside the grid.
        return true;
    }
    return m_stale[cellIndex(column, row)];
}

}  // namespace vs
