// The raster canvas at ratio 1: the pixel rules of every primitive, the byte order of both
// pixel layouts and the hand-over of glyphs to the front end's painter.
#include "core/raster/rastercanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/primitives.h"
#include "testbitmap.h"

namespace vs {
namespace {

using test::Extent;
using test::extentOfAllBut;
using test::FakeGlyphPainter;
using test::TestBitmap;

constexpr Colour Paper = 0x336699;  // a background no pen or brush of these tests uses
constexpr Colour Ink = 0x0000FF;    // red

class RasterCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.setGlyphPainter(&glyphs);
        canvas.begin(bitmap.buffer());
        canvas.setPenColour(Ink);
    }

    TestBitmap bitmap{200, 150, 1.0, Paper};
    FakeGlyphPainter glyphs;
    RasterCanvas canvas;
};

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
};

class LinePixelsTest : public RasterCanvasTest, public ::testing::WithParamInterface<LineCase> {};

// One pixel per step along the longer axis: the start point is drawn, the end point is not,
// and across the line it never passes the end's row or column.
TEST_P(LinePixelsTest, CoversTheStartButNotTheEnd) {
    const LineCase& c = GetParam();
    canvas.line(c.x1, c.y1, c.x2, c.y2);
    canvas.end();
    EXPECT_TRUE(bitmap.is(c.x1, c.y1, Ink));
    EXPECT_TRUE(bitmap.is(c.x2, c.y2, Paper));
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(bitmap.countOf(Ink), steps);
    const Extent e = extentOfAllBut(bitmap, Paper);
    const bool xMajor = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
    EXPECT_EQ(xMajor ? e.right - e.left : e.bottom - e.top, steps - 1);
    EXPECT_LE(xMajor ? e.bottom - e.top : e.right - e.left,
              std::abs(xMajor ? c.y2 - c.y1 : c.x2 - c.x1));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LinePixelsTest,
    ::testing::Values(LineCase{"Right", 10, 20, 110, 20}, LineCase{"Left", 110, 21, 10, 21},
                      LineCase{"Down", 30, 5, 30, 145}, LineCase{"Up", 31, 145, 31, 5},
                      LineCase{"Diagonal", 10, 10, 60, 60},
                      LineCase{"DiagonalBack", 60, 60, 10, 10},
                      LineCase{"Shallow", 5, 100, 190, 80}, LineCase{"Steep", 100, 140, 120, 2},
                      LineCase{"SteepBack", 120, 2, 100, 140},
                      LineCase{"OnePixel", 50, 50, 51, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The midpoint rule: a half step is rounded away from the start, so a line and the same line
// drawn backwards may differ, each keeping its own start.
TEST_F(RasterCanvasTest, ASlantedLineRoundsHalfStepsAwayFromItsStart) {
    canvas.line(0, 0, 4, 2);
    canvas.end();
    EXPECT_EQ(bitmap.row(0, Ink).substr(0, 5), "#....");
    EXPECT_EQ(bitmap.row(1, Ink).substr(0, 5), ".##..");
    EXPECT_EQ(bitmap.row(2, Ink).substr(0, 5), "...#.");
}

TEST_F(RasterCanvasTest, ZeroLengthLineDrawsNothing) {
    canvas.line(40, 40, 40, 40);
    canvas.setPenStyle(PenStyle::Dot);
    canvas.line(40, 41, 40, 41);
    canvas.end();
    EXPECT_EQ(bitmap.countOf(Ink), 0);
}

TEST_F(RasterCanvasTest, DottedLinesRunThreeOnThreeOffFromTheirStart) {
    canvas.setPenStyle(PenStyle::Dot);
    canvas.line(10, 5, 30, 5);
    canvas.line(30, 7, 10, 7);
    canvas.line(3, 10, 3, 30);
    canvas.line(-4, 12, 20, 12);  // the pattern counts from the start, also off the bitmap
    canvas.line(40, 40, 61, 47);  // slanted: counted along the longer axis
    canvas.end();
    std::string right, left, down, slanted;
    for (int i = 0; i <= 21; ++i) {
        right += bitmap.is(10 + i, 5, Ink) ? '#' : '.';
        left += bitmap.is(30 - i, 7, Ink) ? '#' : '.';
        down += bitmap.is(3, 10 + i, Ink) ? '#' : '.';
        bool any = false;
        for (int y = 40; y <= 47; ++y) {
            any = any || bitmap.is(40 + i, y, Ink);
        }
        slanted += any ? '#' : '.';
    }
    EXPECT_EQ(right, "###...###...###...##..") << "the end point (30, 5) is left out";
    EXPECT_EQ(left, "###...###...###...##..");
    EXPECT_EQ(down, "###...###...###...##..");
    EXPECT_EQ(slanted, "###...###...###...###.");
    EXPECT_EQ(bitmap.row(12, Ink).substr(0, 12), "..###...###.");
    EXPECT_TRUE(bitmap.is(13, 5, Paper)) << "gaps are transparent";
}

TEST_F(RasterCanvasTest, RectangleCoversItsBoxLessTheLastRowAndColumn) {
    canvas.setBrushColour(clWhite);
    canvas.rectangle(10, 20, 16, 27);
    canvas.setBrushClear();
    canvas.rectangle(46, 27, 40, 20);  // corners in either order
    canvas.end();
    EXPECT_EQ(extentOfAllBut(bitmap, Paper), (Extent{10, 20, 45, 26}));
    for (int x : {10, 40}) {
        EXPECT_TRUE(bitmap.is(x, 20, Ink));
        EXPECT_TRUE(bitmap.is(x + 5, 26, Ink));
        EXPECT_TRUE(bitmap.is(x + 6, 26, Paper));
        EXPECT_TRUE(bitmap.is(x + 5, 27, Paper));
    }
    EXPECT_TRUE(bitmap.is(42, 23, Paper)) << "a clear brush leaves the inside";
    EXPECT_EQ(bitmap.countOf(clWhite), 4 * 5);
}

TEST_F(RasterCanvasTest, DottedOrWidePensOutlineARectangleThroughItsCorners) {
    canvas.setBrushClear();
    canvas.setPenStyle(PenStyle::Dot);
    canvas.rectangle(10, 10, 30, 20);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(3);
    canvas.rectangle(50, 50, 80, 70);
    canvas.end();
    EXPECT_EQ(bitmap.row(10, Ink).substr(10, 20), "###...###...###...##");
    EXPECT_TRUE(bitmap.is(49, 60, Ink)) << "a 3-pixel pen reaches one pixel out";
    EXPECT_TRUE(bitmap.is(51, 60, Ink)) << "and one pixel in";
    EXPECT_TRUE(bitmap.is(52, 60, Paper));
    EXPECT_TRUE(bitmap.is(80, 60, Ink));
    EXPECT_TRUE(bitmap.is(81, 60, Paper));
}

TEST_F(RasterCanvasTest, AWidePenThickensALineAcrossItsLength) {
    canvas.setPenWidth(4);
    canvas.line(20, 50, 120, 50);
    canvas.line(150, 10, 150, 40);
    canvas.line(20, 100, 120, 130);
    canvas.end();
    EXPECT_EQ(extentOfAllBut(bitmap, Paper).top, 10);
    for (int y = 47; y <= 52; ++y) {
        EXPECT_EQ(bitmap.is(60, y, Ink), y >= 49 && y <= 52) << "row " << y;
    }
    for (int x = 146; x <= 153; ++x) {
        EXPECT_EQ(bitmap.is(x, 25, Ink), x >= 149 && x <= 152) << "column " << x;
    }
    for (int x = 20; x < 120; ++x) {
        int count = 0;
        for (int y = 90; y < 140; ++y) {
            count += bitmap.is(x, y, Ink) ? 1 : 0;
        }
        EXPECT_EQ(count, 4) << "column " << x;
    }
    EXPECT_TRUE(bitmap.is(120, 50, Paper)) << "the end point is still left out";
}

TEST_F(RasterCanvasTest, ArrowHeadIsFilledInThePenColour) {
    canvas.setBrushColour(clWhite);
    DrawArrow(canvas, 0, 50, 100, 50);  // head (86, 46), (100, 50), (86, 54)
    canvas.end();
    EXPECT_EQ(extentOfAllBut(bitmap, Paper), (Extent{0, 46, 100, 54}));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {0, 50}, {99, 50}, {100, 50}, {86, 46}, {86, 54}, {90, 49}, {90, 51}, {95, 50}}) {
        EXPECT_TRUE(bitmap.is(x, y, Ink)) << x << ',' << y;
    }
    EXPECT_EQ(bitmap.countOf(clWhite), 0) << "the head does not use the brush set before";
}

// Even-odd: where a polygon's edges cross, the part covered twice is outside.
TEST_F(RasterCanvasTest, PolygonInsideFollowsTheEvenOddRule) {
    canvas.setPenColour(clBlack);
    canvas.setBrushColour(clGreen);
    const std::array<PixelPoint, 5> star{
        PixelPoint{100, 10}, {130, 100}, {50, 45}, {150, 45}, {70, 100}};
    canvas.polygon(star);
    canvas.end();
    EXPECT_TRUE(bitmap.is(100, 40, clGreen)) << "a point of the star";
    EXPECT_TRUE(bitmap.is(100, 60, Paper)) << "the middle, inside twice";
    EXPECT_TRUE(bitmap.is(100, 10, clBlack)) << "the outline";
}

TEST_F(RasterCanvasTest, PixelWordsOfBothLayouts) {
    EXPECT_EQ(pixelWord(0x0000FF, PixelLayout::Argb32), 0xFFFF0000U);
    EXPECT_EQ(pixelWord(0xFFFFC0, PixelLayout::Argb32), 0xFFC0FFFFU);
    TestBitmap bytes(4, 1, 1.0, clWhite, PixelLayout::Rgba8888);
    RasterCanvas rgba;
    rgba.begin(bytes.buffer());
    const std::array<Colour, 3> colours{0x0000FF, 0x00FF00, 0xFF0000};
    for (int i = 0; i < 3; ++i) {
        rgba.setPenColour(colours[static_cast<std::size_t>(i)]);
        rgba.line(i, 0, i + 1, 0);
    }
    rgba.end();
    std::array<unsigned char, 12> memory{};
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t word = bytes.at(i, 0);
        std::memcpy(&memory[static_cast<std::size_t>(4 * i)], &word, 4);
    }
    const std::array<unsigned char, 12> expected{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    EXPECT_EQ(memory, expected) << "R, G, B, A in memory, as ImageData holds them";
}

// A text of blanks has no glyph pixels: what shows is exactly the text box.
TEST_F(RasterCanvasTest, OpaqueTextStandsOnABoxOfTheBrushColour) {
    canvas.setBrushColour(clWhite);
    canvas.textOut(50, 60, "abc");
    canvas.end();
    EXPECT_EQ(extentOfAllBut(bitmap, Paper), (Extent{50, 60, 70, 75}));
    EXPECT_EQ(bitmap.countOf(clWhite), 21 * 16);
    ASSERT_EQ(glyphs.calls.size(), 1U);
    EXPECT_EQ(glyphs.calls[0].x, 50);
    EXPECT_EQ(glyphs.calls[0].y, 60);
    EXPECT_EQ(glyphs.calls[0].text, "abc");
}

TEST_F(RasterCanvasTest, TransparentTextLeavesTheLinesUnderIt) {
    canvas.setPenColour(clSilver);
    canvas.line(0, 66, 200, 66);
    canvas.setBrushClear();
    canvas.textOut(50, 60, "abc");
    canvas.setBrushColour(clWhite);
    canvas.textOut(120, 60, "abc");
    canvas.end();
    EXPECT_TRUE(bitmap.is(52, 66, clSilver));
    EXPECT_TRUE(bitmap.is(122, 66, clWhite));
    EXPECT_TRUE(bitmap.is(119, 66, clSilver));
    EXPECT_EQ(glyphs.calls.size(), 2U);
}

// Glyphs lie over what was drawn before them, and under what comes after.
TEST_F(RasterCanvasTest, GlyphsAreDrawnInTheirTurn) {
    bool lineWasThere = false;
    glyphs.onDraw = [&] { lineWasThere = bitmap.is(55, 62, clBlue); };
    canvas.setPenColour(clBlue);
    canvas.line(0, 62, 200, 62);
    canvas.setBrushClear();
    canvas.setFont(FontSpec{.colour = clGreen});
    canvas.textOut(50, 60, "xy");
    canvas.end();
    EXPECT_TRUE(lineWasThere) << "the lines waiting for their band were written first";
    ASSERT_EQ(glyphs.calls.size(), 1U);
    EXPECT_EQ(glyphs.calls[0].colour, clGreen);
}

TEST_F(RasterCanvasTest, TextsOutsideTheBitmapOrEmptyDrawNoGlyphs) {
    canvas.setBrushColour(clWhite);
    canvas.textOut(-100, 10, "abc");
    canvas.textOut(10, 150, "abc");
    canvas.textOut(10, 10, "");
    canvas.end();
    EXPECT_TRUE(glyphs.calls.empty());
    EXPECT_EQ(bitmap.countOf(clWhite), 0) << "an empty text has an empty box";
}

TEST(RasterCanvasFrameTest, DrawingOutsideAFrameOrOnAnEmptyBufferDoesNothing) {
    TestBitmap bitmap(10, 10, 1.0, clWhite);
    FakeGlyphPainter glyphs;
    RasterCanvas canvas;
    canvas.setGlyphPainter(&glyphs);
    canvas.setBrushColour(clRed);
    canvas.rectangle(0, 0, 10, 10);
    canvas.textOut(0, 0, "A");
    canvas.begin(bitmap.buffer());
    canvas.end();
    canvas.line(0, 0, 10, 10);
    canvas.begin(PixelBuffer{});
    canvas.ellipse(0, 0, 10, 10);
    canvas.polygon(std::array<PixelPoint, 3>{PixelPoint{0, 0}, {9, 0}, {0, 9}});
    canvas.textOut(0, 0, "A");
    canvas.end();
    EXPECT_EQ(bitmap.countOf(clWhite), 100);
    EXPECT_TRUE(glyphs.calls.empty());
}

}  // namespace
}  // namespace vs
