#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "core/interaction/tablemirror.h"
#include "core/interaction/tabletexts.h"
#include "core/scene/frame.h"

namespace vs {

class StringGrid;

// The coordinate table as the frames see it: the last step of every frame refreshes the grid's
// data cells (and its row count) from the points and images, also while the grid is hidden.
// Only cells whose text changes are written; a cell changed by anything else (the pupil's
// typing, the lesson script) and the cell whose editor is open are written again, so the grid
// always reads as if every data cell had been emptied and filled.
class TableView final : public QObject, public TableRefresh {
public:
    explicit TableView(StringGrid& grid);

    void refreshTable(const Scene& scene, const ImagePoints& images,
                      std::int32_t originPx) override;

    // The table as shown, header row included: cells separated by tabs, each row a line ended
    // by a line break, as spreadsheets paste it.
    QString shownText() const;

private:
    void watchGrid();
    void markEditedCellIfOutdated();

    StringGrid& m_grid;
    TableTexts m_texts;
    TableMirror m_mirror;
    bool m_writing = false;  // our own writes are no outside change
};

}  // namespace vs
