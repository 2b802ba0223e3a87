// The raster canvas at ratio 1: the pixel rules every canvas keeps, then what is the raster
// canvas's own: its rounding of slanted lines, wide and dotted pens, polygons, the byte order
// of both pixel layouts and the hand-over of glyphs to the front end's painter.
#include "core/raster/rastercanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/primitives.h"
#include "support/canvascontract.h"
#include "testbitmap.h"

namespace vs {
namespace {

using test::Extent;
using test::extentOfAllBut;
using test::FakeGlyphPainter;
using test::TestBitmap;

constexpr Colour Paper = 0x336699;  // a background no pen or brush of these tests uses
constexpr Colour Ink = 0x0000FF;    // red

// The raster canvas on a bitmap with guard words, texts measured by the fake glyph painter.
struct RasterTarget {
    static constexpr bool ExactSlants = true;

    void start(int width, int height, Colour background) {
        bitmap.emplace(width, height, 1.0, background);
        raster.setGlyphPainter(&glyphs);
        raster.begin(bitmap->buffer());
    }
    Canvas& canvas() { return raster; }
    void finish() {
        raster.end();
        EXPECT_EQ(bitmap->damagedGuards(), 0);
    }
    std::optional<Colour> at(int x, int y) const {
        const std::uint32_t word = bitmap->at(x, y);
        return ((word & 0xFFU) << 16U) | (word & 0xFF00U) | ((word >> 16U) & 0xFFU);
    }

    std::optional<TestBitmap> bitmap;
    FakeGlyphPainter glyphs;
    RasterCanvas raster;
};

}  // namespace
}  // namespace vs

namespace vs::test {
INSTANTIATE_TYPED_TEST_SUITE_P(Raster, CanvasContract, RasterTarget);
}  // namespace vs::test

namespace vs {
namespace {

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

// The midpoint rule: a half step is rounded away from the start, so a line and the same line
// drawn backwards may differ, each keeping its own start.
TEST_F(RasterCanvasTest, ASlantedLineRoundsHalfStepsAwayFromItsStart) {
    canvas.line(0, 0, 4, 2);
    canvas.end();
    EXPECT_EQ(bitmap.row(0, Ink).substr(0, 5), "#....");
    EXPECT_EQ(bitmap.row(1, Ink).substr(0, 5), ".##..");
    EXPECT_EQ(bitmap.row(2, Ink).substr(0, 5), "...#.");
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

// Each text, opaque or not, goes to the glyph painter at its place, in its colour.
TEST_F(RasterCanvasTest, TextsGoToTheGlyphPainterAtTheirPlace) {
    canvas.setBrushColour(clWhite);
    canvas.textOut(50, 60, "abc");
    canvas.setBrushClear();
    canvas.setFont(FontSpec{.colour = clNavy});
    canvas.textOut(120, 61, "de");
    canvas.end();
    EXPECT_EQ(extentOfAllBut(bitmap, Paper), (Extent{50, 60, 70, 75})) << "the opaque box";
    ASSERT_EQ(glyphs.calls.size(), 2U);
    EXPECT_EQ(glyphs.calls[0].x, 50);
    EXPECT_EQ(glyphs.calls[0].y, 60);
    EXPECT_EQ(glyphs.calls[0].text, "abc");
    EXPECT_EQ(glyphs.calls[1].x, 120);
    EXPECT_EQ(glyphs.calls[1].y, 61);
    EXPECT_EQ(glyphs.calls[1].text, "de");
    EXPECT_EQ(glyphs.calls[1].colour, clNavy);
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
