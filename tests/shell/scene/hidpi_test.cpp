// Frames on a high-density screen: this test runs with QT_SCALE_FACTOR=2, so every widget has a
// device pixel ratio of 2. The frame is drawn at full resolution, two device pixels per logical
// pixel each way, while every place and size stays in logical pixels. Glyph pixels are never
// checked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <array>

#include "core/scene/framecomposer.h"
#include "core/scene/grids.h"
#include "core/scene/primitives.h"
#include "pixelimage.h"
#include "shell/app/tfinter.h"
#include "shell/scene/qimagecanvas.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "support/engineprobe.h"
#include "support/windowshown.h"

namespace vs {
namespace {

using test::extentOfAllBut;
using test::rgbOf;

constexpr int Ratio = 2;

// An image of `width` x `height` logical pixels at the given ratio, filled white.
QImage logicalImage(int width, int height, int ratio) {
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(rgbOf(clWhite));
    return image;
}

// Every pixel of `small` as a 2 x 2 block.
QImage doubled(const QImage& small) {
    QImage big(small.width() * 2, small.height() * 2, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            big.setPixel(x, y, small.pixel(x / 2, y / 2));
        }
    }
    return big;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

TEST(HiDpiEnvironment, WidgetsHaveRatioTwo) {
    PaintBox box;
    EXPECT_DOUBLE_EQ(box.devicePixelRatioF(), 2.0);
}

// Lines along the rows and columns, boxes and text boxes are whole logical pixels: at ratio 2
// they are exactly the ratio-1 picture with every pixel doubled.
TEST(HiDpiCanvas, StraightLinesAndBoxesAreTheRatioOnePixelsDoubled) {
    const auto draw = [](QImage& image) {
        QImageCanvas canvas;
        canvas.begin(&image);
        Scene scene;
        resetGeometry(scene, 120, 90);
        Darstellungx(canvas, scene, frameGeometry(scene, {120, 90}, {120, 80}), false);
        Frame frame{{120, 90, 120, 80, 45, 0}, canvas, false};
        DrawGrid(frame);  // dotted
        DrawMmPaper(frame);
        canvas.setPenColour(clRed);
        DrawLine(canvas, 100, 70, 3, 70);  // right to left
        DrawLine(canvas, 7, 85, 7, 2);     // bottom to top
        canvas.setPenStyle(PenStyle::Dot);
        DrawLine(canvas, 110, 5, 20, 5);
        DrawLine(canvas, 115, 88, 115, 1);
        canvas.setPenStyle(PenStyle::Solid);
        canvas.setBrushColour(clGreen);
        canvas.rectangle(30, 30, 61, 52);
        canvas.setBrushColour(clBlue);
        canvas.textOut(70, 40, " ");  // a text box without glyph pixels
        canvas.end();
    };
    QImage one = logicalImage(120, 90, 1);
    QImage two = logicalImage(120, 90, Ratio);
    draw(one);
    draw(two);
    ASSERT_EQ(two.size(), QSize(240, 180));
    EXPECT_EQ(differingPixels(two, doubled(one)), 0);
}

// A slanted line is drawn at full resolution: every device column it crosses holds a run of
// exactly two device pixels, the end point's logical pixel stays empty, and no pixel strays
// farther than one device pixel from the doubled ratio-1 line.
TEST(HiDpiCanvas, SlantedLineIsTwoDevicePixelsThickAndLeavesOutItsEnd) {
    const auto draw = [](QImage& image) {
        QImageCanvas canvas;
        canvas.begin(&image);
        canvas.setPenColour(clBlack);
        DrawLine(canvas, 10, 10, 50, 27);
        canvas.end();
    };
    QImage one = logicalImage(60, 40, 1);
    QImage two = logicalImage(60, 40, Ratio);
    draw(one);
    draw(two);
    const QImage reference = doubled(one);
    for (int x = 0; x < two.width(); ++x) {
        int count = 0;
        int first = -1;
        int last = -1;
        for (int y = 0; y < two.height(); ++y) {
            if (two.pixel(x, y) == rgbOf(clBlack)) {
                ++count;
                first = first < 0 ? y : first;
                last = y;
                bool nearReference = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int ry = std::clamp(y + dy, 0, reference.height() - 1);
                    nearReference = nearReference || reference.pixel(x, ry) == rgbOf(clBlack);
                }
                EXPECT_TRUE(nearReference) << "stray pixel " << x << ',' << y;
            }
        }
        const bool crossed = x >= 20 && x < 100;
        EXPECT_EQ(count, crossed ? 2 : 0) << "device column " << x;
        if (crossed) {
            EXPECT_EQ(last, first + 1) << "device column " << x;
        }
    }
    EXPECT_EQ(two.pixel(20, 20), rgbOf(clBlack));  // the start point's block is set
    EXPECT_EQ(two.pixel(21, 21), rgbOf(clBlack));
}

// DrawMarker(100, 100) covers the logical columns and rows 96 to 104: device 192 to 209.
TEST(HiDpiCanvas, MarkerCoversItsLogicalBoxInDevicePixels) {
    QImage image = logicalImage(140, 140, Ratio);
    QImageCanvas canvas;
    canvas.begin(&image);
    canvas.setPenColour(clBlack);
    canvas.setBrushColour(clRed);
    DrawMarker(canvas, 100, 100);
    canvas.end();
    EXPECT_EQ(extentOfAllBut(image, clWhite), (test::Extent{192, 192, 209, 209}));
    EXPECT_EQ(image.pixel(201, 201), rgbOf(clRed));    // the inside is filled
    EXPECT_EQ(image.pixel(192, 200), rgbOf(clBlack));  // the outline is two pixels thick
    EXPECT_EQ(image.pixel(193, 200), rgbOf(clBlack));
}

// An arrow head is filled at full resolution: its tip lies at the doubled end point.
TEST(HiDpiCanvas, ArrowHeadIsFilledAtTheDoubledTip) {
    QImage image = logicalImage(120, 40, Ratio);
    QImageCanvas canvas;
    canvas.begin(&image);
    canvas.setPenColour(clBlue);
    DrawArrow(canvas, 0, 20, 100, 20);
    canvas.end();
    const test::Extent head = extentOfAllBut(image.copy(150, 0, 90, 80), clWhite);
    EXPECT_EQ(head.right + 150, 201);  // the tip's logical column 100, both device columns
    EXPECT_EQ(image.pixel(190, 40), rgbOf(clBlue));
    EXPECT_EQ(image.pixel(180, 36), rgbOf(clBlue));  // the head is wider than the shaft
}

class HiDpiWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.control<QCheckBox>("CB7")->setChecked(false);
        test::sceneOf(window.engine()).ShowGrid = false;
        test::sceneOf(window.engine()).ShowMmPaper = false;
        test::sceneOf(window.engine()).ShowAxes = true;
        window.Darstellung();
        ASSERT_TRUE(test::waitUntilShown(window));
    }

    TFInter window;
};

// The panel is 857 x 672 logical pixels; the y axis stands at logical column 386 and the x
// axis on logical row 336. In the frame bitmap they cover device columns 772 and 773 and
// device rows 672 and 673.
TEST_F(HiDpiWindowTest, TheFrameBitmapHoldsTheAxesAtTheirDeviceColumnsAndRows) {
    const QImage& frame = window.frameBitmap();
    ASSERT_EQ(window.control<Panel>("P12")->size(), QSize(857, 672));
    EXPECT_EQ(frame.size(), QSize(1714, 1344));
    EXPECT_DOUBLE_EQ(frame.devicePixelRatio(), 2.0);
    const QRgb black = rgbOf(clBlack);
    for (const int y : {100, 101, 1100, 1101}) {  // logical rows 50 and 550, away from ticks
        EXPECT_NE(frame.pixel(771, y), black) << "row " << y;
        EXPECT_EQ(frame.pixel(772, y), black) << "row " << y;
        EXPECT_EQ(frame.pixel(773, y), black) << "row " << y;
        EXPECT_NE(frame.pixel(774, y), black) << "row " << y;
    }
    for (const int x : {130, 131, 1530, 1531}) {  // logical columns 65 and 765
        EXPECT_NE(frame.pixel(x, 671), black) << "column " << x;
        EXPECT_EQ(frame.pixel(x, 672), black) << "column " << x;
        EXPECT_EQ(frame.pixel(x, 673), black) << "column " << x;
        EXPECT_NE(frame.pixel(x, 674), black) << "column " << x;
    }
}

// What the paint box shows is the frame at its own resolution: a grab of the paint box has
// twice its logical size and the frame's device pixels.
TEST_F(HiDpiWindowTest, ThePaintBoxShowsTheFrameAtFullResolution) {
    const QPixmap shot = window.control<PaintBox>("PaintBox1")->grab();
    EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), 2.0);
    ASSERT_EQ(shot.size(), window.control<PaintBox>("PaintBox1")->size() * Ratio);
    const QImage shown = shot.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& frame = window.frameBitmap();
    EXPECT_EQ(differingPixels(shown, frame.copy(shown.rect())), 0);
    EXPECT_EQ(shown.pixel(772, 100), rgbOf(clBlack));
    EXPECT_EQ(shown.pixel(773, 101), rgbOf(clBlack));
}

// The mouse still speaks logical pixels: a click at logical (300, 200) adds a point there, and
// its marker covers the doubled box around it.
TEST_F(HiDpiWindowTest, AClickPlacesThePointInLogicalPixels) {
    QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_TRUE(test::waitUntilShown(window));
    ASSERT_EQ(test::sceneOf(window.engine()).PointCount, 1);
    const PixelPoint stored = test::sceneOf(window.engine()).Points[1];
    EXPECT_EQ(stored.x + window.engine().geometry().XShift, 300);
    EXPECT_EQ(stored.y, 200);
    const QImage& frame = window.frameBitmap();
    EXPECT_EQ(frame.pixel(601, 401), rgbOf(clRed));    // inside the marker round (300, 200)
    EXPECT_EQ(frame.pixel(592, 400), rgbOf(clBlack));  // its outline at logical column 296
}

}  // namespace
}  // namespace vs
