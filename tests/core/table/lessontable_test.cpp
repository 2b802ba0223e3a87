/*
 * Checks that the lesson table reports exactly the cells that changed, so that a grid writing only
 * those still matches the wanted texts. Each frame computes the texts from the scene, refreshes
 * the table with them and copies the reported cells into a simulated grid. Typed input goes into
 * the table and the grid alike, and the next refresh has to overwrite it. Other tests cover the
 * optional extra row, the header, the copied text and reading typed coordinates back.
 */
#include "core/table/lessontable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene/translationfigure.h"

namespace vs {
namespace {

// With this origin 50 pixels make one unit and y counts upwards: pixel (225, 175) reads as 0,5 and
// 0,5.
constexpr std::int32_t Origin = 200;

// The table as a frame after frame leaves it, with "the pupil" typing in between; a grid that
// writes only the changed cells must end up showing what a full refresh shows.
class LessonTableTest : public ::testing::Test {
protected:
    // The changes must be cleared before the refresh, otherwise those of the previous frame would
    // be counted again. They are copied into changed so the tests can look at them afterwards.
    void frame(int count, std::int32_t hShift = 0) {
        scene.PointCount = count;
        scene.HShift = hShift;
        texts.refresh(scene, imagesOf(scene), Origin);
        table.clearChanges();
        table.refresh(texts);
        changed.assign(table.changedCells().begin(), table.changedCells().end());
        // the grid of a front end: only the changed cells and the row count are written
        grid.resize(static_cast<std::size_t>(table.rowCount() * TableColumns));
        for (const TableCell c : changed) {
            // When the extra row goes away, its cells may be reported although the grid has
            // already been cut to the smaller size; writing them would index past its end.
            if (c.row < table.rowCount()) {
                grid[static_cast<std::size_t>(c.row * TableColumns + c.column)] =
                    std::string(table.cell(c.column, c.row));
            }
        }
    }

    // The table must be told about typed text. It compares wanted texts with what it holds, so
    // without setCell it would see no difference and the typed text would stay.
    void pupilTypes(int column, int row, const std::string& text) {
        table.setCell(column, row, text);
        grid[static_cast<std::size_t>(row * TableColumns + column)] = text;
    }

    // The grid shows exactly what a full refresh would show.
    void expectFullRefreshResult() const {
        // Starts below the header, which the refresh does not write.
        for (int row = 1; row < texts.rowCount(); ++row) {
            for (int column = 0; column < TableColumns; ++column) {
                EXPECT_EQ(grid[static_cast<std::size_t>(row * TableColumns + column)],
                          texts.cell(column, row))
                    << "column " << column << ", row " << row;
            }
        }
    }

    Scene scene;
    TableTexts texts;
    LessonTable table;
    // Sized before any frame runs, so that a test can type into the grid straight away.
    std::vector<std::string> grid = std::vector<std::string>(TableRows * TableColumns);
    std::vector<TableCell> changed;
};

// The table starts out empty, so cells whose wanted text is empty too do not count as changes.
TEST_F(LessonTableTest, AFirstRefreshWithPointsChangesTheirCells) {
    scene.Points[1] = {250, 150};
    frame(1);
    EXPECT_EQ(changed.size(), 6U) << "letter, x and y of A and of A'";
    expectFullRefreshResult();
}

TEST_F(LessonTableTest, UnchangedFramesChangeNothing) {
    scene.Points[1] = {250, 150};
    frame(1);
    frame(1);
    EXPECT_TRUE(changed.empty());
    expectFullRefreshResult();
}

// The shift of 25 pixels is half a unit, so the x of A' goes from 1 to 1,5 and that of B' from 2
// to 2,5. Letters, y values and the original points stay the same.
TEST_F(LessonTableTest, AMovedSliderChangesOnlyTheImageCoordinates) {
    scene.Points[1] = {250, 150};
    scene.Points[2] = {300, 150};
    frame(2);
    frame(2, 25);
    ASSERT_EQ(changed.size(), 2U);
    EXPECT_EQ(changed[0], (TableCell{4, 4}));
    EXPECT_EQ(table.cell(4, 4), "1,5");
    EXPECT_EQ(changed[1].row, 5);
    expectFullRefreshResult();
}

// Two of the three cells are wanted empty, so a refresh must also report cells that it clears, not
// just those it fills.
TEST_F(LessonTableTest, TypedTextIsReplacedByTheNextRefresh) {
    scene.Points[1] = {250, 150};
    frame(1);
    pupilTypes(1, 1, "7");    // A's x cell
    pupilTypes(0, 2, "x");    // an empty letter cell
    pupilTypes(7, 3, "abc");  // an image cell
    frame(1);
    EXPECT_EQ(changed.size(), 3U);
    expectFullRefreshResult();
}

// Row counts include the header: six rows normally, seven with eight points. When the row returns,
// the grid's new row is empty, so the table has to report H' again although it showed the same
// text two frames earlier.
TEST_F(LessonTableTest, TheExtraRowComesAndGoesWithTheEighthPoint) {
    for (int k = 1; k <= MaxPoints; ++k) {
        scene.Points[static_cast<std::size_t>(k)] = {200 + 10 * k, 200};
    }
    frame(MaxPoints);
    EXPECT_EQ(table.rowCount(), 7);
    EXPECT_TRUE(table.rowCountChanged());
    EXPECT_EQ(table.cell(6, 6), "H'");
    expectFullRefreshResult();
    frame(7);
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_EQ(table.cell(6, 6), "") << "outside the table";
    frame(MaxPoints);
    EXPECT_EQ(table.cell(6, 6), "H'");
    expectFullRefreshResult();
}

// Row 6 is valid only while the extra row exists, so the bounds depend on the current row count.
// The huge negative row would overflow if it were multiplied by the column count before the check.
TEST_F(LessonTableTest, CellsOutsideTheTableAreIgnored) {
    frame(0);
    table.setCell(-1, 1, "x");
    table.setCell(9, 1, "x");
    table.setCell(0, 6, "x");  // the extra row while it is not there
    table.setCell(0, -2147483647, "x");
    EXPECT_TRUE(table.changedCells().empty());
    EXPECT_EQ(table.cell(0, 6), "");
}

TEST_F(LessonTableTest, TheHeaderRowIsNoPartOfTheRefresh) {
    table.setCell(0, 0, "Punkt");
    table.setCell(1, 0, "x");
    frame(0);
    EXPECT_EQ(table.cell(0, 0), "Punkt");
    EXPECT_EQ(table.copyText().substr(0, 8), "Punkt\tx\t");
}

// Nine cells give eight tabs per row, and the last row ends in a newline too. Empty cells keep
// their tabs, so the columns stay aligned.
TEST_F(LessonTableTest, CopyTextIsTheTableAsShownRowByRow) {
    table.setCell(0, 0, "Punkt");
    scene.Points[1] = {225, 175};
    frame(1);
    pupilTypes(1, 2, "1,5");
    const std::string text = table.copyText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 6 * 8);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Punkt\t\t\t\t\t\t\t\t");
    EXPECT_NE(text.find("\nA\t0,5\t0,5\t"), std::string::npos);
    EXPECT_NE(text.find("\n\t1,5\t\t"), std::string::npos) << "typed text as it stands";
}

// The result is indexed by point slot, not by row: x[1] is A and x[8] is H, whose x stands in the
// second block of columns. Cells nobody typed in come back empty.
TEST_F(LessonTableTest, TypedCoordinatesAreTheEightPointsXAndYCells) {
    pupilTypes(1, 1, "1,5");
    pupilTypes(2, 1, "-2");
    pupilTypes(4, 3, "7");  // H's x cell
    const TypedCoordinates typed = table.typedCoordinates();
    EXPECT_EQ(typed.x[1], "1,5");
    EXPECT_EQ(typed.y[1], "-2");
    EXPECT_EQ(typed.x[8], "7");
    EXPECT_EQ(typed.y[8], "");
    EXPECT_EQ(typed.x[2], "");
}

TEST_F(LessonTableTest, AnyMixOfFramesAndTypingEndsInTheFullRefreshResult) {
    // A drag, slider moves, points added and deleted, typing anywhere: after every frame the
    // grid must read as if every cell had been written.
    unsigned seed = 12345U;
    // A small generator with a fixed seed, so a failing step can be repeated. Unsigned arithmetic
    // wraps without undefined behaviour, and the upper bits are taken because the low bits of such
    // a generator repeat quickly.
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int>((seed >> 16U) % range);
    };
    for (int step = 0; step < 400; ++step) {
        const int count = next(MaxPoints + 1);
        for (int k = 1; k <= MaxPoints; ++k) {
            if (next(3) == 0) {
                scene.Points[static_cast<std::size_t>(k)] = {next(400), next(400)};
            }
        }
        if (next(4) == 0) {
            // Picks a row from 1 to the last one present, so typing hits neither the header nor a
            // missing extra row, where the grid has no cell.
            pupilTypes(next(TableColumns), 1 + next(table.rowCount() - 1),
                       std::to_string(next(100)));
        }
        frame(count, next(5) * 10);
        expectFullRefreshResult();
        // Stops at the first bad step; the grid carries over from frame to frame, so one error
        // could repeat in every later step.
        if (HasFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

}  // namespace
}  // namespace vs
