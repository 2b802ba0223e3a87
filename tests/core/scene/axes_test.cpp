/*
 * Runs the axis drawing on a recording canvas and compares the recorded calls, turned into short
 * texts, with lists built by hand. The first test fixes the full sequence of shafts, arrow heads,
 * numbers, tick lines and letters, so a changed order fails just as a changed position does. The
 * parameterised test draws the ticks alone on small panels, where a series has room for little
 * more than its first tick.
 */
#include "core/scene/axes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::describeAll;
using test::Op;
using test::RecordingCanvas;

// Has to match the wording of describeAll, since the test compares strings.
std::string text(int x, int y, int n) {
    return "text " + std::to_string(x) + ',' + std::to_string(y) + ' ' + std::to_string(n);
}

std::string line(int x1, int y1, int x2, int y2) {
    return "line " + std::to_string(x1) + ',' + std::to_string(y1) + ' ' + std::to_string(x2) +
           ',' + std::to_string(y2);
}

// The axes of a paint box and panel of 857 x 672: x axis on row 336, y axis on column 386.
TEST(DrawAxesTest, LessonWindowAxesTicksAndLetters) {
    RecordingCanvas canvas;
    canvas.setPenColour(clRed);
    DrawAxes(Frame{{857, 672, 857, 672, 336, 50}, canvas, true});

    std::vector<std::string> expected{"line 10,336 837,336", "poly 823,332 837,336 823,340",
                                      "text 827,311 x"};
    // Tick 1 stands at 386 + 50 = 436 and tick 8 at 786; a ninth at 836 would run into the arrow
    // head, which begins at 823.
    for (int x = 436, k = 1; x <= 786; x += 50, ++k) {
        expected.push_back(text(x, 338, k));
        expected.push_back(line(x, 334, x, 339));
    }
    for (int x = 336, k = 1; x >= 36; x -= 50, ++k) {
        expected.push_back(text(x, 338, -k));
        expected.push_back(line(x, 334, x, 339));
    }
    // Rows shrink upwards, so the positive numbers go from row 286 to row 36, tick 6.
    for (int y = 286, k = 1; y >= 36; y -= 50, ++k) {
        expected.push_back(text(368, y, k));
        expected.push_back(line(384, y, 389, y));
    }
    for (int y = 386, k = 1; y <= 636; y += 50, ++k) {
        expected.push_back(text(362, y, -k));
        expected.push_back(line(384, y, 389, y));
    }
    expected.insert(expected.end(),
                    {"line 386,652 386,20", "poly 382,34 386,20 390,34", "text 371,10 y"});
    EXPECT_EQ(describeAll(canvas.calls()), expected);

    // The pen was red before the call, so black here shows that the axes set their own colour.
    for (const Call& call : canvas.calls()) {
        EXPECT_EQ(call.pen.colour, clBlack);
        if (call.op == Op::Text) {
            EXPECT_EQ(call.brush.style, BrushStyle::Clear) << "axis texts are transparent";
        }
    }
    EXPECT_EQ(canvas.pen().colour, clBlack);
    EXPECT_EQ(canvas.pen().width, 1);
    EXPECT_EQ(canvas.brush().style, BrushStyle::Clear);
}

struct TickCase {
    const char* name;
    int w, h, originPx, xShift;
    // Compared with all the texts drawn, in the order right, left, up, down.
    std::vector<std::string> firstAndLastTexts;  // of each series that draws
};

class AxisTicksTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(AxisTicksTest, EverySeriesStartsWithTickOne) {
    const TickCase& c = GetParam();
    RecordingCanvas canvas;
    DrawAxisTicks(Frame{{c.w, c.h, c.w, c.h, c.originPx, c.xShift}, canvas, true});
    std::vector<std::string> texts;
    for (const Call& call : canvas.only(Op::Text)) {
        texts.push_back(call.text);
    }
    EXPECT_EQ(texts, c.firstAndLastTexts);
    EXPECT_EQ(canvas.only(Op::Line).size(), texts.size()) << "one tick line per number";
}

// NarrowRightSide has its y axis on column 60 + 340 = 400, so tick -8 still fits at column 0. In
// ExactlyOnTheBound tick 2 stands at 150, and the next one at 200 is left out.
INSTANTIATE_TEST_SUITE_P(
    Panels, AxisTicksTest,
    ::testing::Values(
        // 100 pixels right of the y axis: less than 120, yet the first positive tick stands.
        TickCase{"NarrowRightSide",
                 500,
                 120,
                 60,
                 340,
                 {"1", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "1", "-1"}},
        // Origin at the top-left corner: every series still draws its first tick.
        TickCase{"OriginInTheCorner", 70, 20, 0, 0, {"1", "-1", "1", "-1"}},
        TickCase{"ExactlyOnTheBound", 220, 100, 50, 0, {"1", "2", "-1", "1", "-1"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vs
