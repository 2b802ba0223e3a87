#pragma once

namespace vs {

// The coordinate table: nine columns, a header row and five data rows of three entries each
// (letter, x, y). While eight points exist a sixth data row holds the image of point 8.
inline constexpr int TableColumns = 9;
inline constexpr int TableRows = 6;
inline constexpr int TableRowsWithExtraRow = 7;
inline constexpr int TablePlaceCount = 15;

// A cell of the table, column first as the grid addresses it.
struct TableCell {
    int column = -1;
    int row = -1;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

// The letter cell of place p (1..15): column group (p - 1) div 5, row ((p - 1) mod 5) + 1.
// The x and y cells follow in the next two columns. Any other p gives the invalid cell (-1, -1).
TableCell TablePlace(int place);

// Point k (1..8) takes place k.
TableCell pointPlace(int k);

// Image k (1..7) takes place k + 8; the image of point 8 lies in the extra row under the image
// of point 7 (columns 6 to 8 of row 6).
TableCell imagePlace(int k);

// The grid's row count for a number of points: the extra row only while eight points exist.
int tableRowCount(int pointCount);

// The x and y cells of the eight points' places: the cells whose text is read back.
bool isEditableCell(int column, int row);

}  // namespace vs
