/*
 * Checks how a whole frame is put together: background first, then grid, millimetre paper, axes
 * and the figure on top. The tests make a scene, derive the frame's geometry from it and pass both
 * to the drawing, which a recording canvas turns into a list of calls to inspect. Scene flags
 * switch the aids on, while the arrows depend on the last argument of the drawing call. The
 * horizontal shift that brings the y axis near the middle is checked both by itself and through
 * the lines drawn.
 */
#include "core/scene/framecomposer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/scene/translationfigure.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::describe;
using test::Op;
using test::RecordingCanvas;
using ::testing::ElementsAre;

// A scene without points for a paint box of this size; each test switches on the aids it needs.
Scene sceneFor(int paintBoxWidth, int paintBoxHeight) {
    Scene scene;
    resetGeometry(scene, paintBoxWidth, paintBoxHeight);
    clearPoints(scene);
    return scene;
}

// The geometry of a frame whose paint box fills the drawing panel.
FrameGeometry geometryFor(const Scene& scene, int w, int h) {
    return frameGeometry(scene, {w, h}, {w, h});
}

TEST(DarstellungxTest, StartsWithAWhiteBackgroundWhateverTheCanvasHeld) {
    RecordingCanvas canvas;
    // Pen, brush and font are moved off their defaults first, so that anything carried over from
    // an earlier frame would show in the checks below.
    canvas.setPenColour(clRed);
    canvas.setPenStyle(PenStyle::Dot);
    canvas.setPenWidth(4);
    canvas.setBrushClear();
    canvas.setFont(FontSpec{.name = "Arial", .sizePt = 20, .bold = true});
    Scene scene = sceneFor(857, 672);
    Darstellungx(canvas, scene, geometryFor(scene, 857, 672), true);

    ASSERT_EQ(canvas.calls().size(), 1U) << "no points and no aids: the background only";
    const Call& background = canvas.calls()[0];
    // The outline lies one pixel outside the 857 x 672 box on each side, so the black pen leaves
    // no border in view.
    EXPECT_EQ(describe(background), "rect -1,-1 858,673");
    EXPECT_EQ(background.brush.style, BrushStyle::Solid);
    EXPECT_EQ(background.brush.colour, clWhite);
    EXPECT_EQ(background.pen.colour, clBlack);
    EXPECT_EQ(background.pen.style, PenStyle::Solid);
    EXPECT_EQ(background.pen.width, 1);

    const FontSpec& font = canvas.font();
    EXPECT_EQ(font.name, "Verdana");
    EXPECT_EQ(font.sizePt, 10);
    EXPECT_EQ(font.colour, clBlack);
    EXPECT_FALSE(font.bold || font.italic || font.underline || font.strikeOut);
}

struct ShiftCase {
    const char* name;
    int width, height;
    std::int32_t originPx, xShift;
};

class XShiftTest : public ::testing::TestWithParam<ShiftCase> {};

// The shift is half the width less the origin, cut to whole steps of 50: 428 - 336 = 92 gives 50.
// Whole steps keep the y axis on a line of the grid, which also runs through the origin in steps
// of 50.
TEST_P(XShiftTest, BringsTheYAxisNearTheMiddle) {
    const ShiftCase& c = GetParam();
    RecordingCanvas canvas;
    Scene scene = sceneFor(c.width, c.height);
    scene.ShowAxes = true;
    const FrameGeometry geometry = geometryFor(scene, c.width, c.height);
    Darstellungx(canvas, scene, geometry, true);

    EXPECT_EQ(geometry.OriginPx, c.originPx);
    EXPECT_EQ(geometry.XShift, c.xShift);
    EXPECT_EQ(xShiftFor(c.width, c.originPx), c.xShift);
    // The y axis is the second arrow: its shaft stands at OriginPx + XShift.
    const auto lines = canvas.only(Op::Line);
    // Recognised by its end rows, 20 pixels from the bottom and from the top; the tick lines are
    // too short to match and the x axis stays on one row.
    const auto yAxis = std::find_if(lines.begin(), lines.end(), [&](const Call& call) {
        return call.points[0].y == c.height - 20 && call.points[1].y == 20;
    });
    // Ends the test when no such line was drawn, because the next check dereferences the iterator.
    ASSERT_NE(yAxis, lines.end());
    EXPECT_EQ(yAxis->points[0].x, c.originPx + c.xShift);
}

// In SquareTruncatesTowardZero 428 - 429 = -1 becomes 0, not -50. In Maximised 800 - 390 = 410
// holds eight steps, so the shift is 400.
INSTANTIATE_TEST_SUITE_P(Panels, XShiftTest,
                         ::testing::Values(ShiftCase{"LessonWindow", 857, 672, 336, 50},
                                           ShiftCase{"SquareTruncatesTowardZero", 857, 857, 429, 0},
                                           ShiftCase{"Maximised", 1600, 780, 390, 400},
                                           ShiftCase{"TallerThanWide", 500, 900, 250, 0},
                                           ShiftCase{"SixSteps", 1000, 400, 200, 300},
                                           ShiftCase{"OddHeight", 857, 673, 337, 50}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(XShiftForTest, TruncatesTowardZeroOnBothSides) {
    EXPECT_EQ(xShiftFor(857, 336), 50);
    EXPECT_EQ(xShiftFor(857, 429), 0);
    EXPECT_EQ(xShiftFor(100, 99), 0);
    EXPECT_EQ(xShiftFor(100, 160), -100) << "-110 div 50 is -2, not -3";
    EXPECT_EQ(xShiftFor(-40, 0), 0) << "a negative width counts as none";
}

TEST(DarstellungxTest, LayersGridPaperAxesThenFigure) {
    RecordingCanvas canvas;
    Scene scene = sceneFor(857, 672);
    scene.ShowGrid = scene.ShowMmPaper = scene.ShowAxes = true;
    scene.PointCount = 1;
    scene.Points[1] = PixelPoint{400, 300};
    Darstellungx(canvas, scene, geometryFor(scene, 857, 672), true);

    // Index of the first call that matches, to compare the order of the layers.
    const auto firstIndex = [&](auto matches) {
        const auto& calls = canvas.calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (matches(calls[i])) {
                return static_cast<int>(i);
            }
        }
        // A missing layer gives -1, which fails the comparisons below, as each layer must have a
        // higher index than the one before it.
        return -1;
    };
    const int grid = firstIndex([](const Call& c) { return c.pen.style == PenStyle::Dot; });
    const int paper = firstIndex([](const Call& c) { return c.pen.colour == 0xFFFFC0; });
    const int axes = firstIndex([](const Call& c) { return describe(c) == "line 10,336 837,336"; });
    const int figure = firstIndex([](const Call& c) { return c.op == Op::Ellipse; });
    // Call 0 is the background, so the grid starts at call 1.
    EXPECT_EQ(grid, 1);
    EXPECT_LT(grid, paper);
    EXPECT_LT(paper, axes);
    EXPECT_LT(axes, figure);
    EXPECT_EQ(canvas.calls().back().text, "A") << "the figure is the last layer";
}

// What the table shows of a frame: its origin and the images of its points.
TEST(DarstellungxTest, TheTableGetsTheFramesOriginAndImages) {
    Scene scene = sceneFor(857, 672);
    scene.PointCount = 2;
    scene.Points[1] = PixelPoint{336, 336};
    scene.Points[2] = PixelPoint{386, 311};
    scene.HShift = 75;
    scene.VShift = -25;
    const ImagePoints images = imagesOf(scene);

    EXPECT_EQ(geometryFor(scene, 857, 672).OriginPx, 336);
    // Column 336 + 75 = 411 and row 336 - (-25) = 361: a positive VShift moves up, towards smaller
    // rows.
    EXPECT_EQ(images[1], (PixelPoint{411, 361}));
    EXPECT_EQ(images[2], (PixelPoint{461, 336}));
}

TEST(DarstellungxTest, ArrowsFollowTheFrameInput) {
    Scene scene = sceneFor(857, 672);
    scene.PointCount = 1;
    scene.Points[1] = PixelPoint{300, 300};
    scene.HShift = 100;
    RecordingCanvas withArrows;
    Darstellungx(withArrows, scene, geometryFor(scene, 857, 672), true);
    RecordingCanvas withoutArrows;
    Darstellungx(withoutArrows, scene, geometryFor(scene, 857, 672), false);

    // The axes are off, so the arrow head of the single point is the one polygon that can appear.
    EXPECT_EQ(withArrows.only(Op::Polygon).size(), 1U);
    EXPECT_EQ(withoutArrows.only(Op::Polygon).size(), 0U);
    EXPECT_EQ(withArrows.only(Op::Ellipse).size(), withoutArrows.only(Op::Ellipse).size());
}

TEST(DarstellungxTest, NonsenseSizesDrawWithoutOverflow) {
    RecordingCanvas canvas;
    Scene scene = sceneFor(857, 672);
    scene.ShowGrid = scene.ShowMmPaper = scene.ShowAxes = true;
    // Taking a margin from the smallest int would overflow, so sizes below zero have to be raised
    // to 0 before such a step.
    Darstellungx(canvas, scene,
                 frameGeometry(scene, {-5, std::numeric_limits<int>::min()}, {-5, -9}), true);
    // The far corner is the size plus 1, as 857 gave 858 above; 1,1 therefore means that both
    // sizes counted as 0.
    EXPECT_EQ(describe(canvas.calls()[0]), "rect -1,-1 1,1");
    EXPECT_GT(canvas.calls().size(), 1U) << "the aids still draw their first lines and ticks";
}

}  // namespace
}  // namespace vs
