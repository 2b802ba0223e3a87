// The vector canvas covers the pixels the screen's canvas sets, wherever that is exact.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/scene/colour.h"
#include "drawingcheck.h"
#include "scriptedscene.h"
#include "shell/scene/pixelimage.h"
#include "shell/scene/qimagecanvas.h"
#include "shell/worksheet/paintercanvas.h"
#include "support/canvascontract.h"

namespace vs {
namespace {

using test::DrawingCheck;
using test::ScriptedScene;

// Vector drawings are compared at 4 image pixels per pixel of the drawing, the screen's
// bitmap blown up to the same size.
constexpr int Zoom = 4;

using Drawing = std::function<void(Canvas&)>;

// Draws at the drawing's own size and only then enlarges. The fast transformation picks the
// nearest pixel and never blends, so each screen pixel becomes a block of Zoom x Zoom equal
// pixels: a 40 x 30 drawing gives 160 x 120. Smooth scaling would add shades that no canvas drew
// and spoil the exact comparisons.
QImage onScreenCanvas(QSize size, const Drawing& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImageCanvas canvas;
    canvas.begin(&image);
    draw(canvas);
    canvas.end();
    return image.scaled(size * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Here the image is large from the start and the painter is scaled, so the drawing still speaks in
// its own pixels: row 5 covers image rows 20 to 23. With antialiasing on, an edge that misses an
// image pixel's border shows up as a blended shade instead of being rounded away.
QImage onPainterCanvas(QSize size, const Drawing& draw) {
    QImage image(size * Zoom, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Zoom, Zoom);
    PainterCanvas canvas(painter);
    draw(canvas);
    painter.end();
    return image;
}

// Share of the pixels that differ by more than a shade.
double differingShare(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p(a.pixel(x, y));
            const QColor q(b.pixel(x, y));
            // The differences of the three channels are added up. Eight steps in each channel make
            // 24 and still pass, while a fine paper line (0xFFFFC0) missing from white differs by
            // 63 in blue alone and counts.
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) >
                24) {
                ++differing;
            }
        }
    }
    // The share is of image pixels, not pixels of the drawing. For 160 x 120 a single differing
    // pixel already gives about 0.00005, so a comparison with 0.0 tolerates none.
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// The vector canvas drawn at Zoom image pixels a pixel; a pixel of the drawing has a colour
// where its whole block has one.
struct PainterTarget {
    // Antialiased slanted edges leave blocks of mixed colour, so they cannot match a bitmap's
    // slanted line pixel for pixel.
    static constexpr bool ExactSlants = false;

    // Takes down what an earlier start() set up, in reverse order: the canvas draws through the
    // painter and the painter paints on the image, so both must be gone before the image is
    // replaced.
    void start(int width, int height, Colour background) {
        frameCanvas.reset();
        painter.reset();
        image = QImage(QSize(width, height) * Zoom, QImage::Format_RGB32);
        image.fill(test::rgbOf(background));
        painter.emplace(&image);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->scale(Zoom, Zoom);
        frameCanvas.emplace(*painter);
    }
    // Only to be called between start() and finish(); outside them the optional is empty and must
    // not be dereferenced.
    Canvas& canvas() { return *frameCanvas; }
    // Ends painting so that at() reads a finished image. The painter object stays in place,
    // inactive, until the next start() or the destructor removes it.
    void finish() {
        frameCanvas.reset();
        painter->end();
    }
    // Pixel (2, 3) stands for image columns 8 to 11 and rows 12 to 15. If one of these 16 pixels
    // differs from the first, the answer is no colour at all, so a half-covered pixel is not
    // mistaken for a painted one.
    std::optional<Colour> at(int x, int y) const {
        const QRgb first = image.pixel(x * Zoom, y * Zoom);
        for (int dy = 0; dy < Zoom; ++dy) {
            for (int dx = 0; dx < Zoom; ++dx) {
                if (image.pixel(x * Zoom + dx, y * Zoom + dy) != first) {
                    return std::nullopt;
                }
            }
        }
        return test::colourOf(first);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // canvas goes before the painter and the painter before the image it paints on.
    QImage image;
    std::optional<QPainter> painter;
    std::optional<PainterCanvas> frameCanvas;
};

}  // namespace
}  // namespace vs

namespace vs::test {
// Runs the shared canvas contract against the vector canvas. The macro builds helper names from
// the suite's name, which have to be found from this namespace, so the unnamed one is closed for
// it; PainterTarget stays visible because it lies in the enclosing vs.
INSTANTIATE_TYPED_TEST_SUITE_P(Painter, CanvasContract, PainterTarget);
}  // namespace vs::test

namespace vs {
namespace {

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters and digits, without spaces.
struct ExactShape {
    const char* name;
    Drawing draw;
};

class ExactShapeTest : public ::testing::TestWithParam<ExactShape> {};

TEST_P(ExactShapeTest, CoversExactlyThePixelsOfTheScreen) {
    const QSize size(40, 30);
    const QImage screen = onScreenCanvas(size, GetParam().draw);
    const QImage vector = onPainterCanvas(size, GetParam().draw);
    // Without this check a shape that drew nothing on either canvas would pass, since two white
    // images agree.
    ASSERT_NE(screen, onScreenCanvas(size, [](Canvas&) {})) << "the case draws something";
    EXPECT_EQ(differingShare(screen, vector), 0.0);
}

// All edges here run along the axes and fall on whole pixels, so even with antialiasing no blended
// pixel is expected and the two images can be compared without any tolerance.
INSTANTIATE_TEST_SUITE_P(
    AxisParallelShapes, ExactShapeTest,
    ::testing::Values(ExactShape{"LineRightward", [](Canvas& c) { c.line(3, 5, 30, 5); }},
                      ExactShape{"LineLeftwardLeavesOutItsEnd",
                                 [](Canvas& c) { c.line(30, 5, 3, 5); }},
                      ExactShape{"LineDownward", [](Canvas& c) { c.line(7, 2, 7, 25); }},
                      ExactShape{"LineUpward", [](Canvas& c) { c.line(7, 25, 7, 2); }},
                      ExactShape{"LineInColour",
                                 [](Canvas& c) {
                                     c.setPenColour(test::MmCoarse);
                                     c.line(0, 10, 40, 10);
                                 }},
                      ExactShape{"DottedThreeOnThreeOff",
                                 [](Canvas& c) {
                                     // The lines are 37 and 27 pixels long. With a period of six,
                                     // the first ends one pixel into its seventh dash and the
                                     // second with a full dash, so both the start of the pattern
                                     // and its cut-off end are compared, in two directions.
                                     c.setPenStyle(PenStyle::Dot);
                                     c.setPenColour(clSilver);
                                     c.line(1, 4, 38, 4);
                                     c.line(20, 28, 20, 1);
                                 }},
                      ExactShape{"BoxWithOutlineAndInside",
                                 [](Canvas& c) {
                                     c.setBrushColour(clRed);
                                     c.rectangle(4, 3, 30, 20);
                                 }},
                      ExactShape{"BoxGivenBackwards",
                                 [](Canvas& c) {
                                     // The same corners as in the case before, the far one first.
                                     // Both canvases must agree on which row and column are left
                                     // out when the order is reversed.
                                     c.setBrushColour(clGreen);
                                     c.rectangle(30, 20, 4, 3);
                                 }},
                      ExactShape{"BoxWithClearInside",
                                 [](Canvas& c) {
                                     c.setBrushClear();
                                     c.setPenColour(clBlue);
                                     c.rectangle(4, 3, 30, 20);
                                 }},
                      ExactShape{"BoxTwoPixelsHigh",
                                 [](Canvas& c) {
                                     // From 3 to 5 there are only rows 3 and 4, both taken by the
                                     // outline. A brush pixel painted there would show as white
                                     // within it.
                                     c.setBrushColour(clWhite);
                                     c.rectangle(4, 3, 30, 5);
                                 }},
                      ExactShape{"BackgroundLargerThanTheImage",
                                 [](Canvas& c) {
                                     // The outline falls just outside the 40 x 30 image on all
                                     // four sides, so only the inside may be seen, right up to the
                                     // edges.
                                     c.setBrushColour(clSilver);
                                     c.rectangle(-1, -1, 41, 31);
                                 }},
                      ExactShape{"LaterShapesLieOverEarlierOnes",
                                 [](Canvas& c) {
                                     // The line crosses the red box and is itself covered by the
                                     // green one from column 10 on. The pen stays blue for the
                                     // last box, so its outline is compared in that colour too.
                                     c.setBrushColour(clRed);
                                     c.rectangle(2, 2, 20, 20);
                                     c.setPenColour(clBlue);
                                     c.line(0, 10, 40, 10);
                                     c.setBrushColour(clGreen);
                                     c.rectangle(10, 5, 30, 15);
                                 }}),
    [](const ::testing::TestParamInfo<ExactShape>& row) { return std::string(row.param.name); });

TEST(PainterCanvasTest, ALineOfNoLengthDrawsNothing) {
    const QImage empty = onPainterCanvas({20, 20}, [](Canvas&) {});
    // Images are compared exactly here. A pen whose caps reach beyond the ends of a line would
    // leave a dot even at length zero.
    EXPECT_EQ(onPainterCanvas({20, 20}, [](Canvas& c) { c.line(5, 5, 5, 5); }), empty);
}

TEST(PainterCanvasTest, MarkersAndSlantedLinesFollowTheScreenClosely) {
    const Drawing figure = [](Canvas& c) {
        c.setBrushColour(clRed);
        c.ellipse(16, 11, 25, 20);  // a marker, 9 pixels across
        c.line(0, 0, 39, 8);
        c.setBrushColour(clBlack);
        const std::array<PixelPoint, 3> head{PixelPoint{30, 5}, PixelPoint{38, 9},
                                             PixelPoint{30, 13}};
        c.polygon(head);
    };
    const QImage screen = onScreenCanvas({40, 30}, figure);
    const QImage vector = onPainterCanvas({40, 30}, figure);
    // The same reach (within half a pixel of the drawing), smoother edges.
    const test::Extent onScreen = test::extentOfAllBut(screen, clWhite);
    // Extents are in image pixels, so the allowance of Zoom / 2 is 2 image pixels.
    const test::Extent inVectors = test::extentOfAllBut(vector, clWhite);
    EXPECT_NEAR(inVectors.left, onScreen.left, Zoom / 2);
    EXPECT_NEAR(inVectors.top, onScreen.top, Zoom / 2);
    EXPECT_NEAR(inVectors.right, onScreen.right, Zoom / 2);
    EXPECT_NEAR(inVectors.bottom, onScreen.bottom, Zoom / 2);
    // Of 19200 image pixels fewer than 960 may differ, which leaves room for the smoothed rims but
    // not for a missing shape.
    EXPECT_LT(differingShare(screen, vector), 0.05);
    // The marker's inside is filled at its centre in both.
    EXPECT_EQ(QColor(vector.pixel(20 * Zoom + 2, 15 * Zoom + 2)), QColor(Qt::red));
}

TEST(PainterCanvasTest, TextStandsOnItsBoxAtTheSameSizeAsOnScreen) {
    const Drawing label = [](Canvas& c) {
        c.setFont(FontSpec{.name = "Verdana", .sizePt = 10, .colour = clBlack});
        c.setBrushColour(clSilver);
        c.textOut(5, 6, "A'");
    };
    const QImage screen = onScreenCanvas({40, 30}, label);
    const QImage vector = onPainterCanvas({40, 30}, label);
    // The box: its corners in the box colour in both, and nothing outside it.
    const test::Extent box = test::extentOfAllBut(screen, clWhite);
    // Guards the checks below: an empty extent would make the comparison of the boxes meaningless.
    ASSERT_GT(box.right, box.left);
    // The box has straight edges on whole pixels, so its extent must match exactly even though the
    // letters in it may not.
    EXPECT_EQ(test::extentOfAllBut(vector, clWhite), box);
    EXPECT_EQ(box.left, 5 * Zoom);
    EXPECT_EQ(box.top, 6 * Zoom);
    EXPECT_EQ(QColor(vector.pixel(box.left, box.top)), QColor(test::rgbOf(clSilver)));
    EXPECT_EQ(QColor(vector.pixel(box.right, box.bottom)), QColor(test::rgbOf(clSilver)));
    // Some letter pixels are dark.
    int dark = 0;
    // Right and bottom are the last columns and rows inside the box, hence the <=. Silver has a
    // lightness of 192, so the box itself does not count as dark. The test asks only that letters
    // are there, not what shape they have.
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            dark += QColor(vector.pixel(x, y)).lightness() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10);
}

TEST(PainterCanvasTest, AWholeFrameLooksAsOnScreenLayerByLayer) {
    const ScriptedScene scripted;
    const WorksheetPicture picture = scripted.picture();
    const QImage screen = onScreenCanvas(picture.size, picture.draw);
    const QImage vector = onPainterCanvas(picture.size, picture.draw);
    // Both images have Zoom pixels for each pixel of the drawing and start at its corner, so the
    // same checks fit both.
    DrawingCheck(screen, Zoom).expectScriptedScene();
    DrawingCheck(vector, Zoom).expectScriptedScene();
    // Texts are drawn a little differently; everything else lies on the same pixels.
    EXPECT_LT(differingShare(screen, vector), 0.01);
}

}  // namespace
}  // namespace vs
