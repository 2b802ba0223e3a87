/*
 * Checks the drawn translation figure, that is the points, their shifted images, the outlines and
 * the arrows between them, from the calls left on a recording canvas. The fixture places points,
 * draws one frame and then turns recorded lines back into pairs of point slots, so outlines can be
 * compared as lists of edges. Drawing order is part of the contract, since later calls cover
 * earlier ones: arrows, image outline, point outline, image markers with labels, then point
 * markers with labels.
 */
#include "core/scene/translationfigure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::describe;
using test::describeAll;
using test::Op;
using test::RecordingCanvas;
using ::testing::ElementsAre;

class FigureTest : public ::testing::Test {
protected:
    // Points on a zig-zag so that no two edges coincide; slot k at (100 + 40k, 200 or 230).
    void placePoints(int count) {
        // The loop fills all the slots whatever the count is, so a figure that ignored PointCount
        // would draw visible extra points.
        scene.PointCount = count;
        for (int k = 1; k <= MaxPoints; ++k) {
            scene.Points[static_cast<std::size_t>(k)] =
                PixelPoint{100 + 40 * k, 200 + 30 * (k % 2)};
        }
    }

    // Starts from an empty canvas, so the calls belong to this frame alone. The result is a copy
    // and outlives the next draw, which the comparison with and without arrows needs. The images
    // are worked out separately from the drawing, in scene coordinates without the x shift of 50.
    std::vector<Call> draw(bool arrows = true) {
        canvas.clear();
        const FrameGeometry geometry{857, 672, 857, 672, 336, 50};
        DrawTranslationFigure(Frame{geometry, canvas, arrows}, scene);
        images = imagesOf(scene);
        return canvas.calls();
    }

    // Edges as slot pairs, recovered from the lines drawn in the given pen colour.
    std::vector<std::pair<int, int>> edgesIn(Colour colour, int dx, int dy) const {
        // dx and dy say how far right and down the wanted polygon lies from the points: 0, 0 for
        // the original, HShift and -VShift for the image. Zero-length lines and arrow shafts are
        // left out, as they are no edges.
        std::vector<std::pair<int, int>> result;
        for (const Call& call : canvas.only(Op::Line)) {
            if (call.pen.colour == colour && call.points[0] != call.points[1] && !isArrow(call)) {
                result.emplace_back(slotAt(call.points[0], dx, dy), slotAt(call.points[1], dx, dy));
            }
        }
        return result;
    }

    // A line counts as a shaft if the same line is followed directly by a polygon, its head. Lines
    // are matched by their text and not by position in the list, so a test's shift must not make
    // an edge coincide with a shaft.
    bool isArrow(const Call& line) const {
        const auto& calls = canvas.calls();
        for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
            if (describe(calls[i]) == describe(line) && calls[i + 1].op == Op::Polygon) {
                return true;
            }
        }
        return false;
    }

    // Undoes the frame's x shift, so the 50 here must match the last value of the geometry in
    // draw(). A point that fits no slot gives -1, which then appears in the edge list and fails
    // the comparison.
    int slotAt(PixelPoint p, int dx, int dy) const {
        for (int k = 1; k <= MaxPoints; ++k) {
            const PixelPoint q = scene.Points[static_cast<std::size_t>(k)];
            if (q.x + 50 + dx == p.x && q.y + dy == p.y) {
                return k;
            }
        }
        return -1;
    }

    Scene scene;
    RecordingCanvas canvas;
    ImagePoints images{};
};

// Two points are the smallest figure with an edge, and the outline is not closed back to A. Calls
// 0 to 3 are the two arrows, 4 and 5 the outlines, 6 to 9 the images and 10 to 13 the points. A
// positive VShift moves up, so y gets smaller: 230 - 50 = 180.
TEST_F(FigureTest, TwoPointsInTheirFullOrder) {
    placePoints(2);
    scene.HShift = 100;
    scene.VShift = 50;
    draw();
    // Point A (140, 230) and B (180, 200), XShift 50; images 100 right and 50 up.
    EXPECT_THAT(
        describeAll(canvas.calls()),
        ElementsAre("line 190,230 290,180", "poly 276,183 290,180 280,189", "line 230,200 330,150",
                    "poly 316,153 330,150 320,159", "line 290,180 330,150", "line 190,230 230,200",
                    "ellipse 286,176 295,185", "text 294,184 A'", "ellipse 326,146 335,155",
                    "text 334,154 B'", "ellipse 186,226 195,235", "text 194,234 A",
                    "ellipse 226,196 235,205", "text 234,204 B"));
    const auto& calls = canvas.calls();
    EXPECT_EQ(calls[4].pen.colour, clBlue);
    EXPECT_EQ(calls[5].pen.colour, clBlack);
    for (std::size_t marker : {6U, 8U}) {
        EXPECT_EQ(calls[marker].brush.colour, clGreen);
        EXPECT_EQ(calls[marker].pen.colour, clBlack);
    }
    for (std::size_t marker : {10U, 12U}) {
        EXPECT_EQ(calls[marker].brush.colour, clRed);
        EXPECT_EQ(calls[marker].pen.colour, clBlack);
    }
    // The solid white brush must be in force again for each label, although a marker in green or
    // red was drawn just before it.
    for (const Call& label : canvas.only(Op::Text)) {
        EXPECT_EQ(label.brush.style, BrushStyle::Solid) << label.text;
        EXPECT_EQ(label.brush.colour, clWhite) << label.text;
    }
    // A's image is 140 + 100 = 240 here but is drawn at 290, because the x shift is added only
    // while drawing.
    EXPECT_EQ(images[1], (PixelPoint{240, 180}));
    EXPECT_EQ(images[2], (PixelPoint{280, 150}));
}

// The expected edges as slot pairs in drawing order. The closing edge back to slot 1 appears from
// three points on.
struct EdgeCase {
    const char* name;
    int count;
    std::vector<std::pair<int, int>> edges;
};

class FigureEdgesTest : public FigureTest, public ::testing::WithParamInterface<EdgeCase> {};

// The VShift of -300 moves the images down to y 500 and 530, well apart from the originals, so no
// slot can be mistaken for another polygon's.
TEST_P(FigureEdgesTest, BothPolygonsHaveTheSameEdgesInOrder) {
    const EdgeCase& c = GetParam();
    placePoints(c.count);
    scene.HShift = 7;
    scene.VShift = -300;
    draw();
    EXPECT_EQ(edgesIn(clBlue, 7, 300), c.edges);
    EXPECT_EQ(edgesIn(clBlack, 0, 0), c.edges);
    EXPECT_EQ(canvas.only(Op::Polygon).size(), static_cast<std::size_t>(c.count)) << "arrows";
    EXPECT_EQ(canvas.only(Op::Ellipse).size(), static_cast<std::size_t>(2 * c.count));
    EXPECT_EQ(canvas.only(Op::Text).size(), static_cast<std::size_t>(2 * c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FigureEdgesTest,
    ::testing::Values(
        EdgeCase{"None", 0, {}}, EdgeCase{"One", 1, {}}, EdgeCase{"Two", 2, {{1, 2}}},
        EdgeCase{"Triangle", 3, {{1, 2}, {2, 3}, {3, 1}}},
        EdgeCase{"Hexagon", 6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}},
        EdgeCase{"Heptagon", 7, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}}},
        EdgeCase{"Octagon", 8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FigureTest, LabelsNamePointsAndImagesInAscendingOrder) {
    placePoints(8);
    draw();
    std::vector<std::string> labels;
    for (const Call& call : canvas.only(Op::Text)) {
        labels.push_back(call.text);
    }
    EXPECT_THAT(labels, ElementsAre("A'", "B'", "C'", "D'", "E'", "F'", "G'", "H'", "A", "B", "C",
                                    "D", "E", "F", "G", "H"));
    // Valid labels run from 1 to 8; slot 0 is the origin handle and has no name.
    EXPECT_EQ(pointLabel(0), "");
    EXPECT_EQ(imageLabel(9), "");
}

TEST_F(FigureTest, ArrowsOffLeavesEverythingElse) {
    placePoints(4);
    scene.HShift = 30;
    const std::vector<Call> with = draw(true);
    const std::vector<Call> without = draw(false);
    EXPECT_TRUE(canvas.only(Op::Polygon).empty());
    // Each of the four arrows costs two calls, shaft and head. They come first, so dropping the
    // first eight calls must leave exactly the frame drawn without arrows.
    ASSERT_EQ(with.size(), without.size() + 2 * 4);
    std::vector<std::string> withoutArrows = describeAll(with);
    withoutArrows.erase(withoutArrows.begin(), withoutArrows.begin() + 8);
    EXPECT_EQ(withoutArrows, describeAll(without));
}

// Without a shift each shaft has equal ends, so it is a single line call and three points give
// three calls before the outlines. Images and points then share their places, and the red marker
// drawn last is the one seen.
TEST_F(FigureTest, ZeroTranslationArrowsHaveNoHeadAndPointMarksComeLast) {
    placePoints(3);
    draw();
    std::vector<std::string> calls = describeAll(canvas.calls());
    calls.resize(3);
    EXPECT_THAT(
        calls, ElementsAre("line 190,230 190,230", "line 230,200 230,200", "line 270,230 270,230"));
    EXPECT_TRUE(canvas.only(Op::Polygon).empty());
    const auto markers = canvas.only(Op::Ellipse);
    ASSERT_EQ(markers.size(), 6U);
    EXPECT_EQ(markers[0].points, markers[3].points) << "A' lies under A";
    EXPECT_EQ(markers[3].brush.colour, clRed);
}

// A count of 60 must be cut to 8, which gives 8 image and 8 point markers. Max + 400 clamps to Max
// in x; in y, 0 minus the smallest integer is one more than Max and clamps as well.
TEST_F(FigureTest, GarbageCountAndHugeShiftsStayInRange) {
    placePoints(0);
    scene.PointCount = 60;
    scene.Points[1] = PixelPoint{std::numeric_limits<std::int32_t>::max(), 0};
    scene.HShift = 400;
    scene.VShift = std::numeric_limits<std::int32_t>::min();
    draw();
    EXPECT_EQ(canvas.only(Op::Ellipse).size(), 16U) << "at most eight points";
    EXPECT_EQ(images[1].x, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(images[1].y, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace vs
