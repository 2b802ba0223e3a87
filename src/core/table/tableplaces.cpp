/*
 * Assigns points and their images to cells of the coordinate table. Places run down the five data
 * rows of one column group before moving on to the next, points first, then images.
 */
#include "core/table/tableplaces.h"

#include "core/scene/scene.h"

namespace vs {

namespace {
constexpr int PlacesPerGroup = 5;
}  // namespace

TableCell TablePlace(int place) {
    if (place < 1 || place > TablePlaceCount) {
        return {};
    }
    const int group = (place - 1) / PlacesPerGroup;
    // Place 7 gives group 6 / 5 = 1 and row 6 % 5 + 1 = 2, so its letter goes to column 3, row 2.
    return {3 * group, (place - 1) % PlacesPerGroup + 1};
}

TableCell pointPlace(int k) {
    return k >= 1 && k <= MaxPoints ? TablePlace(k) : TableCell{};
}

TableCell imagePlace(int k) {
    // Image 7 takes the last place, 15. Image 8 would need place 16, which TablePlace() rejects,
    // so its cell is given directly.
    if (k == MaxPoints) {
        return {6, TableRowsWithExtraRow - 1};
    }
    return k >= 1 && k < MaxPoints ? TablePlace(k + MaxPoints) : TableCell{};
}

int tableRowCount(int pointCount) {
    return pointCount >= MaxPoints ? TableRowsWithExtraRow : TableRows;
}

bool isEditableCell(int column, int row) {
    for (int k = 1; k <= MaxPoints; ++k) {
        const TableCell place = pointPlace(k);
        if (row == place.row && (column == place.column + 1 || column == place.column + 2)) {
            return true;
        }
    }
    return false;
}

}  // namespace vs
