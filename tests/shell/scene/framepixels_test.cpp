// Whole frames composed on the QImage canvas, checked at the pixels the frame's geometry fixes:
// lines, ticks, grid and paper colours, arrow heads and markers. Glyph pixels are never checked.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "core/scene/framecomposer.h"
#include "pixelimage.h"
#include "shell/scene/qimagecanvas.h"

namespace vs {
namespace {

using test::countOf;
using test::rgbOf;

constexpr Colour MmFine = 0xFFFFC0;
constexpr Colour MmCoarse = 0xFFFF80;

using Pixels = std::vector<std::pair<int, int>>;

class FramePixelsTest : public ::testing::Test {
protected:
    // A panel and paint box of the given size: the x axis on row OriginPx, the y axis on
    // column OriginPx + XShift (for 857 x 672: row 336, column 386).
    void draw(int w = 857, int h = 672, bool arrows = true) {
        resetGeometry(scene, w, h);
        image = QImage(w, h, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        canvas.begin(&image);
        Darstellungx(canvas, scene, frameGeometry(scene, {w, h}, {w, h}), arrows);
        canvas.end();
    }

    void expectColour(const Pixels& pixels, Colour colour) const {
        for (const auto& [x, y] : pixels) {
            EXPECT_EQ(image.pixel(x, y), rgbOf(colour))
                << "pixel " << x << ',' << y << " is " << std::hex << image.pixel(x, y);
        }
    }

    // All pixels from (x1, y1) to (x2, y2) inclusive along a row or a column.
    static Pixels run(int x1, int y1, int x2, int y2) {
        Pixels result;
        for (int x = x1; x <= x2; ++x) {
            for (int y = y1; y <= y2; ++y) {
                result.emplace_back(x, y);
            }
        }
        return result;
    }

    Scene scene;
    QImage image;
    QImageCanvas canvas;
};

TEST_F(FramePixelsTest, EmptyFrameIsWhiteToTheEdges) {
    draw();
    EXPECT_EQ(countOf(image, clWhite), 857 * 672);
}

TEST_F(FramePixelsTest, AxesOfTheLessonWindow) {
    scene.ShowAxes = true;
    draw();
    expectColour(run(10, 336, 837, 336), clBlack);  // shaft up to 836, the head's tip at 837
    expectColour({{9, 336}, {838, 336}, {386, 653}, {386, 19}, {822, 332}, {381, 34}}, clWhite);
    expectColour(run(823, 332, 823, 340), clBlack);  // base of the x head
    expectColour({{830, 336}, {830, 334}, {830, 338}}, clBlack);
    expectColour(run(386, 20, 386, 652), clBlack);  // y axis, tip at row 20
    expectColour(run(382, 34, 390, 34), clBlack);   // base of the y head
}

TEST_F(FramePixelsTest, TicksOfTheFourSeries) {
    scene.ShowAxes = true;
    draw();
    // x ticks cover rows 334..338, y ticks columns 384..388.
    for (int x = 436; x <= 786; x += 50) {
        expectColour(run(x, 334, x, 338), clBlack);
        expectColour({{x, 333}, {x - 1, 334}, {x + 1, 334}}, clWhite);
    }
    for (int x = 336; x >= 36; x -= 50) {
        expectColour(run(x, 334, x, 338), clBlack);
        expectColour({{x, 333}}, clWhite);
    }
    for (int y = 286; y >= 36; y -= 50) {
        expectColour(run(384, y, 388, y), clBlack);
        expectColour({{389, y}, {384, y - 1}}, clWhite);
    }
    for (int y = 386; y <= 636; y += 50) {
        expectColour(run(384, y, 388, y), clBlack);
        expectColour({{389, y}}, clWhite);
    }
    expectColour({{836, 334}}, clWhite);  // no ninth tick on the positive x axis
}

TEST_F(FramePixelsTest, NarrowPanelStillDrawsTheFirstPositiveXTick) {
    scene.ShowAxes = true;
    draw(230, 600);  // OriginPx 115, XShift 0: 115 pixels right of the y axis
    expectColour(run(165, 113, 165, 117), clBlack);
    expectColour({{215, 113}, {215, 114}}, clWhite);
}

TEST_F(FramePixelsTest, DottedGridThroughTheOrigin) {
    scene.ShowGrid = true;
    draw();
    // Vertical lines start at row 1, horizontal ones at column 1; three dots on, three off.
    for (int x = 36; x <= 836; x += 50) {
        expectColour({{x, 1}, {x, 2}, {x, 3}, {x, 7}, {x, 337}}, clSilver);
        expectColour({{x, 0}, {x, 4}, {x, 5}, {x, 6}}, clWhite);
    }
    for (int y = 36; y <= 636; y += 50) {
        expectColour({{1, y}, {2, y}, {3, y}, {7, y}}, clSilver);
        expectColour({{0, y}, {4, y}, {5, y}, {6, y}}, clWhite);
    }
    expectColour({{386, 336}, {386, 337}}, clSilver);
    expectColour({{35, 1}, {37, 1}, {1, 35}, {1, 37}, {856, 671}}, clWhite);
}

TEST_F(FramePixelsTest, MillimetrePaperColoursWhereLinesCross) {
    scene.ShowMmPaper = true;
    draw();
    expectColour({{6, 5}, {16, 1}, {846, 671}, {20, 6}, {1, 6}, {36, 6}, {386, 346}}, MmFine);
    expectColour({{36, 5}, {386, 1}, {20, 36}, {6, 36}, {36, 36}, {386, 336}}, MmCoarse);
    expectColour({{0, 6}, {6, 0}, {0, 36}, {7, 7}, {855, 670}}, clWhite);
}

TEST_F(FramePixelsTest, PaperCoversTheGridWhereTheyMeet) {
    scene.ShowGrid = true;
    scene.ShowMmPaper = true;
    draw();
    EXPECT_EQ(countOf(image, clSilver), 0);
    expectColour({{36, 1}, {36, 4}, {386, 337}}, MmCoarse);
}

TEST_F(FramePixelsTest, AxisNumbersAreTransparentOverThePaper) {
    scene.ShowMmPaper = true;
    scene.ShowAxes = true;
    draw();
    // The number 1 of the first x tick stands at (436, 338) over the fine line on row 346;
    // an opaque box would hide the whole row there, a glyph only a few pixels of it.
    int paperLeft = 0;
    for (int x = 436; x < 443; ++x) {
        paperLeft += image.pixel(x, 346) == rgbOf(MmFine) ? 1 : 0;
    }
    EXPECT_GE(paperLeft, 3);
    expectColour(run(10, 336, 837, 336), clBlack);  // the axis covers the paper
}

class FigurePixelsTest : public FramePixelsTest {
protected:
    // A (300, 500), B (400, 500), C (350, 300); drawn 50 pixels to the right (XShift).
    void placeTriangle() {
        scene.PointCount = 3;
        scene.Points[1] = PixelPoint{300, 500};
        scene.Points[2] = PixelPoint{400, 500};
        scene.Points[3] = PixelPoint{350, 300};
    }
};

TEST_F(FigurePixelsTest, ZeroTranslationHidesTheImageMarkers) {
    scene.PointCount = 1;
    scene.Points[1] = PixelPoint{300, 300};
    draw();
    EXPECT_EQ(countOf(image, clGreen), 0);
    expectColour({{350, 300}, {347, 300}, {350, 303}}, clRed);
    expectColour({{350, 296}, {346, 300}, {354, 300}, {350, 304}}, clBlack);
    expectColour({{345, 300}, {350, 295}, {349, 290}}, clWhite);
}

TEST_F(FigurePixelsTest, LargeVerticalTranslation) {
    placeTriangle();
    scene.VShift = 400;  // images A' (350, 100), B' (450, 100), C' (400, -100) on screen
    draw();
    expectColour({{350, 100}, {450, 100}, {352, 101}}, clGreen);
    expectColour({{350, 500}, {450, 500}, {400, 300}}, clRed);
    expectColour({{346, 100}, {354, 100}, {350, 104}, {450, 504}}, clBlack);
    // Image edges in blue: A'-B' along row 100, B'-C' leaving the top at (425, 0).
    expectColour({{400, 100}, {420, 100}, {440, 60}, {425, 0}}, clBlue);
    // Point edges and arrows in black: A-B along row 500, B-C on the diagonal, the arrow
    // from C up through the top edge, the filled head under A'.
    expectColour({{400, 500}, {425, 400}, {400, 200}, {400, 0}, {348, 110}, {350, 300}}, clBlack);
    expectColour({{345, 100}, {300, 300}, {600, 300}}, clWhite);
}

TEST_F(FigurePixelsTest, WithoutArrowsOnlyEdgesAndMarksRemain) {
    placeTriangle();
    scene.VShift = 400;
    draw(857, 672, false);
    expectColour({{400, 200}, {400, 0}, {348, 110}, {350, 300}}, clWhite);
    expectColour({{400, 100}, {440, 60}}, clBlue);
    expectColour({{400, 500}, {425, 400}}, clBlack);
    expectColour({{350, 100}}, clGreen);
    expectColour({{350, 500}}, clRed);
}

}  // namespace
}  // namespace vs
