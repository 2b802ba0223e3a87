/*
 * Checks the dotted grid and the millimetre paper by the positions, colours and order of their
 * lines on a recording canvas. Both start from the grid offset, a value at or just below zero for
 * a positive origin, and step across the paint box from there, so that their lines meet the
 * origin. The helpers reduce recorded lines to plain columns or rows, which the tests compare with
 * evenly stepped lists.
 */
#include "core/scene/grids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::describe;
using test::Op;
using test::RecordingCanvas;

// Paint box and panel share the size w x h; the default origin and shift put the y axis on column
// 386.
Frame lessonFrame(Canvas& canvas, int w = 857, int h = 672, std::int32_t origin = 336,
                  std::int32_t xShift = 50) {
    return Frame{{w, h, w, h, origin, xShift}, canvas, true};
}

struct OffsetCase {
    const char* name;
    std::int32_t originPx, offset;
};

class GridOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(GridOffsetTest, LiesInMinus49To0ForAPositiveOrigin) {
    EXPECT_EQ(gridOffset(GetParam().originPx), GetParam().offset);
}

// A remainder above 0 has one unit of 50 taken off: 336 leaves 36 and gives -14, 51 leaves 1 and
// gives -49. Multiples of 50 give 0, and the negative origin -20 comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Origins, GridOffsetTest,
                         ::testing::Values(OffsetCase{"LessonWindow", 336, -14},
                                           OffsetCase{"Zero", 0, 0}, OffsetCase{"OneUnit", 50, 0},
                                           OffsetCase{"JustBelowAUnit", 49, -1},
                                           OffsetCase{"JustAboveAUnit", 51, -49},
                                           OffsetCase{"Largest", 100000, 0},
                                           OffsetCase{"NegativeStays", -20, -20}),
                         [](const auto& row) { return std::string(row.param.name); });

std::vector<int> columnsOf(const std::vector<Call>& lines) {
    std::vector<int> result;
    for (const Call& line : lines) {
        if (line.points[0].x == line.points[1].x) {
            result.push_back(line.points[0].x);
        }
    }
    return result;
}

std::vector<int> rowsOf(const std::vector<Call>& lines) {
    std::vector<int> result;
    for (const Call& line : lines) {
        if (line.points[0].y == line.points[1].y) {
            result.push_back(line.points[0].y);
        }
    }
    return result;
}

// Both ends count: steps(36, 836, 50) holds 17 values. The step must be above 0, or the loop would
// not reach its end.
std::vector<int> steps(int first, int last, int step) {
    std::vector<int> result;
    for (int v = first; v <= last; v += step) {
        result.push_back(v);
    }
    return result;
}

TEST(DrawGridTest, DottedSilverLinesThroughTheOriginAcrossThePaintBox) {
    RecordingCanvas canvas;
    DrawGrid(lessonFrame(canvas));
    const auto& calls = canvas.calls();
    ASSERT_EQ(calls.size(), 17U + 13U);
    for (const Call& call : calls) {
        EXPECT_EQ(call.op, Op::Line);
        EXPECT_EQ(call.pen.colour, clSilver);
        EXPECT_EQ(call.pen.style, PenStyle::Dot);
    }
    // The first line stands one unit after the offset, -14 + 50 = 36. The y axis on 386 is in the
    // series too, because the shift is a multiple of 50.
    EXPECT_EQ(columnsOf(calls), steps(36, 836, 50));
    EXPECT_EQ(rowsOf(calls), steps(36, 636, 50));
    EXPECT_EQ(describe(calls.front()), "line 36,1 36,672");
    EXPECT_EQ(describe(calls.back()), "line 1,636 857,636");
    EXPECT_EQ(canvas.pen().style, PenStyle::Solid);
    EXPECT_EQ(canvas.pen().colour, clBlack);
}

TEST(DrawGridTest, FirstLinesAppearEvenBeyondTheBox) {
    RecordingCanvas canvas;
    DrawGrid(lessonFrame(canvas, 20, 30));
    // Column 36 lies outside a box 20 wide, yet one line is expected: a series draws its first
    // line before the bound can end it.
    EXPECT_EQ(columnsOf(canvas.calls()), std::vector<int>{36});
    EXPECT_EQ(rowsOf(canvas.calls()), std::vector<int>{36});
}

TEST(DrawMmPaperTest, FineThenCoarseVerticalThenFineThenCoarseHorizontal) {
    RecordingCanvas canvas;
    DrawMmPaper(lessonFrame(canvas));
    const auto& calls = canvas.calls();
    // Runs of equal pen colour and direction, in drawing order.
    struct Run {
        Colour colour;
        std::vector<int> positions;
    };
    std::vector<Run> runs;
    for (const Call& call : calls) {
        const bool vertical = call.points[0].x == call.points[1].x;
        const int position = vertical ? call.points[0].x : call.points[0].y;
        // Only a change of colour starts a new run. That also parts the directions, because fine
        // and coarse lines alternate from one series to the next.
        if (runs.empty() || runs.back().colour != call.pen.colour) {
            runs.push_back(Run{call.pen.colour, {}});
        }
        runs.back().positions.push_back(position);
    }
    ASSERT_EQ(runs.size(), 4U);
    EXPECT_EQ(runs[0].colour, 0xFFFFC0U);
    // Fine lines begin one step of 10 after the offset, -14 + 10 = -4. Every fifth of them
    // coincides with a coarse line, which is drawn later and so lies on top.
    EXPECT_EQ(runs[0].positions, steps(-4, 856, 10));
    EXPECT_EQ(runs[1].colour, 0xFFFF80U);
    EXPECT_EQ(runs[1].positions, steps(36, 836, 50));
    EXPECT_EQ(runs[2].colour, 0xFFFFC0U);
    EXPECT_EQ(runs[2].positions, steps(-4, 666, 10));
    EXPECT_EQ(runs[3].colour, 0xFFFF80U);
    EXPECT_EQ(runs[3].positions, steps(36, 636, 50));
    EXPECT_EQ(columnsOf(calls).size(), runs[0].positions.size() + runs[1].positions.size());
    EXPECT_EQ(describe(calls.front()), "line -4,1 -4,672");
    EXPECT_EQ(describe(calls.back()), "line 1,636 857,636");
    EXPECT_EQ(canvas.pen().colour, clBlack);
}

}  // namespace
}  // namespace vs
