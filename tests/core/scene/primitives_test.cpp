/*
 * Checks the drawing helpers by running them on a canvas that records calls instead of painting.
 * Each recorded call carries its points together with the pen and brush in force at that moment,
 * so a test can compare the state during the shaft, during the head and after the whole arrow. The
 * arrow is the one helper here expected to change pen and brush; the others must leave both alone.
 * Coordinates near the integer limits are covered too, where results must clamp and not wrap.
 */
#include "core/scene/primitives.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::describeAll;
using test::Op;
using test::RecordingCanvas;
using ::testing::ElementsAre;

// One arrow from (x1, y1) to (x2, y2) and the three head corners in the order they are drawn. With
// y growing downwards, first lies to the left of someone walking along the shaft and second to the
// right. For Right the base is 14 pixels behind the tip and 4 to each side: 100 - 14 = 86, with y
// -4 and 4.
struct ArrowCase {
    const char* name;
    int x1, y1, x2, y2;
    PixelPoint first, tip, second;
};

class ArrowHeadTest : public ::testing::TestWithParam<ArrowCase> {};

// Order matters: the shaft must be recorded before the head, and the polygon must run first, tip,
// second. Swapping the two base corners would paint the same triangle but fail here.
TEST_P(ArrowHeadTest, DrawsShaftThenFilledHeadAtTheEnd) {
    const ArrowCase& c = GetParam();
    RecordingCanvas canvas;
    canvas.setPenColour(clNavy);
    DrawArrow(canvas, c.x1, c.y1, c.x2, c.y2);

    // Fatal on purpose, because the lines below index both calls.
    ASSERT_EQ(canvas.calls().size(), 2U);
    const Call& shaft = canvas.calls()[0];
    EXPECT_EQ(shaft.op, Op::Line);
    EXPECT_THAT(shaft.points, ElementsAre(PixelPoint{c.x1, c.y1}, PixelPoint{c.x2, c.y2}));
    const Call& head = canvas.calls()[1];
    EXPECT_EQ(head.op, Op::Polygon);
    EXPECT_THAT(head.points, ElementsAre(c.first, c.tip, c.second));
    EXPECT_EQ(head.brush.style, BrushStyle::Solid);
    EXPECT_EQ(head.brush.colour, clNavy) << "the head is filled in the pen colour";
}

// The straight cases give the plain offsets 14 and 4; the diagonal ones check that these turn with
// the shaft and land on whole pixels. The head does not shrink with the shaft: a shaft of length 1
// still gets its base at 1 - 14 = -13, behind the start point.
INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowHeadTest,
    ::testing::Values(
        ArrowCase{"Right", 0, 0, 100, 0, {86, -4}, {100, 0}, {86, 4}},
        ArrowCase{"Left", 100, 0, 0, 0, {14, 4}, {0, 0}, {14, -4}},
        ArrowCase{"Up", 0, 100, 0, 0, {-4, 14}, {0, 0}, {4, 14}},
        ArrowCase{"Down", 0, 0, 0, 100, {4, 86}, {0, 100}, {-4, 86}},
        ArrowCase{"DownRight", 0, 0, 100, 100, {93, 88}, {100, 100}, {88, 93}},
        ArrowCase{"XAxisOfTheLessonFrame", 10, 336, 837, 336, {823, 332}, {837, 336}, {823, 340}},
        ArrowCase{"YAxisOfTheLessonFrame", 386, 652, 386, 20, {382, 34}, {386, 20}, {390, 34}},
        // Mirror of DownRight through the tip: shafts pointing left flip both offsets.
        ArrowCase{"UpLeft", 100, 100, 0, 0, {7, 12}, {0, 0}, {12, 7}},
        ArrowCase{"ShortShaftStillFullHead", 0, 0, 1, 0, {-13, -4}, {1, 0}, {-13, 4}}),
    [](const auto& row) { return std::string(row.param.name); });

// The caller's pen width and brush do not survive an arrow that has a head: width 3 becomes 1 and
// the red brush ends up clear. Only the pen colour is kept, so code that draws after an arrow has
// to set the others again.
TEST(DrawArrowTest, HeadSetsPenWidthOneAndLeavesTheBrushClear) {
    RecordingCanvas canvas;
    canvas.setPenColour(clBlue);
    canvas.setPenWidth(3);
    canvas.setBrushColour(clRed);
    DrawArrow(canvas, 0, 0, 50, 20);

    const Call& head = canvas.calls().back();
    EXPECT_EQ(head.pen.width, 1);
    EXPECT_EQ(head.brush.colour, clBlue);
    EXPECT_EQ(canvas.calls().front().pen.width, 3) << "the shaft uses the pen as it was";
    EXPECT_EQ(canvas.pen().width, 1);
    EXPECT_EQ(canvas.pen().colour, clBlue);
    EXPECT_EQ(canvas.brush().style, BrushStyle::Clear);
}

// With equal ends there is no direction for a head to point in, so only the zero-length line is
// recorded. The pen and brush changes belong to the head and must be skipped with it.
TEST(DrawArrowTest, EqualEndsDrawNoHeadAndKeepPenAndBrush) {
    RecordingCanvas canvas;
    canvas.setPenColour(clGreen);
    canvas.setPenWidth(3);
    canvas.setBrushColour(clRed);
    DrawArrow(canvas, 40, 30, 40, 30);

    EXPECT_THAT(describeAll(canvas.calls()), ElementsAre("line 40,30 40,30"));
    EXPECT_EQ(canvas.pen().width, 3);
    EXPECT_EQ(canvas.pen().colour, clGreen);
    EXPECT_EQ(canvas.brush().colour, clRed);
    EXPECT_EQ(canvas.brush().style, BrushStyle::Solid);
}

// Max - Min does not fit in an int, so the shaft's length and direction cannot be worked out in
// plain int arithmetic. On this diagonal, first.x and second.y are the base coordinates nearest
// the tip (93 against 88 in the DownRight case), hence the ones checked against Max.
TEST(DrawArrowTest, ExtremeEndsStayInRange) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    RecordingCanvas canvas;
    DrawArrow(canvas, Min, Min, Max, Max);
    const Call& head = canvas.calls().back();
    ASSERT_EQ(head.op, Op::Polygon);
    EXPECT_EQ(head.points[1], (PixelPoint{Max, Max}));
    // The base points lie back along the shaft; x + dx would pass the integer range otherwise.
    EXPECT_LT(head.points[0].x, Max);
    EXPECT_LT(head.points[2].y, Max);
}

// The box reaches 4 pixels before the centre and 5 after it: 105 - 96 = 9.
TEST(PrimitivesTest, MarkerIsTheNinePixelBoxAroundItsCentre) {
    RecordingCanvas canvas;
    DrawMarker(canvas, 100, 100);
    EXPECT_THAT(describeAll(canvas.calls()), ElementsAre("ellipse 96,96 105,105"));
}

// The smallest 32-bit value has no positive counterpart, so writing a minus sign and then the
// negated number would fail on it.
TEST(PrimitivesTest, IntegersAreWrittenInDecimal) {
    RecordingCanvas canvas;
    DrawInt(canvas, 5, 6, 8);
    DrawInt(canvas, 5, 6, -7);
    DrawInt(canvas, 5, 6, 0);
    DrawInt(canvas, 5, 6, std::numeric_limits<std::int32_t>::min());
    EXPECT_THAT(describeAll(canvas.calls()),
                ElementsAre("text 5,6 8", "text 5,6 -7", "text 5,6 0", "text 5,6 -2147483648"));
}

// The shift is added to both x values of a line and to a text's x, as in -60 + 50 = -10, while y
// stays as given. The last, unshifted line shows that the shift lives in the frame and not in the
// canvas.
TEST(PrimitivesTest, ShiftedOnesAddXShiftToXOnly) {
    RecordingCanvas canvas;
    Frame frame{{}, canvas};
    frame.XShift = 50;
    DrawLineShifted(frame, 1, 2, 3, 4);
    DrawTextShifted(frame, -60, 7, "A'");
    DrawLine(canvas, 1, 2, 3, 4);
    EXPECT_THAT(describeAll(canvas.calls()),
                ElementsAre("line 51,2 53,4", "text -10,7 A'", "line 1,2 3,4"));
}

TEST(PrimitivesTest, NoPrimitiveButTheArrowTouchesPenOrBrush) {
    RecordingCanvas canvas;
    Frame frame{{}, canvas};
    canvas.setPenColour(clSilver);
    canvas.setPenStyle(PenStyle::Dot);
    canvas.setPenWidth(2);
    canvas.setBrushClear();
    DrawLine(canvas, 0, 0, 5, 5);
    DrawLineShifted(frame, 0, 0, 5, 5);
    DrawTextShifted(frame, 0, 0, "B");
    DrawInt(canvas, 0, 0, 3);
    DrawMarker(canvas, 0, 0);
    EXPECT_EQ(canvas.pen().colour, clSilver);
    EXPECT_EQ(canvas.pen().style, PenStyle::Dot);
    EXPECT_EQ(canvas.pen().width, 2);
    EXPECT_EQ(canvas.brush().style, BrushStyle::Clear);
}

// Both line ends pass the limit, even Max - 50 + 100, and so meet at Max. For the marker only the
// right and top edges clamp; the left edge is still Max - 4 and the bottom Min + 5.
TEST(PrimitivesTest, ShiftsSaturateInsteadOfOverflowing) {
    RecordingCanvas canvas;
    Frame frame{{}, canvas};
    frame.XShift = 100;
    constexpr int Max = std::numeric_limits<int>::max();
    DrawLineShifted(frame, Max, 0, Max - 50, 0);
    DrawMarker(canvas, Max, std::numeric_limits<int>::min());
    EXPECT_THAT(describeAll(canvas.calls()),
                ElementsAre("line 2147483647,0 2147483647,0",
                            "ellipse 2147483643,-2147483648 2147483647,-2147483643"));
}

}  // namespace
}  // namespace vs
