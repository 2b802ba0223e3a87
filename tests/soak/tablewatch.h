#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "storemodel.h"

namespace vs {
class StringGrid;
}

namespace vs::soak {

// What the coordinate table held before an event, so that a read-back during the event can be
// replayed on the model, and which texts a cell may show afterwards: the frame's text, or text
// the pupil typed that no frame has replaced yet.
class TableWatch {
public:
    explicit TableWatch(const StringGrid& grid) : m_grid(grid) {}

    // Before every event: the cells and the open editor.
    void snapshot();

    // The x and y texts a read-back sees: the cells as they were, with the open editor's text
    // stored into its cell (the grid stores it before it reports the click).
    void readBackTexts(std::array<std::string, MaxPoints + 1>& x,
                       std::array<std::string, MaxPoints + 1>& y) const;

    // After every event: every data cell shows what the model's frame wrote, or a text the pupil
    // typed into it. Notes the typed texts still shown.
    void compare(const StoreModel& model, std::vector<std::string>& mismatches);

private:
    static constexpr int Columns = StoreModel::Columns;
    static constexpr int Rows = StoreModel::MostRows;

    std::string before(int column, int row) const;

    const StringGrid& m_grid;
    std::array<std::string, Columns * Rows> m_cells{};
    QPoint m_editedCell{-1, -1};
    std::string m_editorText;
    std::map<int, std::string> m_typedShown;  // cell index -> typed text it still shows
};

}  // namespace vs::soak
