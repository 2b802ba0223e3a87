// Frames on a screen scaled by a fraction: this test runs with QT_SCALE_FACTOR=1.5 (and again
// with 1.25), so every widget has that device pixel ratio. The frame bitmap is made for the
// ratio, drawn at device pixels and shown pixel for pixel: lines stay crisp, with no grey
// neighbours. Glyph pixels are never compared.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <set>

#include "core/raster/devicegrid.h"
#include "core/scene/grids.h"
#include "core/scene/primitives.h"
#include "pixelimage.h"
#include "shell/scene/framebitmap.h"
#include "shell/scene/qimagecanvas.h"
#include "shell/widgets/paintbox.h"

namespace vs {
namespace {

using test::rgbOf;

double screenRatio() {
    QWidget probe;
    return probe.devicePixelRatioF();
}

TEST(FractionalScaleEnvironment, WidgetsHaveAFractionalRatio) {
    const double ratio = screenRatio();
    EXPECT_GT(ratio, 1.0);
    EXPECT_NE(ratio, std::floor(ratio));
}

TEST(FractionalScaleBitmap, TheFrameBitmapHasTheDevicePixelsOfThePanel) {
    const double ratio = screenRatio();
    const DeviceGrid grid(ratio);
    QImage bitmap;
    EXPECT_TRUE(fitFrameBitmap(bitmap, QSize(857, 672), ratio));
    EXPECT_EQ(bitmap.size(),
              QSize(static_cast<int>(grid.edge(857)), static_cast<int>(grid.edge(672))));
    EXPECT_DOUBLE_EQ(bitmap.devicePixelRatio(), ratio);
    const uchar* pixels = bitmap.constBits();
    EXPECT_FALSE(fitFrameBitmap(bitmap, QSize(857, 672), ratio)) << "kept as it is";
    EXPECT_EQ(bitmap.constBits(), pixels);
    EXPECT_TRUE(fitFrameBitmap(bitmap, QSize(857, 672), 2.0));
    EXPECT_EQ(bitmap.size(), QSize(1714, 1344));
    EXPECT_TRUE(fitFrameBitmap(bitmap, QSize(100, 80), 0.5));
    EXPECT_EQ(bitmap.size(), QSize(100, 80)) << "below 1 the frame is drawn at logical pixels";
    EXPECT_TRUE(fitFrameBitmap(bitmap, QSize(100, 80), 10.0));
    EXPECT_EQ(bitmap.size(), QSize(400, 320)) << "above 4 the paint box scales the bitmap";
    EXPECT_FALSE(fitFrameBitmap(bitmap, QSize(0, 80), ratio));
}

// Grid, millimetre paper, slanted lines, markers, arrows and boxes: everything but glyphs.
void drawShapes(Canvas& canvas) {
    Frame frame{{200, 150, 200, 150, 75, 0}, canvas, false};
    canvas.setBrushColour(clWhite);
    canvas.rectangle(-1, -1, 201, 151);
    DrawMmPaper(frame);
    DrawGrid(frame);
    canvas.setPenColour(clBlack);
    DrawArrow(canvas, 10, 140, 180, 20);
    DrawArrow(canvas, 190, 75, 20, 60);
    canvas.setPenColour(clRed);
    DrawLine(canvas, 5, 5, 150, 120);
    canvas.setBrushColour(clGreen);
    DrawMarker(canvas, 60, 40);
    DrawMarker(canvas, 133, 97);
    canvas.setBrushColour(clBlue);
    canvas.rectangle(150, 10, 171, 31);
}

std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// The paint box stands at an odd logical place in its window, as in the lesson window; what
// the window shows of it is the frame bitmap, pixel for pixel.
TEST(FractionalScaleDisplay, ThePaintBoxShowsTheFramePixelForPixel) {
    QWidget window;
    window.resize(230, 180);
    PaintBox box(&window);
    box.setGeometry(7, 5, 200, 150);
    QImage frame;
    fitFrameBitmap(frame, box.size(), box.devicePixelRatioF());
    QImageCanvas canvas;
    canvas.begin(&frame);
    drawShapes(canvas);
    canvas.end();
    box.setFrame(&frame);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where exactly the box's first device pixel lands is Qt's rounding of 7 x ratio.
    int best = frame.width() * frame.height();
    for (int dy = 6; dy <= 9; ++dy) {
        for (int dx = 9; dx <= 12; ++dx) {
            const QImage part = shown.copy(dx, dy, frame.width(), frame.height());
            int differing = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    differing += part.pixel(x, y) != frame.pixel(x, y) ? 1 : 0;
                }
            }
            best = std::min(best, differing);
        }
    }
    EXPECT_EQ(best, 0);
}

TEST(FractionalScaleCanvas, AWholeFrameHasOnlyTheColoursDrawn) {
    const double ratio = screenRatio();
    QImage one;
    QImage scaled;
    fitFrameBitmap(one, QSize(200, 150), 1.0);
    fitFrameBitmap(scaled, QSize(200, 150), ratio);
    for (QImage* image : {&one, &scaled}) {
        QImageCanvas canvas;
        canvas.begin(image);
        drawShapes(canvas);
        canvas.end();
    }
    EXPECT_EQ(coloursOf(scaled), coloursOf(one));
}

// Dark pixels of the text "WM" drawn on an opaque box at (11, 7), and the box.
struct DrawnText {
    int dark = 0;
    test::Extent box;
};

DrawnText drawText(double ratio) {
    QImage image;
    fitFrameBitmap(image, QSize(120, 60), ratio);
    image.fill(rgbOf(clSilver));
    QImageCanvas canvas;
    canvas.begin(&image);
    canvas.setBrushColour(clWhite);
    canvas.setFont(FontSpec{.name = "Verdana", .sizePt = 10, .colour = clBlack});
    canvas.textOut(11, 7, "WM");
    canvas.end();
    DrawnText text;
    text.box = test::extentOfAllBut(image, clSilver);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            text.dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
        }
    }
    return text;
}

// Texts are laid out for the ratio and drawn at device resolution, inside their box, which
// begins at the device edge of the text's logical place: the glyphs cover about ratio squared
// times the pixels they cover at ratio 1.
TEST(FractionalScaleCanvas, GlyphsAreDrawnAtDeviceResolutionInTheirBox) {
    const double ratio = screenRatio();
    const DeviceGrid grid(ratio);
    const DrawnText one = drawText(1.0);
    const DrawnText scaled = drawText(ratio);
    EXPECT_EQ(scaled.box.left, grid.edge(11));
    EXPECT_EQ(scaled.box.top, grid.edge(7));
    EXPECT_EQ(scaled.box.right, grid.edge(11 + one.box.right - one.box.left + 1) - 1);
    EXPECT_EQ(scaled.box.bottom, grid.edge(7 + one.box.bottom - one.box.top + 1) - 1);
    EXPECT_GT(one.dark, 10);
    EXPECT_GT(scaled.dark, one.dark * ratio * ratio * 0.75);
}

}  // namespace
}  // namespace vs
