/*
 * Copies the grid's cells and open editor before an event and judges the table against that copy
 * afterwards. snapshot() has to run before each event, because both the read-back texts and the
 * check for a just stored text rest on it. compare() carries accepted typed texts over to its next
 * call.
 */
#include "tablewatch.h"

#include "shell/widgets/stringgrid.h"
#include "soaktext.h"

namespace vs::soak {

void TableWatch::snapshot() {
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            m_cells[static_cast<std::size_t>(row * Columns + column)] =
                m_grid.Cells(column, row).toStdString();
        }
    }
    m_editedCell = m_grid.editedCell();
    m_editorText = m_grid.editorText().toStdString();
}

std::string TableWatch::before(int column, int row) const {
    // Asked first, so that the editor's text wins over the copied text of the same cell.
    if (column == m_editedCell.x() && row == m_editedCell.y()) {
        return m_editorText;
    }
    if (column < 0 || column >= Columns || row < 0 || row >= Rows) {
        return {};
    }
    return m_cells[static_cast<std::size_t>(row * Columns + column)];
}

void TableWatch::readBackTexts(std::array<std::string, MaxPoints + 1>& x,
                               std::array<std::string, MaxPoints + 1>& y) const {
    // Points count from 1, so slot 0 of both arrays stays as the caller passed it.
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto [column, row] = StoreModel::xCellOf(k);
        x[static_cast<std::size_t>(k)] = before(column, row);
        y[static_cast<std::size_t>(k)] = before(column + 1, row);
    }
}

void TableWatch::compare(const StoreModel& model, std::vector<std::string>& mismatches) {
    if (m_grid.RowCount() != model.expectedRowCount()) {
        mismatches.push_back(joined("table rows ", std::to_string(m_grid.RowCount()), ", expected ",
                                    std::to_string(model.expectedRowCount())));
    }
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int at = row * Columns + column;
            const std::string shown = m_grid.Cells(column, row).toStdString();
            const std::string expected = model.expectedCell(column, row);
            if (shown == expected) {
                // The expected text is back, so the typed one is forgotten and needs a new edit to
                // be accepted again.
                m_typedShown.erase(at);
                continue;
            }
            const auto typed = m_typedShown.find(at);
            const bool stillTyped = typed != m_typedShown.end() && typed->second == shown;
            const bool justStored =
                column == m_editedCell.x() && row == m_editedCell.y() && shown == m_editorText;
            // Say 7 is typed where 5 is expected: the first call accepts it through the snapshot's
            // editor text, later calls through the map while the cell still shows 7.
            if (stillTyped || justStored) {
                m_typedShown[at] = shown;
                continue;
            }
            mismatches.push_back(joined("cell (", std::to_string(column), ", ", std::to_string(row),
                                        ") shows \"", shown, "\", expected \"", expected, "\""));
        }
    }
}

}  // namespace vs::soak
