// Frames in two layers over a run of switches, figures, idle moments and new sizes: every
// frame holds the background of its switches with the figure over it, the tiles called
// changed hold every pixel that differs from the frame before, and a background is drawn
// only when a switch or a size asks for it, once into the frame and once kept.
#include "core/raster/layeredframe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

#include "core/raster/rastercanvas.h"
#include "testbitmap.h"

namespace vs {
namespace {

using test::TestBitmap;

// Pixels that no drawing has written yet.
constexpr Colour Unwritten = 0x563412;

// A lesson in miniature: its background has stripes that depend on one switch, its figure a
// polygon and a line at places drawn from a seed.
struct MiniLesson {
    int width = 200;
    int height = 150;
    bool stripes = false;
    std::uint32_t figureSeed = 1;

    BackgroundKey key() const {
        BackgroundKey key;
        key.geometry.W = width;
        key.geometry.H = height;
        key.grid = stripes;
        return key;
    }
    void drawBackground(Canvas& c) const {
        c.setPenStyle(PenStyle::Solid);
        c.setPenWidth(1);
        c.setPenColour(clWhite);
        c.setBrushColour(clWhite);
        c.rectangle(-1, -1, width + 1, height + 1);
        c.setPenColour(stripes ? clGreen : clSilver);
        for (int x = stripes ? 2 : 5; x < width; x += stripes ? 7 : 10) {
            c.line(x, 0, x, height);
        }
    }
    void drawFigure(Canvas& c) const {
        std::mt19937 random(figureSeed);
        std::uniform_int_distribution<int> x(-20, width + 20);
        std::uniform_int_distribution<int> y(-20, height + 20);
        c.setPenColour(clRed);
        c.setBrushColour(clNavy);
        const std::array<PixelPoint, 3> corners{PixelPoint{x(random), y(random)},
                                                PixelPoint{x(random), y(random)},
                                                PixelPoint{x(random), y(random)}};
        c.polygon(corners);
        c.setPenColour(clBlue);
        c.line(x(random), y(random), x(random), y(random));
    }
};

class Painter final : public LayerPainter {
public:
    Painter(const MiniLesson& lesson, RasterCanvas& canvas, double ratio)
        : m_lesson(lesson), m_canvas(canvas), m_ratio(ratio) {
        fitBitmaps();
    }

    // A front end's new size: new bitmaps, whose pixels are garbage until drawn.
    void fitBitmaps() {
        frame = TestBitmap(m_lesson.width, m_lesson.height, m_ratio, Unwritten);
        kept = TestBitmap(m_lesson.width, m_lesson.height, m_ratio, Unwritten);
        keptKey.reset();
    }

    PixelBuffer bitmap(LayerTarget target) override {
        return target == LayerTarget::Frame ? frame.buffer() : kept.buffer();
    }
    void paintBackground(LayerTarget target) override {
        ++(target == LayerTarget::Frame ? backgroundsInFrame : backgroundsKept);
        if (target == LayerTarget::KeptBackground) {
            keptKey = m_lesson.key();
        }
        m_canvas.begin(bitmap(target));
        m_lesson.drawBackground(m_canvas);
        m_canvas.end();
    }
    void paintFigure() override {
        m_canvas.begin(frame.buffer());
        m_lesson.drawFigure(m_canvas);
        m_canvas.end();
    }

    TestBitmap frame{1, 1, 1.0, Unwritten};
    TestBitmap kept{1, 1, 1.0, Unwritten};
    int backgroundsInFrame = 0;
    int backgroundsKept = 0;
    std::optional<BackgroundKey> keptKey;  // the background the kept bitmap holds

private:
    const MiniLesson& m_lesson;
    RasterCanvas& m_canvas;
    double m_ratio;
};

// The frame as a whole: the background, then the figure, into a bitmap of its own.
TestBitmap wholeFrame(const MiniLesson& lesson, double ratio, bool withFigure = true) {
    TestBitmap whole(lesson.width, lesson.height, ratio, Unwritten);
    RasterCanvas canvas;
    canvas.begin(whole.buffer());
    lesson.drawBackground(canvas);
    if (withFigure) {
        lesson.drawFigure(canvas);
    }
    canvas.end();
    return whole;
}

int changedOutsideTheTiles(const TestBitmap& frame, const TestBitmap& last,
                           const DamageTiles& changed) {
    return frame.differingPixels(last,
                                 [&changed](int x, int y) { return !changed.contains(x, y); });
}

enum class Step { Figure, Switch, Idle, Resize };

class LayeredFrameTest : public ::testing::TestWithParam<double> {};

TEST_P(LayeredFrameTest, EveryFrameIsItsBackgroundWithTheFigureOverIt) {
    const double ratio = GetParam();
    MiniLesson lesson;
    RasterCanvas canvas;
    Painter painter(lesson, canvas, ratio);
    LayeredFrame frame;
    std::mt19937 random(11);
    std::discrete_distribution<int> steps({70, 12, 12, 6});
    TestBitmap last = painter.frame;
    bool sizeChanged = true;
    for (int i = 0; i < 300; ++i) {
        const auto step = static_cast<Step>(steps(random));
        const int inFrame = painter.backgroundsInFrame;
        const int kept = painter.backgroundsKept;
        if (step == Step::Idle) {
            const bool behind = frame.keptBehind();
            EXPECT_EQ(frame.keepBackground(lesson.key(), painter), behind) << "step " << i;
            EXPECT_EQ(painter.backgroundsKept, kept + (behind ? 1 : 0)) << "step " << i;
            EXPECT_FALSE(frame.keptBehind());
            EXPECT_TRUE(painter.kept == wholeFrame(lesson, ratio, false)) << "step " << i;
            continue;
        }
        bool switched = false;
        if (step == Step::Switch) {
            lesson.stripes = !lesson.stripes;
            switched = true;
        } else if (step == Step::Resize) {
            lesson.width += 13;
            lesson.height -= 3;
            painter.fitBitmaps();
            frame.forget();
            sizeChanged = true;
        }
        const bool wasBehind = frame.keptBehind();
        lesson.figureSeed = static_cast<std::uint32_t>(random());
        frame.draw(lesson.key(), canvas, painter);

        ASSERT_TRUE(painter.frame == wholeFrame(lesson, ratio)) << "step " << i;
        const bool whole = switched || sizeChanged;
        EXPECT_EQ(frame.wholeChanged(), whole) << "step " << i;
        EXPECT_EQ(painter.backgroundsInFrame, inFrame + (whole ? 1 : 0)) << "step " << i;
        EXPECT_EQ(painter.backgroundsKept, kept + (!whole && wasBehind ? 1 : 0)) << "step " << i;
        // Switched back to the background still kept, nothing is behind.
        EXPECT_EQ(frame.keptBehind(), painter.keptKey != lesson.key()) << "step " << i;
        if (!whole) {
            ASSERT_EQ(changedOutsideTheTiles(painter.frame, last, frame.changed()), 0)
                << "step " << i;
        }
        last = painter.frame;
        sizeChanged = false;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, LayeredFrameTest, ::testing::Values(1.0, 1.5, 2.0));

TEST(LayeredFrame, KeepsNoBackgroundThatNoLongerMatchesTheFrame) {
    MiniLesson lesson;
    RasterCanvas canvas;
    Painter painter(lesson, canvas, 1.0);
    LayeredFrame frame;
    frame.draw(lesson.key(), canvas, painter);
    lesson.stripes = true;  // switched, but not drawn yet
    EXPECT_FALSE(frame.keepBackground(lesson.key(), painter));
    EXPECT_EQ(painter.backgroundsKept, 0);

    frame.draw(lesson.key(), canvas, painter);
    EXPECT_TRUE(frame.keepBackground(lesson.key(), painter));
    EXPECT_FALSE(frame.keepBackground(lesson.key(), painter)) << "kept already";
    EXPECT_EQ(painter.backgroundsKept, 1);
}

TEST(LayeredFrame, WithoutAKeptBitmapEveryFrameDrawsItsBackground) {
    MiniLesson lesson;
    RasterCanvas canvas;
    Painter painter(lesson, canvas, 1.0);
    painter.kept = TestBitmap(10, 10, 1.0, Unwritten);  // of another size: cannot serve
    LayeredFrame frame;
    for (int i = 0; i < 3; ++i) {
        lesson.figureSeed = static_cast<std::uint32_t>(i + 5);
        frame.draw(lesson.key(), canvas, painter);
        EXPECT_TRUE(painter.frame == wholeFrame(lesson, 1.0));
        EXPECT_TRUE(frame.wholeChanged());
    }
    EXPECT_EQ(painter.backgroundsInFrame, 3);
    EXPECT_EQ(painter.backgroundsKept, 0);
}

}  // namespace
}  // namespace vs
