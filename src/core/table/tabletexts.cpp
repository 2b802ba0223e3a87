/*
 * Turns the pixel positions of points and images into the letter and coordinate texts of the
 * table. refresh() empties all cells first and then writes three neighbouring cells per entry, so
 * nothing remains of points that no longer exist.
 */
#include "core/table/tabletexts.h"

#include <algorithm>

#include "core/scene/numbertext.h"
#include "core/scene/translationfigure.h"

namespace vs {

double unitsBetween(std::int64_t from, std::int64_t to) {
    // The difference is taken in 64 bits and made a double before dividing, which keeps the
    // fraction: from 300 to 425 is 125 / 50 = 2.5.
    return static_cast<double>(to - from) / UnitPx;
}

std::string unitText(std::int64_t from, std::int64_t to) {
    return FormatNumber(1, 5, unitsBetween(from, to));
}

void TableTexts::refresh(const Scene& scene, const ImagePoints& images, std::int32_t originPx) {
    // The clamped count serves both the row count and the loops, so the extra row exists exactly
    // when image 8 is written.
    const int count = std::clamp<int>(scene.PointCount, 0, MaxPoints);
    m_rowCount = tableRowCount(count);
    for (std::string& text : m_cells) {
        text.clear();  // keeps the storage
    }
    for (int k = 1; k <= count; ++k) {
        writeEntry(pointPlace(k), pointLabel(k), scene.Points[static_cast<std::size_t>(k)],
                   originPx);
    }
    for (int k = 1; k <= count; ++k) {
        writeEntry(imagePlace(k), imageLabel(k), images[static_cast<std::size_t>(k)], originPx);
    }
}

std::string_view TableTexts::cell(int column, int row) const {
    const int index = indexOf(column, row);
    return index < 0 ? std::string_view()
                     : std::string_view(m_cells[static_cast<std::size_t>(index)]);
}

int TableTexts::indexOf(int column, int row) {
    // Row 0 is refused as well, so the header's slots in m_cells are never filled.
    if (column < 0 || column >= TableColumns || row < 1 || row >= TableRowsWithExtraRow) {
        return -1;
    }
    return row * TableColumns + column;
}

void TableTexts::writeEntry(TableCell place, std::string_view label, PixelPoint point,
                            std::int32_t originPx) {
    const int letter = indexOf(place.column, place.row);
    // An invalid place gives -1 here. The column test keeps the x and y cells in the letter's row;
    // without it they could run into the next one.
    if (letter < 0 || place.column + 2 >= TableColumns) {
        return;
    }
    const auto at = static_cast<std::size_t>(letter);
    m_cells[at].assign(label);
    m_cells[at + 1] = unitText(originPx, point.x);
    // Origin and pixel are swapped to make y grow upwards: origin 200 and pixel 150 give 50 / 50 =
    // 1.
    m_cells[at + 2] = unitText(point.y, originPx);
}

}  // namespace vs
