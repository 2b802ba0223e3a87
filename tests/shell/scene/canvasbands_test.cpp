// Lines and boxes are written band by band when a frame is finished or something is drawn
// through QPainter: the pixels must be those of drawing each call in turn, whatever band a
// line starts, crosses or ends in.
#include <gtest/gtest.h>

#include <QImage>

#include "core/scene/primitives.h"
#include "pixelimage.h"
#include "shell/scene/qimagecanvas.h"

namespace vs {
namespace {

using test::rgbOf;

// 2000 pixels wide, so that a band holds only about 130 rows: 700 rows are six bands.
class CanvasBandsTest : public ::testing::Test {
protected:
    QImage image = test::filledImage(2000, 700, clWhite);
    QImageCanvas canvas;
};

TEST_F(CanvasBandsTest, DottedLinesKeepTheirPatternFromBandToBand) {
    canvas.begin(&image);
    canvas.setPenColour(clBlack);
    canvas.setPenStyle(PenStyle::Dot);
    DrawLine(canvas, 5, 0, 5, 700);   // downwards
    DrawLine(canvas, 9, 699, 9, -1);  // upwards
    canvas.end();
    for (int y = 0; y < 700; ++y) {
        EXPECT_EQ(image.pixel(5, y) == rgbOf(clBlack), y % 6 < 3) << "row " << y;
        EXPECT_EQ(image.pixel(9, y) == rgbOf(clBlack), (699 - y) % 6 < 3) << "row " << y;
    }
}

TEST_F(CanvasBandsTest, LaterLinesLieOverEarlierOnesInEveryBand) {
    canvas.begin(&image);
    canvas.setPenColour(clRed);
    DrawLine(canvas, 20, 0, 20, 700);
    canvas.setPenColour(clBlue);
    for (const int y : {10, 300, 650}) {  // in the first, a middle and the last band
        DrawLine(canvas, 0, y, 2000, y);
    }
    canvas.setPenColour(clGreen);
    DrawLine(canvas, 30, 699, 30, -1);
    canvas.setBrushColour(clSilver);
    canvas.rectangle(100, 120, 200, 140);  // across the first band's end
    canvas.end();
    for (const int y : {10, 300, 650}) {
        EXPECT_EQ(image.pixel(20, y), rgbOf(clBlue)) << "row " << y;
        EXPECT_EQ(image.pixel(30, y), rgbOf(clGreen)) << "row " << y;
        EXPECT_EQ(image.pixel(20, y + 1), rgbOf(clRed)) << "row " << y + 1;
        EXPECT_EQ(image.pixel(1999, y), rgbOf(clBlue)) << "row " << y;
    }
    EXPECT_EQ(test::countOf(image, clSilver), 98 * 18);  // inside: columns 101..198, rows 121..138
    EXPECT_EQ(image.pixel(100, 120), rgbOf(clGreen));    // the outline in the pen colour
}

}  // namespace
}  // namespace vs
