#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/scene/frame.h"
#include "core/scene/scene.h"
#include "core/table/tableplaces.h"

namespace vs {

// The data cells of the coordinate table as one frame leaves them: every data cell emptied,
// then the letter, x and y of each point and of its image written into their places. The
// header row is not part of it. The texts are kept between frames, so a refresh reuses their
// storage instead of allocating.
class TableTexts {
public:
    // Empties the data cells and fills in the first PointCount points and their images, the
    // coordinates in units from the frame's origin, y growing upwards.
    void refresh(const Scene& scene, const ImagePoints& images, std::int32_t originPx);

    // 6, or 7 while eight points exist.
    int rowCount() const { return m_rowCount; }

    // The text of a data cell; empty for the header row and outside the table.
    std::string_view cell(int column, int row) const;

private:
    static constexpr int CellCount = TableColumns * TableRowsWithExtraRow;

    static int indexOf(int column, int row);
    void writeEntry(TableCell place, std::string_view label, PixelPoint point,
                    std::int32_t originPx);

    std::array<std::string, CellCount> m_cells{};
    int m_rowCount = TableRows;
};

// A coordinate in units: (pixel - origin) / 50. For y, pass origin and pixel swapped (y grows
// upwards).
double unitsBetween(std::int64_t from, std::int64_t to);

// The text of a coordinate in units, unitsBetween(from, to) with at most five decimals, no
// trailing zeros and a decimal comma.
std::string unitText(std::int64_t from, std::int64_t to);

}  // namespace vs
