// Polygon insides at device resolution: a device pixel is inside when its centre is, with
// the even-odd rule, on the buffer's rows and row window only.
#include "core/raster/polygonfill.h"

#include <gtest/gtest.h>

#include <array>

#include "testbitmap.h"

namespace vs {
namespace {

using test::Extent;
using test::extentOfAllBut;
using test::TestBitmap;

const std::uint32_t Ink = pixelWord(clRed, PixelLayout::Argb32);

TEST(PolygonFillTest, ASquareCoversThePixelsWhoseCentresItHolds) {
    TestBitmap bitmap(40, 40, 1.0, clWhite);
    PixelRaster raster(bitmap.buffer());
    PolygonFill fill;
    fill.fill(raster, std::array<PixelPoint, 4>{PixelPoint{10, 10}, {20, 10}, {20, 20}, {10, 20}},
              Ink);
    EXPECT_EQ(extentOfAllBut(bitmap, clWhite), (Extent{10, 10, 19, 19}));
    EXPECT_EQ(bitmap.countOf(clRed), 100);
}

// Corners go to the device edges of their logical pixels: a square covers its blocks exactly.
TEST(PolygonFillTest, OnAFractionalRatioTheCornersLieOnTheDeviceEdges) {
    TestBitmap bitmap(40, 40, 1.5, clWhite);
    PixelRaster raster(bitmap.buffer());
    PolygonFill fill;
    fill.fill(raster, std::array<PixelPoint, 4>{PixelPoint{11, 10}, {21, 10}, {21, 20}, {11, 20}},
              Ink);
    EXPECT_EQ(extentOfAllBut(bitmap, clWhite), (Extent{17, 15, 31, 29}));
    EXPECT_EQ(bitmap.countOf(clRed), 15 * 15);
}

TEST(PolygonFillTest, ATriangleHasNoHolesAndNoPixelBeyondItsEdges) {
    TestBitmap bitmap(64, 64, 1.0, clWhite);
    PixelRaster raster(bitmap.buffer());
    PolygonFill fill;
    fill.fill(raster, std::array<PixelPoint, 3>{PixelPoint{5, 3}, {60, 30}, {12, 58}}, Ink);
    // Signed areas: a pixel centre is inside when it lies left of all three edges.
    const auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double s1 = side(5, 3, 60, 30, px, py) / 61.3;  // lengths of the edges
            const double s2 = side(60, 30, 12, 58, px, py) / 55.6;
            const double s3 = side(12, 58, 5, 3, px, py) / 55.4;
            if (s1 > 0.01 && s2 > 0.01 && s3 > 0.01) {
                EXPECT_TRUE(bitmap.is(x, y, clRed)) << x << ',' << y;
            }
            if (s1 < -0.01 || s2 < -0.01 || s3 < -0.01) {
                EXPECT_FALSE(bitmap.is(x, y, clRed)) << x << ',' << y;
            }
        }
    }
}

TEST(PolygonFillTest, OnlyTheRowWindowIsWritten) {
    TestBitmap bitmap(40, 40, 1.0, clWhite);
    PixelRaster raster(bitmap.buffer());
    raster.setRowWindow(12, 15);
    PolygonFill fill;
    fill.fill(raster, std::array<PixelPoint, 3>{PixelPoint{0, 0}, {39, 0}, {0, 39}}, Ink);
    EXPECT_EQ(extentOfAllBut(bitmap, clWhite), (Extent{0, 12, 26, 15}));
}

TEST(PolygonFillTest, FewerThanThreeCornersFillNothing) {
    TestBitmap bitmap(10, 10, 1.0, clWhite);
    PixelRaster raster(bitmap.buffer());
    PolygonFill fill;
    fill.fill(raster, std::array<PixelPoint, 2>{PixelPoint{0, 0}, {9, 9}}, Ink);
    fill.fill(raster, std::array<PixelPoint, 3>{PixelPoint{0, 0}, {9, 9}, {0, 0}}, Ink);
    EXPECT_EQ(bitmap.countOf(clWhite), 100);
}

}  // namespace
}  // namespace vs
