#include "shell/scene/qimagecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/scene/primitives.h"
#include "pixelimage.h"
#include "shell/scene/canvasfont.h"

namespace vs {
namespace {

using test::countOf;
using test::Extent;
using test::extentOfAllBut;
using test::filledImage;
using test::rgbOf;

constexpr Colour Paper = 0x336699;  // a background no pen or brush of these tests uses
constexpr Colour Ink = 0x0000FF;    // red: checks the byte order as well

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = filledImage(200, 150, Paper);
        canvas.begin(&image);
        canvas.setPenColour(Ink);
    }
    void TearDown() override { canvas.end(); }

    QRgb at(int x, int y) const { return image.pixel(x, y); }

    QImage image;
    QImageCanvas canvas;
};

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
};

class LinePixelsTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

// One pixel per step along the longer axis: the start point is drawn, the end point is not.
TEST_P(LinePixelsTest, CoversTheStartButNotTheEnd) {
    const LineCase& c = GetParam();
    canvas.line(c.x1, c.y1, c.x2, c.y2);
    canvas.end();
    EXPECT_EQ(at(c.x1, c.y1), rgbOf(Ink));
    EXPECT_EQ(at(c.x2, c.y2), rgbOf(Paper));
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(countOf(image, Ink), steps);
    // Along the longer axis the line stops one pixel short; across it, it may reach the end's
    // row or column but never pass it.
    const Extent e = extentOfAllBut(image, Paper);
    const int wide = e.right - e.left;
    const int high = e.bottom - e.top;
    const bool xMajor = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
    EXPECT_EQ(xMajor ? wide : high, steps - 1);
    EXPECT_LE(xMajor ? high : wide, std::abs(xMajor ? c.y2 - c.y1 : c.x2 - c.x1));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LinePixelsTest,
    ::testing::Values(LineCase{"Right", 10, 20, 110, 20}, LineCase{"Left", 110, 21, 10, 21},
                      LineCase{"Down", 30, 5, 30, 145}, LineCase{"Up", 31, 145, 31, 5},
                      LineCase{"Diagonal", 10, 10, 60, 60},
                      LineCase{"DiagonalBack", 60, 60, 10, 10},
                      LineCase{"Shallow", 5, 100, 190, 80}, LineCase{"Steep", 100, 140, 120, 2},
                      LineCase{"OnePixel", 50, 50, 51, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, ZeroLengthLineDrawsNothing) {
    canvas.line(40, 40, 40, 40);
    canvas.end();
    EXPECT_EQ(countOf(image, Ink), 0);
}

TEST_F(CanvasTest, DottedLinesRunThreeOnThreeOffFromTheirStart) {
    canvas.setPenStyle(PenStyle::Dot);
    canvas.line(10, 5, 30, 5);
    canvas.line(30, 7, 10, 7);
    canvas.line(3, 10, 3, 30);
    canvas.line(-4, 12, 20, 12);  // the pattern counts from the start, also off the image
    canvas.end();
    std::string right, left, down, clipped;
    for (int i = 0; i <= 21; ++i) {
        right += at(10 + i, 5) == rgbOf(Ink) ? '#' : '.';
        left += at(30 - i, 7) == rgbOf(Ink) ? '#' : '.';
        down += at(3, 10 + i) == rgbOf(Ink) ? '#' : '.';
    }
    for (int x = 0; x < 12; ++x) {
        clipped += at(x, 12) == rgbOf(Ink) ? '#' : '.';
    }
    EXPECT_EQ(right, "###...###...###...##..") << "the end point (30, 5) is left out";
    EXPECT_EQ(left, "###...###...###...##..");
    EXPECT_EQ(down, "###...###...###...##..");
    EXPECT_EQ(clipped, "..###...###.");
    EXPECT_EQ(at(13, 5), rgbOf(Paper)) << "gaps are transparent";
}

TEST_F(CanvasTest, RectangleCoversItsBoxLessTheLastRowAndColumn) {
    canvas.setBrushColour(clWhite);
    canvas.rectangle(10, 20, 16, 27);
    canvas.setBrushClear();
    canvas.rectangle(40, 20, 46, 27);
    canvas.end();
    EXPECT_EQ(extentOfAllBut(image, Paper), (Extent{10, 20, 45, 26}));
    for (int x : {10, 40}) {
        EXPECT_EQ(at(x, 20), rgbOf(Ink));
        EXPECT_EQ(at(x + 5, 26), rgbOf(Ink));
        EXPECT_EQ(at(x + 6, 26), rgbOf(Paper));
        EXPECT_EQ(at(x + 5, 27), rgbOf(Paper));
    }
    EXPECT_EQ(at(12, 23), rgbOf(clWhite));
    EXPECT_EQ(at(42, 23), rgbOf(Paper)) << "a clear brush leaves the inside";
    EXPECT_EQ(countOf(image, clWhite), 4 * 5);
}

TEST_F(CanvasTest, MarkerCoversNinePixelsAroundItsCentre) {
    canvas.setPenColour(clBlack);
    canvas.setBrushColour(clGreen);
    DrawMarker(canvas, 100, 100);
    canvas.setBrushClear();
    DrawMarker(canvas, 150, 100);
    canvas.end();
    EXPECT_EQ(extentOfAllBut(image, Paper), (Extent{96, 96, 154, 104}));
    EXPECT_EQ(at(100, 100), rgbOf(clGreen));
    EXPECT_EQ(at(103, 101), rgbOf(clGreen));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {100, 96}, {100, 104}, {96, 100}, {104, 100}, {150, 96}, {154, 100}}) {
        EXPECT_EQ(at(x, y), rgbOf(clBlack)) << x << ',' << y;
    }
    EXPECT_EQ(at(150, 100), rgbOf(Paper)) << "a clear brush leaves the inside";
    EXPECT_EQ(at(96, 96), rgbOf(Paper)) << "the corner of the box is outside the circle";
}

TEST_F(CanvasTest, ArrowHeadIsFilledInThePenColour) {
    canvas.setBrushColour(clWhite);
    DrawArrow(canvas, 0, 50, 100, 50);  // head (86, 46), (100, 50), (86, 54)
    canvas.end();
    EXPECT_EQ(extentOfAllBut(image, Paper), (Extent{0, 46, 100, 54}));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {0, 50}, {99, 50}, {100, 50}, {86, 46}, {86, 54}, {90, 49}, {90, 51}, {95, 50}}) {
        EXPECT_EQ(at(x, y), rgbOf(Ink)) << x << ',' << y;
    }
    EXPECT_EQ(countOf(image, clWhite), 0) << "the head does not use the brush set before";
}

TEST_F(CanvasTest, ColoursKeepTheirByteOrder) {
    const std::array<Colour, 4> colours{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFC0};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        canvas.setPenColour(colours[i]);
        canvas.line(0, static_cast<int>(i), 5, static_cast<int>(i));
    }
    canvas.end();
    EXPECT_EQ(at(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(0, 1), qRgb(0, 255, 0));
    EXPECT_EQ(at(0, 2), qRgb(0, 0, 255));
    EXPECT_EQ(at(0, 3), qRgb(0xC0, 0xFF, 0xFF));
}

// A text of blanks has no glyph pixels: what shows is exactly the text box.
TEST_F(CanvasTest, OpaqueTextStandsOnABoxOfTheBrushColour) {
    canvas.setBrushColour(clWhite);
    canvas.textOut(50, 60, "   ");
    canvas.end();
    const Extent box = extentOfAllBut(image, Paper);
    EXPECT_EQ(box.left, 50);
    EXPECT_EQ(box.top, 60);
    EXPECT_GT(box.right, 50);
    EXPECT_GE(box.bottom - box.top + 1, 13) << "at least the em height of the font";
    EXPECT_LE(box.bottom - box.top + 1, 20);
    EXPECT_EQ(countOf(image, clWhite), (box.right - box.left + 1) * (box.bottom - box.top + 1));
}

TEST_F(CanvasTest, TransparentTextLeavesTheLinesUnderIt) {
    canvas.setPenColour(clSilver);
    canvas.line(0, 66, 200, 66);
    canvas.setBrushClear();
    canvas.textOut(50, 60, "   ");
    canvas.setBrushColour(clWhite);
    canvas.textOut(120, 60, "   ");
    canvas.end();
    EXPECT_EQ(at(52, 66), rgbOf(clSilver));
    EXPECT_EQ(at(122, 66), rgbOf(clWhite));
    EXPECT_EQ(at(119, 66), rgbOf(clSilver));
}

TEST_F(CanvasTest, TextAfterAnArrowIsTransparentAndAfterABrushColourOpaque) {
    canvas.setBrushColour(clWhite);
    DrawArrow(canvas, 0, 140, 30, 140);
    canvas.textOut(60, 20, "  ");
    EXPECT_EQ(countOf(image, clWhite), 0);
    canvas.setBrushColour(clWhite);
    canvas.textOut(60, 20, "  ");
    canvas.end();
    EXPECT_GT(countOf(image, clWhite), 0);
}

TEST(CanvasFontTest, TenPointsAreThirteenPixelsOfASansSerifFace) {
    EXPECT_EQ(CanvasFont::pixelSizeFor(10), 13);
    EXPECT_EQ(CanvasFont::pixelSizeFor(8), 11);
    EXPECT_EQ(CanvasFont::pixelSizeFor(-5), 1);
    CanvasFont font;
    font.use(FontSpec{.name = "Verdana", .sizePt = 10});
    EXPECT_EQ(font.font().pixelSize(), 13);
    EXPECT_EQ(font.font().styleHint(), QFont::SansSerif);
    EXPECT_FALSE(font.font().bold());
    EXPECT_GE(font.height(), 13);
    font.use(FontSpec{.name = "Verdana", .sizePt = 10, .bold = true});
    EXPECT_TRUE(font.font().bold());
    const int wide = font.text("WWW").width;
    EXPECT_GT(wide, font.text("i").width);
    EXPECT_EQ(font.text("WWW").width, wide);
}

}  // namespace
}  // namespace vs
