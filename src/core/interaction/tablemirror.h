#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/interaction/tabletexts.h"

namespace vs {

// What the grid's data cells show, as far as this program wrote them, so that a refresh writes
// only the cells whose text changes. A cell that something else may have changed (the pupil's
// typing, the lesson script, rows removed and added) must be marked stale; it is written on the
// next refresh whatever the mirror holds. At the start every cell is stale.
class TableMirror {
public:
    TableMirror() { markAllStale(); }

    void markStale(int column, int row);
    void markRowsStale(int firstRow, int lastRow);
    void markAllStale();
    bool isStale(int column, int row) const;

    // Calls write(column, row, text) for each data cell of `wanted` (rows 1 to rowCount - 1)
    // that is stale or whose text differs from the mirror, and then holds that text as shown.
    // The visible result is that of writing every cell.
    template <typename Write>
    void sync(const TableTexts& wanted, Write&& write) {
        for (int row = 1; row < wanted.rowCount(); ++row) {
            for (int column = 0; column < TableColumns; ++column) {
                const std::size_t at = cellIndex(column, row);
                const std::string_view text = wanted.cell(column, row);
                if (m_stale[at] || m_shown[at] != text) {
                    write(column, row, text);
                    m_shown[at].assign(text);
                    m_stale[at] = false;
                }
            }
        }
    }

private:
    static constexpr int CellCount = TableColumns * TableRowsWithExtraRow;

    // Place of a cell in the arrays below, row by row; callers pass cells of the grid only.
    static constexpr std::size_t cellIndex(int column, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(TableColumns) +
               static_cast<std::size_t>(column);
    }

    std::array<std::string, CellCount> m_shown{};
    std::array<bool, CellCount> m_stale{};
};

}  // namespace vs
