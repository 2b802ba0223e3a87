/*
 * Drawings that cross, touch or miss the image are sent through QImageCanvas, and the result is
 * judged by two counts: guard words changed around the image and pixels of one colour within it.
 * Each clip case runs on a new canvas and a new guarded image, so pen settings made by one case
 * cannot reach the next. The later tests cover the frame's life: drawing before begin, after end
 * or on a null image, one canvas used for images of changing size, and an image whose format begin
 * replaces.
 */
#include "shell/scene/qimagecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/scene/primitives.h"
#include "pixelimage.h"

namespace vs {
namespace {

using test::countOf;
using test::rgbOf;

// The extremes make differences overflow: Max - Min is 4294967295, which no int holds, so clipping
// these shapes needs wider arithmetic.
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();
constexpr std::uint32_t Guard = 0xDEADBEEF;

// A 60 x 40 image inside a larger buffer: guard words to the right of every row and whole
// guard rows above and below. A write outside the image lands on a guard.
class GuardedImage {
public:
    static constexpr int Width = 60;
    static constexpr int Height = 40;
    // The 8 spare words also guard the left side: pixel -1 of image row 0 is word 4 * 68 - 1 =
    // 271, the last guard of the row above. A write 8 or more columns too far right wraps into the
    // next image row, where only the colour counts can notice it.
    static constexpr int Stride = Width + 8;  // in pixels
    static constexpr int GuardRows = 4;

    GuardedImage() : m_buffer(static_cast<std::size_t>(Stride * (Height + 2 * GuardRows)), Guard) {
        // The QImage uses the buffer's memory without owning or copying it. The format must be one
        // that begin leaves alone: a converted image would have pixels of its own, and the guards
        // would then prove nothing.
        m_image = QImage(reinterpret_cast<uchar*>(m_buffer.data() + Stride * GuardRows), Width,
                         Height, Stride * 4, QImage::Format_RGB32);
        m_image.fill(rgbOf(clWhite));
    }

    QImage& image() { return m_image; }

    int damagedGuards() const {
        int damaged = 0;
        for (int row = 0; row < Height + 2 * GuardRows; ++row) {
            for (int column = 0; column < Stride; ++column) {
                const bool inImage = row >= GuardRows && row < GuardRows + Height && column < Width;
                if (!inImage &&
                    m_buffer[static_cast<std::size_t>(row * Stride + column)] != Guard) {
                    ++damaged;
                }
            }
        }
        return damaged;
    }

private:
    // Declared before the image so that it is destroyed after it. The vector must not be resized,
    // as the image keeps a raw pointer into it.
    std::vector<std::uint32_t> m_buffer;
    QImage m_image;
};

// Untouched means all pixels stay white, Touched that at least one does not, Filled that all have
// the brush colour, with no outline pixel among them.
enum class Expect { Untouched, Touched, Filled };

struct ClipCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Canvas&)> draw;
    Expect expect;
};

class ClippingTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClippingTest, NothingIsWrittenOutsideTheImage) {
    GuardedImage guarded;
    QImageCanvas canvas;
    canvas.begin(&guarded.image());
    canvas.setPenColour(clBlack);
    canvas.setBrushColour(clRed);
    GetParam().draw(canvas);
    canvas.end();
    // Counted after end, because lines and boxes may be written only when the frame is finished.
    EXPECT_EQ(guarded.damagedGuards(), 0);
    constexpr int All = GuardedImage::Width * GuardedImage::Height;
    switch (GetParam().expect) {
        case Expect::Untouched:
            EXPECT_EQ(countOf(guarded.image(), clWhite), All);
            break;
        case Expect::Touched:
            EXPECT_LT(countOf(guarded.image(), clWhite), All);
            break;
        case Expect::Filled:  // the inside of a shape around the whole image
            EXPECT_EQ(countOf(guarded.image(), clRed), All);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClippingTest,
    ::testing::Values(ClipCase{"LineAlongTheEdges",
                               [](Canvas& c) {
                                   c.line(-1, 0, 61, 0);
                                   c.line(59, -5, 59, 45);
                                   c.line(70, 39, -10, 39);
                                   c.line(0, 50, 0, -10);
                               },
                               Expect::Touched},
                      ClipCase{"LinesJustOutside",
                               [](Canvas& c) {
                                   c.line(-1, -10, -1, 50);
                                   c.line(60, -10, 60, 50);
                                   c.line(-10, -1, 70, -1);
                                   c.line(-10, 40, 70, 40);
                                   // Its bounding box overlaps the image, but the line does not:
                                   // it reaches row 40 at column -10 and column 0 only at row 60.
                                   // Rejecting by the box alone is not enough.
                                   c.line(-20, 20, 0, 60);
                               },
                               Expect::Untouched},
                      ClipCase{"FarAcross",
                               [](Canvas& c) {
                                   c.line(-100000, 20, 100000, 21);
                                   c.line(30, -100000, 29, 100000);
                                   c.line(Min, Min, Max, Max);
                                   // Here x + y is -1 all along, so this line passes just beside
                                   // the corner (0, 0); the lines before it touch the image.
                                   c.line(Max, Min, Min, Max);
                               },
                               Expect::Touched},
                      ClipCase{"FarOutside",
                               [](Canvas& c) {
                                   c.line(Min, Min, Max, Min);
                                   c.line(Max, Max, Max, Min);
                                   c.line(100000, 100000, 200000, 100001);
                                   DrawMarker(c, Max, Max);
                                   DrawMarker(c, -100000, 20);
                                   c.textOut(Max, 10, "G'");
                                   c.textOut(10, Min, "G'");
                                   c.textOut(-100000, 10, "G'");
                                   DrawArrow(c, 100000, 100000, 100000, 100100);
                               },
                               Expect::Untouched},
                      ClipCase{"DottedFarAcross",
                               [](Canvas& c) {
                                   c.setPenStyle(PenStyle::Dot);
                                   // Three dots on and three off: within 60 columns some dots
                                   // show, whatever the pattern's phase.
                                   c.line(Min, 5, Max, 5);
                                   c.line(5, Max, 5, Min);
                                   c.line(-99999, -100000, 100000, 100001);
                               },
                               Expect::Touched},
                      ClipCase{"HugeRectangle", [](Canvas& c) { c.rectangle(Min, Min, Max, Max); },
                               Expect::Filled},
                      ClipCase{"HugeEllipse",
                               [](Canvas& c) { c.ellipse(-100000, -100000, 100000, 100000); },
                               Expect::Filled},
                      ClipCase{"HugePolygon",
                               [](Canvas& c) {
                                   // At column 59 the triangle still spans about rows -49970 to
                                   // 49970, so it covers the whole image.
                                   const std::array<PixelPoint, 3> corners{
                                       PixelPoint{-100000, -100000}, PixelPoint{100000, 0},
                                       PixelPoint{-100000, 100000}};
                                   c.polygon(corners);
                               },
                               Expect::Filled},
                      ClipCase{"ExtremePolygon",
                               [](Canvas& c) {
                                   const std::array<PixelPoint, 4> corners{
                                       PixelPoint{Min, Min}, PixelPoint{Max, Min},
                                       PixelPoint{Max, Max}, PixelPoint{Min, Max}};
                                   c.polygon(corners);
                               },
                               Expect::Filled},
                      ClipCase{"TextAcrossTheCorner",
                               [](Canvas& c) {
                                   c.textOut(-5, -5, "-8");
                                   c.textOut(55, 35, "-8");
                               },
                               Expect::Touched},
                      ClipCase{"WidePen",
                               [](Canvas& c) {
                                   c.setPenWidth(9);
                                   // Over the image the centre line runs near row -1, outside;
                                   // only the pen's width, about four rows to each side, reaches
                                   // the top rows.
                                   c.line(-100000, -3, 100000, 1);
                               },
                               Expect::Touched}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CanvasFrameTest, DrawingOutsideAFrameOrOnANullImageDoesNothing) {
    QImage image = test::filledImage(10, 10, clWhite);
    QImageCanvas canvas;
    canvas.setBrushColour(clRed);
    canvas.rectangle(0, 0, 10, 10);
    canvas.begin(&image);
    // An empty frame must leave the image as it was, and the calls after it must no longer reach
    // that image.
    canvas.end();
    canvas.line(0, 0, 10, 10);
    canvas.textOut(0, 0, "A");
    QImage null;
    canvas.begin(&null);
    canvas.ellipse(0, 0, 10, 10);
    canvas.end();
    canvas.begin(nullptr);
    canvas.polygon(std::array<PixelPoint, 3>{PixelPoint{0, 0}, {9, 0}, {0, 9}});
    canvas.end();
    EXPECT_EQ(countOf(image, clWhite), 100);
    EXPECT_TRUE(null.isNull());
}

TEST(CanvasFrameTest, OneCanvasServesFrameAfterFrameAndResizedImages) {
    QImageCanvas canvas;
    QImage image(20, 10, QImage::Format_RGB32);
    // The sizes grow and then shrink, so anything the canvas keeps from a larger frame must not be
    // used for a smaller one.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{20, 10}, {300, 200}, {5, 5}}) {
        image = QImage(w, h, QImage::Format_RGB32);
        canvas.begin(&image);
        canvas.setBrushColour(clWhite);
        // One pixel larger on each side, which puts the outline outside and leaves only the white
        // inside visible.
        canvas.rectangle(-1, -1, w + 1, h + 1);
        canvas.setBrushColour(clRed);
        // A blank has no glyph pixels, so the red at (0, 0) can only come from the opaque text
        // box.
        canvas.textOut(0, 0, " ");
        canvas.setPenColour(clBlue);
        canvas.line(0, h - 1, w, h - 1);
        canvas.end();
        EXPECT_EQ(image.pixel(w - 1, 0), rgbOf(clWhite));
        EXPECT_EQ(image.pixel(0, 0), rgbOf(clRed));
        EXPECT_EQ(image.pixel(w - 1, h - 1), rgbOf(clBlue));
    }
}

TEST(CanvasFrameTest, ImagesOfOtherFormatsAreConvertedOnce) {
    QImage image(30, 20, QImage::Format_RGB888);
    image.fill(Qt::white);
    QImageCanvas canvas;
    canvas.begin(&image);
    canvas.setPenColour(clGreen);
    canvas.line(0, 3, 30, 3);
    canvas.end();
    // begin replaces the caller's image itself; the white pixel below the line shows that the old
    // content survives the conversion.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(29, 3), rgbOf(clGreen));
    EXPECT_EQ(image.pixel(29, 4), rgbOf(clWhite));
}

}  // namespace
}  // namespace vs
