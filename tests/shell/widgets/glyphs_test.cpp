/*
 * Draws each glyph and the application icon, turns them into images and probes single pixels for
 * transparency and exact colour. Where the precise shape is left open, pixels or shades are
 * counted instead.
 */
#include "shell/widgets/glyphs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "widgettesthelpers.h"

namespace vs {
namespace {

QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isTransparent(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 0;
}

// The colour as 0xRRGGBB without alpha. A pixel that is not fully opaque gives 0xDEAD, a value no
// test expects; otherwise a transparent pixel with zero colour bits would pass for black.
QRgb opaqueColour(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255 ? (image.pixel(x, y) & 0xFFFFFFU) : 0xDEADU;
}

TEST(GlyphsTest, MillimetrePaperHasOliveLinesEveryThreePixelsOnATransparentGround) {
    const QImage image = imageOf(millimetrePaperGlyph());
    ASSERT_EQ(image.size(), QSize(17, 17));
    EXPECT_TRUE(isTransparent(image, 0, 0));
    EXPECT_TRUE(isTransparent(image, 2, 3));  // between two lines
    // Lines lie at 1 + 3k. Row and column 8 fall between the lines at 7 and 10, so each probe
    // meets just the one line it names.
    for (const int line : {1, 4, 7, 10, 13, 16}) {
        EXPECT_EQ(opaqueColour(image, line, 8), 0x808000U) << line;
        EXPECT_EQ(opaqueColour(image, 8, line), 0x808000U) << line;
    }
}

TEST(GlyphsTest, GridHasThreeBlackLinesEachWay) {
    const QImage image = imageOf(gridGlyph());
    ASSERT_EQ(image.size(), QSize(17, 17));
    EXPECT_TRUE(isTransparent(image, 0, 0));
    EXPECT_TRUE(isTransparent(image, 5, 5));
    int blackColumns = 0;
    for (int x = 0; x < 17; ++x) {
        blackColumns += opaqueColour(image, x, 6) == 0 ? 1 : 0;  // row 6 crosses only the verticals
    }
    EXPECT_EQ(blackColumns, 3);
    // The count above leaves the places open; this one pins a line to the centre pixel.
    EXPECT_EQ(opaqueColour(image, 8, 8), 0U);
}

TEST(GlyphsTest, AxesAreBlackWithABlueCurveOnATransparentGround) {
    const QImage image = imageOf(axesGlyph());
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_TRUE(isTransparent(image, 0, 0));
    EXPECT_TRUE(isTransparent(image, 19, 19));
    // The curve's course is not fixed, only that at least ten fully opaque pure blue pixels exist.
    int blue = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            blue += opaqueColour(image, x, y) == 0x0000FFU ? 1 : 0;
        }
    }
    EXPECT_GE(blue, 10);
    // The axes meet left of the middle and below it, heads at the right and the top end.
    EXPECT_EQ(opaqueColour(image, 1, 11), 0U);
    // Row 11 carries the horizontal axis and column 7 the vertical one; 1 and 18 are one pixel in
    // from the edges of the 20-pixel glyph.
    EXPECT_EQ(opaqueColour(image, 18, 11), 0U);
    EXPECT_EQ(opaqueColour(image, 7, 1), 0U);
    EXPECT_EQ(opaqueColour(image, 7, 18), 0U);
}

TEST(GlyphsTest, IconIsAnOrangeStarOnATransparentGroundInSeveralSizes) {
    const QIcon icon = applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    const QImage image = imageOf(icon.pixmap(QSize(64, 64)));
    ASSERT_EQ(image.size(), QSize(64, 64));
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)}) {
        EXPECT_TRUE(isTransparent(image, corner.x(), corner.y()));
    }
    // Between two tips lies the transparent ground; a tip itself is painted.
    EXPECT_TRUE(isTransparent(image, 32 + 20, 32 - 20 + 1) || isTransparent(image, 52, 20));
    // Alpha above 0 is enough, since a narrow tip may cover its pixel only partly.
    EXPECT_GT(qAlpha(image.pixel(32, 6)), 0);
    // Orange facets in more than one shade: red strong, blue weak.
    std::set<QRgb> shades;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Opaque pixels alone count, so edges blended with the ground add no shades. The order
            // red > green > blue picks orange: (255, 140, 0) passes, while yellow (200, 200, 0)
            // fails.
            if (qAlpha(pixel) == 255 && qRed(pixel) > 150 && qBlue(pixel) < qGreen(pixel) &&
                qGreen(pixel) < qRed(pixel)) {
                shades.insert(pixel);
            }
        }
    }
    // A star filled with one flat colour would yield a single shade and fail.
    EXPECT_GE(shades.size(), 4U);
}

}  // namespace
}  // namespace vs
