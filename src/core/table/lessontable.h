#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/tableplaces.h"
#include "core/table/tablereadback.h"
#include "core/table/tabletexts.h"

namespace vs {

// The coordinate table as the grid shows it: the header row the lesson writes, the data cells
// of the last refresh and whatever the pupil has typed since. Every frame's refresh empties
// and refills the data cells; a cell whose text changes is recorded, so a front end writes
// only those into its grid. The pupil's typing is reported here as it happens (also while the
// cell's editor is open), so a refresh replaces typed text like any other.
class LessonTable {
public:
    LessonTable();

    // 6, or 7 while eight points exist (the extra row holds the image of point 8).
    int rowCount() const { return m_rowCount; }
    // Rows past the new count lose their texts.
    void setRowCount(int rows);

    // Empty outside the table.
    std::string_view cell(int column, int row) const;
    // Any cell of the table, the header row included; ignored outside the table.
    void setCell(int column, int row, std::string_view text);

    // The refresh of a frame: the data cells become the texts of the points and their images.
    void refresh(const TableTexts& texts);
    // Every cell and the row count become those of `other`, the header row included; the
    // cells that change are recorded as any change is.
    void restore(const LessonTable& other);

    // The x and y texts of the eight points' places, as the read-back takes them. The views
    // stay valid until the next change of the table.
    TypedCoordinates typedCoordinates() const;

    // The table as shown, header row included: cells separated by tabs, each row ended by a
    // line break, as spreadsheets paste it.
    std::string copyText() const;

    // Cells changed since the last clearChanges(), and whether the row count changed.
    std::span<const TableCell> changedCells() const { return m_changed; }
    bool rowCountChanged() const { return m_rowCountChanged; }
    void clearChanges();

private:
    static constexpr int CellCount = TableColumns * TableRowsWithExtraRow;
    static int indexOf(int column, int row);
    void write(int column, int row, std::string_view text);

    std::array<std::string, CellCount> m_cells{};
    std::array<bool, CellCount> m_isChanged{};
    std::vector<TableCell> m_changed;
    int m_rowCount = TableRows;
    bool m_rowCountChanged = false;
};

}  // namespace vs
