// Typed coordinates read back into the points, through the grid's real events.
#include <QSignalSpy>
#include <array>

#include "core/scene/numbertext.h"
#include "tablewindow.h"

namespace vs::test {
namespace {

using ReadBackTest = TableWindowTest;

// The text dataCells() gives for a row without any entries; five of them stand for the empty
// table.
const std::string EmptyRow = "|||||||||\n";

TEST_F(ReadBackTest, ClickOnAnEmptyTableSetsAllEightSlotsToTheOrigin) {
    // Differs from the origin, so the check below can tell that reading back really overwrote the
    // slot.
    scene().Points[5] = {1, 2};  // left over, not a valid point
    EXPECT_EQ(dataCells(), EmptyRow + EmptyRow + EmptyRow + EmptyRow + EmptyRow);
    press(4, 2);
    // Slots at the origin do not count as points; the empty x cells keep the count at zero.
    EXPECT_EQ(scene().PointCount, 0);
    for (int k = 1; k <= MaxPoints; ++k) {
        EXPECT_EQ(scene().Points[static_cast<std::size_t>(k)], (PixelPoint{origin, origin})) << k;
    }
    EXPECT_EQ(scene().Points[0], (PixelPoint{origin, origin}));
    EXPECT_EQ(dataCells(), EmptyRow + EmptyRow + EmptyRow + EmptyRow + EmptyRow);
}

TEST_F(ReadBackTest, ClickWithoutTypingKeepsPointsAndTexts) {
    addPoint(origin + 75, origin + 25);
    addPoint(origin - 113, origin - 211);
    addPoint(origin + 1, origin + 149);
    ASSERT_EQ(scene().PointCount, 3);
    // A copy of the array, not a reference, so it keeps the values from before the click.
    const auto points = scene().Points;
    const std::string before = dataCells();
    // A unit is 50 pixels and y grows downwards on the screen: 75 right and 25 down give 1,5 and
    // -0,5, and 113 left and 211 up give -2,26 and 4,22. One pixel is 0,02, so two decimals are
    // enough to read the same pixel back.
    EXPECT_EQ(entry({0, 1}), "A 1,5 -0,5");
    EXPECT_EQ(entry({0, 2}), "B -2,26 4,22");
    EXPECT_EQ(entry({0, 3}), "C 0,02 -2,98");
    // A press on another cell is enough to have the whole table read back, even with nothing
    // typed.
    press(7, 2);
    EXPECT_EQ(scene().PointCount, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(scene().Points[static_cast<std::size_t>(k)], points[static_cast<std::size_t>(k)]);
    }
    for (int k = 4; k <= MaxPoints; ++k) {  // rewritten from their empty rows
        EXPECT_EQ(scene().Points[static_cast<std::size_t>(k)], (PixelPoint{origin, origin}));
    }
    EXPECT_EQ(dataCells(), before);
}

TEST_F(ReadBackTest, TypedValueIsRoundedToThePixelAndShownNormalised) {
    addPoint(origin + 75, origin + 25);
    enter(1, 1, QStringLiteral("1,234"));
    // 1,234 times 50 is 61,7, rounded to 62 pixels, and 62 / 50 is shown as 1,24. The image point
    // A' follows at once.
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 62, origin + 25}));
    EXPECT_EQ(cell(1, 1), "1,24");
    EXPECT_EQ(entry({3, 4}), "A' 1,24 -0,5");
    EXPECT_EQ(grid().currentColumn(), 2);
    EXPECT_EQ(editor(), nullptr);
}

// One way to end typing in a cell, shared by the tests for leaving it and for Enter.
struct Leave {
    const char* name;
    int key;  // 0: a press on another data cell
    // Lets a failing test print the name instead of the raw bytes of the struct.
    friend void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.name; }
};

class LeaveCellTest : public TableWindowTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveCellTest, EveryWayOfLeavingTheCellReadsItBack) {
    addPoint(origin + 75, origin + 25);
    typeInto(2, 1, QStringLiteral("3"));
    if (GetParam().key == 0) {
        press(7, 4);
    } else {
        // The key goes to the editor, which has the focus while a cell is being typed into.
        QTest::keyClick(editor(), static_cast<Qt::Key>(GetParam().key));
    }
    // Column 2 is y: 3 units are 150 pixels upwards, so they are taken from the origin.
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 75, origin - 150}));
    EXPECT_EQ(cell(2, 1), "3");
    // Nothing is shifted here, so the y of A' equals that of A.
    EXPECT_EQ(cell(5, 4), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveCellTest,
    ::testing::Values(Leave{"Tab", Qt::Key_Tab}, Leave{"Backtab", Qt::Key_Backtab},
                      Leave{"DownArrow", Qt::Key_Down}, Leave{"PageDown", Qt::Key_PageDown},
                      Leave{"PressOnAnotherCell", 0}),
    [](const ::testing::TestParamInfo<Leave>& row) { return std::string(row.param.name); });

// Enter applies what was typed exactly as leaving the cell does, and the cell stays current;
// a later click on the paper keeps the typed point.
class EnterTest : public TableWindowTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(EnterTest, AppliesTheTypedCoordinateAndKeepsTheCell) {
    addPoint(origin + 75, origin + 25);
    typeInto(2, 1, QStringLiteral("3"));
    QTest::keyClick(editor(), static_cast<Qt::Key>(GetParam().key));
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 75, origin - 150}));
    EXPECT_EQ(cell(2, 1), "3");
    EXPECT_EQ(cell(5, 4), "3");
    // Unlike leaving by Tab, Enter closes the editor and the current cell stays where it is.
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid().currentColumn(), 2);
    EXPECT_EQ(grid().currentRow(), 1);
    // A new point has the table written anew from the points, so the typed 3 survives only if it
    // was stored there before.
    addPoint(origin - 100, origin + 100);
    EXPECT_EQ(scene().PointCount, 2);
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 75, origin - 150}));
    EXPECT_EQ(entry({0, 1}), "A 1,5 3");
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterTest,
                         ::testing::Values(Leave{"Return", Qt::Key_Return},
                                           Leave{"KeypadEnter", Qt::Key_Enter}),
                         [](const ::testing::TestParamInfo<Leave>& row) {
                             return std::string(row.param.name);
                         });

class SeparatorTest : public TableWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SeparatorTest, DecimalPointAndCommaReadAlike) {
    enter(1, 1, QString::fromLatin1(GetParam()));
    // An x alone makes a point; the empty y cell reads as 0.
    EXPECT_EQ(scene().PointCount, 1);
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 75, origin}));
    EXPECT_EQ(entry({0, 1}), "A 1,5 0");
}

INSTANTIATE_TEST_SUITE_P(Separators, SeparatorTest, ::testing::Values("1.5", "1,5"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // Test names may not contain a point or comma, so they go by position
                             // and must keep the order of the values above.
                             return std::string(row.index == 0 ? "Point" : "Comma");
                         });

TEST_F(ReadBackTest, ValueInRowFiveMakesFivePointsWithTheGapAtTheOrigin) {
    addPoint(origin + 50, origin - 50);
    addPoint(origin + 100, origin - 50);
    enter(1, 5, QStringLiteral("2"));
    // The count reaches to the last row with an x, here 5, and the empty rows 3 and 4 in between
    // become points at the origin.
    EXPECT_EQ(scene().PointCount, 5);
    EXPECT_EQ(scene().Points[3], (PixelPoint{origin, origin}));
    EXPECT_EQ(scene().Points[4], (PixelPoint{origin, origin}));
    EXPECT_EQ(scene().Points[5], (PixelPoint{origin + 100, origin}));
    EXPECT_EQ(entry({0, 3}), "C 0 0");
    EXPECT_EQ(entry({0, 4}), "D 0 0");
    EXPECT_EQ(entry({0, 5}), "E 2 0");
    EXPECT_EQ(entry({6, 3}), "E' 2 0");
}

TEST_F(ReadBackTest, EmptyingTheLastXCellRemovesThatPoint) {
    addPointsInARow(3);
    enter(1, 3, QString());
    // With its x gone the last row no longer counts, so C and its image C' vanish while A and B
    // stay.
    EXPECT_EQ(scene().PointCount, 2);
    EXPECT_EQ(entry({0, 3}), "  ");
    EXPECT_EQ(entry({6, 1}), "  ");
    EXPECT_EQ(entry({3, 5}), "B' -2 -0,5");
}

TEST_F(ReadBackTest, EmptyingAnEarlierXCellMovesThatPointToXZero) {
    addPointsInARow(3);
    enter(1, 2, QString());
    // C still has an x further down, so B cannot drop out: its empty x reads as 0 and its y stays.
    EXPECT_EQ(scene().PointCount, 3);
    EXPECT_EQ(scene().Points[2], (PixelPoint{origin, origin + 25}));
    EXPECT_EQ(entry({0, 2}), "B 0 -0,5");
    EXPECT_EQ(entry({0, 3}), "C -1 -0,5");
}

TEST_F(ReadBackTest, ATypedValueSoLargeThatItClampsShowsTheClampedPixel) {
    addPoint(origin, origin);
    enter(1, 1, QStringLiteral("99999"));
    // 99999 units would be almost five million pixels; the pixel stops at 100000. With the origin
    // at 336 that shows as 99664 / 50 = 1993,28, and for y as 100336 / 50 = 2006,72.
    EXPECT_EQ(scene().Points[1].x, 100000);
    EXPECT_EQ(cell(1, 1), FormatNumber(1, 5, (100000.0 - origin) / 50.0));
    EXPECT_EQ(cell(1, 1), "1993,28");
    enter(2, 1, QStringLiteral("99999"));
    EXPECT_EQ(scene().Points[1].y, -100000);
    EXPECT_EQ(cell(2, 1), "2006,72");
}

// A text that is no proper number and the pixel that must come of it.
struct Garbage {
    const char* name;
    const char* text;
    int pixelX;  // offset from the origin, or the clamped pixel itself when 100000
    friend void PrintTo(const Garbage& garbage, std::ostream* out) { *out << garbage.name; }
};

class GarbageTest : public TableWindowTest, public ::testing::WithParamInterface<Garbage> {};

// Types into the x of the middle point, so a wrong reading would show in its neighbours or in the
// count.
TEST_P(GarbageTest, NeverCrashesNorDisturbsTheOtherPoints) {
    addPoint(origin + 50, origin - 50);
    addPoint(origin + 100, origin - 100);
    addPoint(origin - 50, origin + 50);
    const Garbage& row = GetParam();
    enter(1, 2, QString::fromUtf8(row.text));
    // 100000 marks the clamped pixel and is taken as it is; other values are added to the origin.
    const int x = row.pixelX == 100000 ? 100000 : origin + row.pixelX;
    EXPECT_EQ(scene().PointCount, 3);
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 50, origin - 50}));
    EXPECT_EQ(scene().Points[2], (PixelPoint{x, origin - 100}));
    EXPECT_EQ(scene().Points[3], (PixelPoint{origin - 50, origin + 50}));
    EXPECT_EQ(entry({0, 1}), "A 1 1");
    EXPECT_EQ(entry({0, 3}), "C -1 -1");
    EXPECT_EQ(cell(1, 2), FormatNumber(1, 5, (x - origin) / 50.0));
}

// Reading takes the number a text begins with: 1,2,3 gives 1,2 and so 60 pixels, 2abc gives 2 and
// so 100. A text without such a start gives 0, as nan does, and 1e999 runs into the clamp.
INSTANTIATE_TEST_SUITE_P(
    Texts, GarbageTest,
    ::testing::Values(Garbage{"Letters", "abc", 0}, Garbage{"TwoCommas", "1,2,3", 60},
                      Garbage{"DoubleSign", "--5", 0}, Garbage{"HugeExponent", "1e999", 100000},
                      Garbage{"Nan", "nan", 0}, Garbage{"Blank", " ", 0},
                      Garbage{"TrailingLetters", "2abc", 100},
                      Garbage{"Umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC", 0}),
    [](const ::testing::TestParamInfo<Garbage>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vs::test
