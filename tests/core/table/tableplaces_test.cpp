/*
 * Checks the arithmetic that turns a point number or a place number into a cell of the coordinate
 * table. Places run down five rows and then move on by three columns, a letter, an x and a y cell.
 * Points take the first eight places and their images the ones after them, and the eighth image
 * falls into an extra row. Numbers outside the range are expected to give a default TableCell.
 */
#include "core/table/tableplaces.h"

#include <gtest/gtest.h>

#include <string>

#include "core/table/tablereadback.h"

namespace vs {
namespace {

struct Entry {
    const char* name;
    int k;
    TableCell point;
    TableCell image;
};

class TablePlaceTest : public ::testing::TestWithParam<Entry> {};

TEST_P(TablePlaceTest, PointAndImageTakeTheirPlaces) {
    const Entry& entry = GetParam();
    EXPECT_EQ(pointPlace(entry.k), entry.point);
    EXPECT_EQ(imagePlace(entry.k), entry.image);
    EXPECT_EQ(typedXCell(entry.k), (TableCell{entry.point.column + 1, entry.point.row}));
}

// The image of point k sits at place k + 8. For A that is place 9: column 3 * (8 / 5) = 3, row 8 %
// 5 + 1 = 4. For H it would be place 16, one past the last, so its cell (6, 6) is a case of its
// own.
INSTANTIATE_TEST_SUITE_P(
    Points, TablePlaceTest,
    ::testing::Values(Entry{"A", 1, {0, 1}, {3, 4}}, Entry{"B", 2, {0, 2}, {3, 5}},
                      Entry{"C", 3, {0, 3}, {6, 1}}, Entry{"E", 5, {0, 5}, {6, 3}},
                      Entry{"F", 6, {3, 1}, {6, 4}}, Entry{"G", 7, {3, 2}, {6, 5}},
                      Entry{"HWithItsImageInTheExtraRow", 8, {3, 3}, {6, 6}}),
    [](const ::testing::TestParamInfo<Entry>& row) { return std::string(row.param.name); });

TEST(TablePlace, FollowsTheColumnGroupsOfFivePlaces) {
    for (int place = 1; place <= TablePlaceCount; ++place) {
        const TableCell cell = TablePlace(place);
        EXPECT_EQ(cell.column, 3 * ((place - 1) / 5)) << place;
        EXPECT_EQ(cell.row, (place - 1) % 5 + 1) << place;
    }
}

TEST(TablePlace, OutsideTheTableIsTheInvalidCell) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs one common type.
    for (const int place : {0, -1, 16, 2147483647, -2147483647 - 1}) {
        EXPECT_EQ(TablePlace(place), TableCell{}) << place;
    }
    for (const int k : {0, 9, -5}) {
        EXPECT_EQ(pointPlace(k), TableCell{}) << k;
        EXPECT_EQ(imagePlace(k), TableCell{}) << k;
        EXPECT_EQ(typedXCell(k), TableCell{}) << k;
    }
}

TEST(TablePlace, TheExtraRowExistsOnlyWithEightPoints) {
    for (int count = -1; count < MaxPoints; ++count) {
        EXPECT_EQ(tableRowCount(count), 6) << count;
    }
    EXPECT_EQ(tableRowCount(MaxPoints), 7);
}

TEST(TablePlace, EditableCellsAreTheXAndYCellsOfTheEightPoints) {
    std::string map;
    for (int row = 0; row < TableRowsWithExtraRow; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            map += isEditableCell(column, row) ? 'E' : '.';
        }
        map += '\n';
    }
    EXPECT_EQ(map,
              ".........\n"
              ".EE.EE...\n"
              ".EE.EE...\n"
              ".EE.EE...\n"
              ".EE......\n"
              ".EE......\n"
              ".........\n");
    // Row 7 is one past the extra row, whose index is 6.
    EXPECT_FALSE(isEditableCell(-1, 1));
    EXPECT_FALSE(isEditableCell(1, 7));
}

}  // namespace
}  // namespace vs
