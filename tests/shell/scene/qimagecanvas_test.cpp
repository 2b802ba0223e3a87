/*
 * Runs the shared CanvasContract suite on a QImageCanvas that draws into a 32-bit QImage, then
 * checks font sizes and text measuring on their own. QImageTarget is the adapter: start opens a
 * frame, canvas hands out the drawing surface, finish closes it and at reads pixels back.
 */
#include "shell/scene/qimagecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/fontpixels.h"
#include "core/scene/primitives.h"
#include "pixelimage.h"
#include "shell/scene/canvasfont.h"
#include "support/canvascontract.h"

namespace vs {
namespace {

using test::filledImage;

// The desktop's canvas on a 32-bit QImage, texts drawn by Qt.
struct QImageTarget {
    static constexpr bool ExactSlants = true;

    // The image is replaced before begin takes its address, so the canvas draws into this member
    // until finish.
    void start(int width, int height, Colour background) {
        image = filledImage(width, height, background);
        frameCanvas.begin(&image);
    }
    Canvas& canvas() { return frameCanvas; }
    void finish() { frameCanvas.end(); }
    std::optional<Colour> at(int x, int y) const { return test::colourOf(image.pixel(x, y)); }

    QImage image;
    QImageCanvas frameCanvas;
};

}  // namespace
}  // namespace vs

namespace vs::test {
INSTANTIATE_TYPED_TEST_SUITE_P(QImage, CanvasContract, QImageTarget);
}  // namespace vs::test

namespace vs {
namespace {

TEST(CanvasFontTest, TenPointsAreThirteenPixelsOfASansSerifFace) {
    // The sizes fit 96 pixels per inch: 10 * 96 / 72 = 13.3 gives 13, 8 points give 10.7 and so
    // 11. A negative size ends at 1.
    EXPECT_EQ(fontPixelSize(10), 13);
    EXPECT_EQ(fontPixelSize(8), 11);
    EXPECT_EQ(fontPixelSize(-5), 1);
    CanvasFont font;
    font.use(FontSpec{.name = "Verdana", .sizePt = 10});
    EXPECT_EQ(font.font().pixelSize(), 13);
    EXPECT_EQ(font.font().styleHint(), QFont::SansSerif);
    EXPECT_FALSE(font.font().bold());
    EXPECT_GE(font.height(), 13);
    // Only the weight changes here, so use must not keep the earlier font just because name and
    // size agree.
    font.use(FontSpec{.name = "Verdana", .sizePt = 10, .bold = true});
    EXPECT_TRUE(font.font().bold());
    const int wide = font.text("WWW").width;
    EXPECT_GT(wide, font.text("i").width);
    EXPECT_EQ(font.text("WWW").width, wide);
}

}  // namespace
}  // namespace vs
