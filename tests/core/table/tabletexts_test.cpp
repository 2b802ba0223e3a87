/*
 * Checks the texts the coordinate table shows for points and their images. A test places points in
 * a scene, refresh computes the shifted images and hands both to TableTexts, and the cells are
 * then read back by column and row. The same TableTexts object is refreshed repeatedly in places,
 * so texts left over from an earlier call would be noticed. The last tests check unitText alone,
 * which turns a pixel distance from the origin into units.
 */
#include "core/table/tabletexts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/scene/translationfigure.h"

namespace vs {
namespace {

constexpr std::int32_t TextOrigin = 336;

// A scene with `count` points at the given pixel positions and the images the figure computes.
class TableTextsTest : public ::testing::Test {
protected:
    void place(int k, std::int32_t x, std::int32_t y) {
        scene.Points[static_cast<std::size_t>(k)] = PixelPoint{x, y};
    }
    // The count goes into the scene as given, even when it is negative or too large, so that
    // TableTexts has to limit it. The loop limits its own count because images has no room past
    // MaxPoints, and a negative count skips it. Shifts are in pixels, and a positive vertical one
    // moves the image up.
    void refresh(int count, std::int32_t hShift = 0, std::int32_t vShift = 0) {
        scene.PointCount = count;
        ImagePoints images{};
        for (int k = 1; k <= std::min(count, MaxPoints); ++k) {
            images[static_cast<std::size_t>(k)] =
                imageOf(scene.Points[static_cast<std::size_t>(k)], hShift, vShift);
        }
        texts.refresh(scene, images, TextOrigin);
    }
    // The letter, x and y cells of an entry, joined by blanks.
    std::string entry(TableCell letter) const {
        // An entry with three empty cells comes out as two blanks, which is what the tests compare
        // with.
        return std::string(texts.cell(letter.column, letter.row)) + " " +
               std::string(texts.cell(letter.column + 1, letter.row)) + " " +
               std::string(texts.cell(letter.column + 2, letter.row));
    }
    // The heading row and the extra row are scanned too. Every point adds six filled cells:
    // letter, x and y for itself and for its image.
    int filledCells() const {
        int filled = 0;
        for (int row = 0; row < TableRowsWithExtraRow; ++row) {
            for (int column = 0; column < TableColumns; ++column) {
                filled += texts.cell(column, row).empty() ? 0 : 1;
            }
        }
        return filled;
    }

    Scene scene;
    TableTexts texts;
};

TEST_F(TableTextsTest, NoPointsLeaveEveryDataCellEmpty) {
    refresh(0);
    EXPECT_EQ(texts.rowCount(), 6);
    EXPECT_EQ(filledCells(), 0);
}

TEST_F(TableTextsTest, PointAndImageShowUnitsWithYUpwards) {
    place(1, TextOrigin + 75, TextOrigin + 25);  // 1.5 units right of and 0.5 below the origin
    // The shift of 50 takes x from 75 to 125 pixels, or 2.5 units. The shift of 25 upwards cancels
    // the 25 pixels below the origin, and the result must read 0 without a sign.
    refresh(1, 50, 25);
    EXPECT_EQ(entry(pointPlace(1)), "A 1,5 -0,5");
    EXPECT_EQ(entry(imagePlace(1)), "A' 2,5 0");
    EXPECT_EQ(filledCells(), 6);
}

TEST_F(TableTextsTest, EightPointsShowEveryPointAndImage) {
    for (int k = 1; k <= MaxPoints; ++k) {
        place(k, TextOrigin + 50 * k, TextOrigin - k);
    }
    // 400 pixels are 8 units, so A' is at 1 - 8 = -7 and 0.02 + 8 = 8.02. Of the extra row, only
    // the last column group is filled, by H'.
    refresh(MaxPoints, -400, 400);
    EXPECT_EQ(texts.rowCount(), 7);
    EXPECT_EQ(entry({0, 1}), "A 1 0,02");
    EXPECT_EQ(entry({3, 3}), "H 8 0,16");
    EXPECT_EQ(entry({3, 4}), "A' -7 8,02");
    EXPECT_EQ(entry({6, 5}), "G' -1 8,14");
    EXPECT_EQ(entry({6, 6}), "H' 0 8,16");
    EXPECT_EQ(entry({0, 6}), "  ");
    EXPECT_EQ(entry({3, 6}), "  ");
    EXPECT_EQ(filledCells(), 48);
}

TEST_F(TableTextsTest, FewerPointsEmptyThePlacesLeftBehind) {
    for (int k = 1; k <= MaxPoints; ++k) {
        place(k, TextOrigin, TextOrigin);
    }
    refresh(MaxPoints);
    // The second refresh has to clear what the first one wrote: 48 filled cells go down to 2 * 6 =
    // 12, and the extra row goes away.
    refresh(2);
    EXPECT_EQ(texts.rowCount(), 6);
    EXPECT_EQ(filledCells(), 12);
    EXPECT_EQ(entry(pointPlace(3)), "  ");
    EXPECT_EQ(entry(imagePlace(3)), "  ");
    EXPECT_EQ(entry(imagePlace(2)), "B' 0 0");
}

TEST_F(TableTextsTest, APointCountOutsideTheRangeIsHeldToIt) {
    place(1, TextOrigin, TextOrigin);
    refresh(-3);
    EXPECT_EQ(filledCells(), 0);
    // 1000 is treated as eight points. The slots that were never placed still count, hence 8 * 6 =
    // 48 cells.
    refresh(1000);
    EXPECT_EQ(texts.rowCount(), 7);
    EXPECT_EQ(filledCells(), 48);
}

TEST_F(TableTextsTest, CellsOutsideTheDataRowsAreEmpty) {
    place(1, TextOrigin, TextOrigin);
    refresh(1);
    // Row 0 is inside the table but holds headings, which do not come from TableTexts. The other
    // cells lie just outside an edge, or far outside for the last one.
    for (const TableCell cell : {TableCell{0, 0}, TableCell{1, 0}, TableCell{-1, 1},
                                 TableCell{9, 1}, TableCell{0, 7}, TableCell{0, -2147483647}}) {
        EXPECT_EQ(texts.cell(cell.column, cell.row), "") << cell.column << "," << cell.row;
    }
}

struct UnitCase {
    const char* name;
    std::int64_t offset;  // pixels right of the origin
    const char* text;
};

class UnitTextTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitTextTest, ShowsTheOffsetInUnits) {
    const UnitCase& row = GetParam();
    EXPECT_EQ(unitText(TextOrigin, TextOrigin + row.offset), row.text);
}

// Each text is the offset divided by 50, with a decimal comma and no trailing zeros: 62 gives
// 1,24. The left edge at -100000, moved a further 400 pixels, is 100736 pixels from the origin and
// gives -2014,72.
INSTANTIATE_TEST_SUITE_P(
    Offsets, UnitTextTest,
    ::testing::Values(UnitCase{"Zero", 0, "0"}, UnitCase{"OnePixel", 1, "0,02"},
                      UnitCase{"MinusOnePixel", -1, "-0,02"}, UnitCase{"WholeUnit", 50, "1"},
                      UnitCase{"Ten", 500, "10"}, UnitCase{"RoundedTyping", 62, "1,24"},
                      UnitCase{"ClampedEdge", 100000 - TextOrigin, "1993,28"},
                      UnitCase{"FarLeft", -100000 - TextOrigin - 400, "-2014,72"}),
    [](const ::testing::TestParamInfo<UnitCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vs
