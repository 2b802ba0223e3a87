// The raster canvas on high-density screens, whole and fractional ratios: every logical pixel
// is a block of whole device pixels, so frames stay crisp: no colour appears that was not
// drawn, and lines keep a whole number of device pixels across.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/raster/rastercanvas.h"
#include "core/scene/framecomposer.h"
#include "core/scene/grids.h"
#include "core/scene/primitives.h"
#include "testbitmap.h"

namespace vs {
namespace {

using test::FakeGlyphPainter;
using test::TestBitmap;

constexpr std::array<double, 6> Ratios{1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

std::string ratioName(const ::testing::TestParamInfo<double>& row) {
    std::string name = std::to_string(row.param);
    name.erase(name.find_last_not_of('0') + 1);
    std::replace(name.begin(), name.end(), '.', '_');
    return "Ratio" + name;
}

template <typename Draw>
TestBitmap drawn(int width, int height, double ratio, Draw draw) {
    TestBitmap bitmap(width, height, ratio, clWhite);
    FakeGlyphPainter glyphs;
    RasterCanvas canvas;
    canvas.setGlyphPainter(&glyphs);
    canvas.begin(bitmap.buffer());
    draw(canvas);
    canvas.end();
    return bitmap;
}

// A whole lesson frame: millimetre paper, grid, axes, eight points, their images and arrows.
void lessonFrame(Canvas& canvas) {
    Scene scene;
    resetGeometry(scene, 300, 240);
    scene.ShowGrid = true;
    scene.ShowMmPaper = true;
    scene.ShowAxes = true;
    const std::array<PixelPoint, 5> figure{
        PixelPoint{40, 100}, {90, 60}, {130, 95}, {101, 141}, {55, 170}};
    for (std::size_t k = 0; k < figure.size(); ++k) {
        scene.Points[k + 1] = figure[k];
    }
    scene.PointCount = static_cast<std::int32_t>(figure.size());
    scene.HShift = 77;
    scene.VShift = -31;
    Darstellungx(canvas, scene, frameGeometry(scene, {300, 240}, {300, 240}), true);
}

// Boxes, lines along rows and columns (solid, dotted, wide), markers and text boxes.
void blockShapes(Canvas& canvas) {
    Frame frame{{120, 90, 120, 90, 45, 0}, canvas, false};
    DrawGrid(frame);
    DrawMmPaper(frame);
    canvas.setPenColour(clRed);
    DrawLine(canvas, 100, 70, 3, 70);
    DrawLine(canvas, 7, 85, 7, 2);
    canvas.setPenStyle(PenStyle::Dot);
    DrawLine(canvas, 110, 5, 20, 5);
    DrawLine(canvas, 115, 88, 115, 1);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(3);
    DrawLine(canvas, 20, 20, 20, 60);
    canvas.setPenWidth(1);
    canvas.setBrushColour(clGreen);
    canvas.rectangle(30, 30, 61, 52);
    DrawMarker(canvas, 80, 30);
    canvas.setBrushClear();
    DrawMarker(canvas, 95, 45);
    canvas.ellipse(40, 60, 71, 75);
    canvas.setBrushColour(clBlue);
    canvas.textOut(70, 40, "ab");
}

class DeviceRatioTest : public ::testing::TestWithParam<double> {};

TEST_P(DeviceRatioTest, BoxesLinesAlongTheAxesAndEllipsesAreTheRatioOnePictureInBlocks) {
    const double ratio = GetParam();
    const TestBitmap one = drawn(120, 90, 1.0, blockShapes);
    const TestBitmap scaled = drawn(120, 90, ratio, blockShapes);
    const DeviceGrid grid(ratio);
    int differing = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const auto lx = static_cast<int>(grid.logicalOf(x));
            const auto ly = static_cast<int>(grid.logicalOf(y));
            differing += scaled.at(x, y) != one.at(lx, ly) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(scaled.damagedGuards(), 0);
}

TEST_P(DeviceRatioTest, AWholeFrameShowsNoColourThatWasNotDrawn) {
    const TestBitmap one = drawn(300, 240, 1.0, lessonFrame);
    const TestBitmap scaled = drawn(300, 240, GetParam(), lessonFrame);
    const auto drawnColours = one.colours();
    for (const std::uint32_t colour : scaled.colours()) {
        EXPECT_TRUE(drawnColours.contains(colour)) << std::hex << colour;
    }
    EXPECT_GE(scaled.colours().size(), 6U) << "paper, grid, axes, figure and image all show";
    EXPECT_EQ(scaled.damagedGuards(), 0);
}

// Across a horizontal line each device column holds its logical row's device rows; across
// a slanted line each column holds one pen width of device pixels: round(ratio).
TEST_P(DeviceRatioTest, AOnePixelLineIsAWholeNumberOfDevicePixelsAcross) {
    const double ratio = GetParam();
    const DeviceGrid grid(ratio);
    const TestBitmap bitmap = drawn(100, 60, ratio, [](Canvas& c) {
        c.setPenColour(clBlack);
        c.line(5, 7, 95, 7);
        c.line(5, 20, 95, 47);
    });
    const auto across = [&](int x, int top, int bottom) {
        int count = 0;
        int first = -1;
        int last = -1;
        for (int y = static_cast<int>(grid.edge(top)); y < grid.edge(bottom); ++y) {
            if (bitmap.is(x, y, clBlack)) {
                ++count;
                first = first < 0 ? y : first;
                last = y;
            }
        }
        if (count > 0) {
            EXPECT_EQ(last - first + 1, count) << "a run without gaps in device column " << x;
        }
        return count;
    };
    const auto rowHeight = static_cast<int>(grid.edge(8) - grid.edge(7));
    const auto penWidth = static_cast<int>(std::floor(ratio + 0.5));
    for (int x = static_cast<int>(grid.edge(5)); x < grid.edge(95); ++x) {
        EXPECT_EQ(across(x, 0, 15), rowHeight) << "device column " << x;
        EXPECT_EQ(across(x, 15, 60), penWidth) << "device column " << x;
    }
    EXPECT_EQ(across(static_cast<int>(grid.edge(95)), 15, 60), 0) << "the end pixel is left out";
    if (ratio == 1.5) {
        EXPECT_TRUE(rowHeight == 1 || rowHeight == 2);
        EXPECT_EQ(penWidth, 2);
    }
    if (ratio == 2.0) {
        EXPECT_EQ(rowHeight, 2);
        EXPECT_EQ(penWidth, 2);
    }
}

// A slanted line at device resolution starts on its start pixel's block, leaves its end
// pixel's block empty, and never strays farther from the blocks of the ratio-1 line than half
// a logical pixel, in whole device pixels (one up to ratio 2).
TEST_P(DeviceRatioTest, ASlantedLineFollowsTheBlocksOfItsRatioOneLine) {
    const double ratio = GetParam();
    const DeviceGrid grid(ratio);
    const int reach = std::max(1, static_cast<int>(std::ceil(ratio / 2.0)));
    for (const std::array<int, 4>& ends : std::array<std::array<int, 4>, 4>{
             {{10, 10, 50, 27}, {50, 27, 10, 10}, {12, 50, 30, 3}, {30, 3, 12, 50}}}) {
        const int x1 = ends[0], y1 = ends[1], x2 = ends[2], y2 = ends[3];
        const auto draw = [&](Canvas& c) {
            c.setPenColour(clBlack);
            c.line(x1, y1, x2, y2);
        };
        const TestBitmap one = drawn(60, 60, 1.0, draw);
        const TestBitmap scaled = drawn(60, 60, ratio, draw);
        const auto near = [&](int x, int y) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const auto lx = static_cast<int>(grid.logicalOf(std::max(x + dx, 0)));
                    const auto ly = static_cast<int>(grid.logicalOf(std::max(y + dy, 0)));
                    if (lx < 60 && ly < 60 && one.is(lx, ly, clBlack)) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (int y = 0; y < scaled.height(); ++y) {
            for (int x = 0; x < scaled.width(); ++x) {
                if (scaled.is(x, y, clBlack)) {
                    EXPECT_TRUE(near(x, y)) << "stray pixel " << x << ',' << y;
                }
            }
        }
        EXPECT_TRUE(
            scaled.is(static_cast<int>(grid.edge(x1)), static_cast<int>(grid.edge(y1)), clBlack) ||
            scaled.is(static_cast<int>(grid.edge(x1 + 1) - 1), static_cast<int>(grid.edge(y1)),
                      clBlack) ||
            scaled.is(static_cast<int>(grid.edge(x1)), static_cast<int>(grid.edge(y1 + 1) - 1),
                      clBlack));
        for (auto y = grid.edge(y2); y < grid.edge(y2 + 1); ++y) {
            for (auto x = grid.edge(x2); x < grid.edge(x2 + 1); ++x) {
                EXPECT_FALSE(scaled.is(static_cast<int>(x), static_cast<int>(y), clBlack))
                    << "end pixel's device pixel " << x << ',' << y;
            }
        }
    }
}

// An arrow head is filled at device resolution: every device pixel well inside the triangle
// is set, and the tip reaches the end point's last device column, no farther.
TEST_P(DeviceRatioTest, ArrowHeadsAreSolidUpToTheTip) {
    const double ratio = GetParam();
    const DeviceGrid grid(ratio);
    const TestBitmap bitmap = drawn(120, 40, ratio, [](Canvas& c) {
        c.setPenColour(clBlue);
        DrawArrow(c, 0, 20, 100, 20);  // head (86, 16), (100, 20), (86, 24)
    });
    const double r = grid.ratio();
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // The centre in logical units, measured to the head's corners' pixel corners.
            const double cx = (x + 0.5) / r;
            const double cy = (y + 0.5) / r;
            const double along = 100.0 - cx;         // from the tip back to the base
            const double half = along * 4.0 / 14.0;  // the head's half width there
            const bool wellInside = along > 1.0 && along < 13.0 && std::abs(cy - 20.0) < half - 1.0;
            if (wellInside) {
                EXPECT_TRUE(bitmap.is(x, y, clBlue)) << "hole at " << x << ',' << y;
            }
            if (cx > 101.0 + 1.0 / r) {
                EXPECT_FALSE(bitmap.is(x, y, clBlue)) << "beyond the tip at " << x << ',' << y;
            }
        }
    }
    EXPECT_EQ(test::extentOfAllBut(bitmap, clWhite).right, grid.edge(101) - 1)
        << "the tip reaches the last device column of the end point";
}

INSTANTIATE_TEST_SUITE_P(Ratios, DeviceRatioTest, ::testing::ValuesIn(Ratios), ratioName);

// At ratio 2 the picture is what it has always been: DrawMarker(100, 100) covers the logical
// columns and rows 96 to 104, device 192 to 209, and the outline is two device pixels thick.
TEST(DeviceRatioTwoTest, MarkerCoversItsLogicalBoxInDevicePixels) {
    const TestBitmap bitmap = drawn(140, 140, 2.0, [](Canvas& c) {
        c.setPenColour(clBlack);
        c.setBrushColour(clRed);
        DrawMarker(c, 100, 100);
    });
    EXPECT_EQ(test::extentOfAllBut(bitmap, clWhite), (test::Extent{192, 192, 209, 209}));
    EXPECT_TRUE(bitmap.is(201, 201, clRed));
    EXPECT_TRUE(bitmap.is(192, 200, clBlack));
    EXPECT_TRUE(bitmap.is(193, 200, clBlack));
    EXPECT_TRUE(bitmap.is(194, 200, clRed));
}

// A text's glyphs are placed at the device pixel where its box begins, for the ratio's font.
TEST(DeviceRatioTextTest, GlyphsStartAtTheDeviceEdgeOfTheTextBox) {
    TestBitmap bitmap(100, 50, 1.5, clWhite);
    FakeGlyphPainter glyphs;
    RasterCanvas canvas;
    canvas.setGlyphPainter(&glyphs);
    canvas.begin(bitmap.buffer());
    canvas.setBrushColour(clSilver);
    canvas.textOut(11, 7, "abc");  // a box of 21 x 16 logical pixels
    canvas.end();
    ASSERT_EQ(glyphs.calls.size(), 1U);
    EXPECT_EQ(glyphs.calls[0].x, 17);  // edge(11) = round(16.5)
    EXPECT_EQ(glyphs.calls[0].y, 11);  // edge(7) = round(10.5)
    EXPECT_DOUBLE_EQ(glyphs.calls[0].ratio, 1.5);
    EXPECT_EQ(test::extentOfAllBut(bitmap, clWhite), (test::Extent{17, 11, 47, 34}));
}

}  // namespace
}  // namespace vs
