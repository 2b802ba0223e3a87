// The painter of the frame's layers on the lesson's engine: every frame holds exactly what
// the engine draws in one pass, whatever came before; a new background is kept only once,
// after its frame, and the tiles called changed hold every pixel that changed.
#include "core/frontend/framepainter.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/engine/lessonengine.h"
#include "core/practice/seriescode.h"
#include "core/raster/testbitmap.h"
#include "newcount.h"

namespace vs {
namespace {

using test::FakeGlyphPainter;
using test::TestBitmap;

constexpr Colour Unwritten = 0x563412;

// A front end's bitmaps at 1.5 device pixels per logical pixel; the kept one is made when
// first asked for. Counts the layers it is asked to draw.
class Bitmaps final : public FrameBitmaps {
public:
    explicit Bitmaps(BoxSize size)
        : frame(size.width, size.height, Ratio, Unwritten), m_size(size) {
        canvas().setGlyphPainter(&glyphs);
    }

    PixelBuffer bitmap(LayerTarget target) override {
        if (target == LayerTarget::Frame) {
            return frame.buffer();
        }
        if (!kept) {
            kept.emplace(m_size.width, m_size.height, Ratio, Unwritten);
        }
        return kept->buffer();
    }
    RasterCanvas& canvas() override { return m_canvas; }
    void beginLayer(LayerTarget target, FrameLayer layer) override {
        ++(target == LayerTarget::Frame ? frameLayers : keptLayers);
        EXPECT_TRUE(target == LayerTarget::Frame || layer == FrameLayer::Background)
            << "the figure goes into the frame only";
        m_canvas.begin(bitmap(target));
    }
    void endLayer(LayerTarget /*target*/, FrameLayer /*layer*/) override { m_canvas.end(); }

    static constexpr double Ratio = 1.5;
    TestBitmap frame;
    std::optional<TestBitmap> kept;
    FakeGlyphPainter glyphs;
    int frameLayers = 0;
    int keptLayers = 0;

private:
    BoxSize m_size;
    RasterCanvas m_canvas;
};

class FramePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.FormCreate(Panel);
        engine.FormShow();
    }

    // The frame drawn in one pass on fresh pixels.
    TestBitmap expected() const {
        TestBitmap reference(Panel.width, Panel.height, Bitmaps::Ratio, Unwritten);
        FakeGlyphPainter glyphs;
        RasterCanvas canvas;
        canvas.setGlyphPainter(&glyphs);
        canvas.begin(reference.buffer());
        engine.drawFrame(canvas);
        canvas.end();
        return reference;
    }

    // Every pixel that differs from `before` lies in a tile the painter called changed.
    void expectChangesInsideTheTiles(const TestBitmap& before) const {
        if (painter.wholeChanged()) {
            return;
        }
        for (int y = 0; y < bitmaps.frame.height(); ++y) {
            for (int x = 0; x < bitmaps.frame.width(); ++x) {
                if (before.at(x, y) != bitmaps.frame.at(x, y)) {
                    ASSERT_TRUE(painter.changed().contains(x, y)) << x << ", " << y;
                }
            }
        }
    }

    static constexpr BoxSize Panel{420, 300};
    LessonEngine engine;
    Bitmaps bitmaps{Panel};
    FramePainter painter{bitmaps};
};

TEST_F(FramePainterTest, AFirstFrameDrawsItsBackgroundIntoTheFrameAndKeepsItLater) {
    painter.draw(engine);
    EXPECT_EQ(bitmaps.frame, expected());
    EXPECT_TRUE(painter.wholeChanged());
    EXPECT_TRUE(painter.backgroundDrawn());
    EXPECT_FALSE(bitmaps.kept.has_value()) << "the first frame touches one bitmap";
    EXPECT_TRUE(painter.keptBehind());
    EXPECT_TRUE(painter.keepBackground(engine));
    EXPECT_FALSE(painter.keptBehind());
    EXPECT_FALSE(painter.keepBackground(engine)) << "kept once";
    EXPECT_EQ(bitmaps.keptLayers, 1);
    EXPECT_EQ(bitmaps.frame.damagedGuards(), 0);
    EXPECT_EQ(bitmaps.kept->damagedGuards(), 0);
}

// The pupil's steps: points, a slider, a switch, a new background not yet kept; each frame
// equals the frame drawn in one pass.
TEST_F(FramePainterTest, EveryFrameIsTheEnginesWholeFrame) {
    painter.draw(engine);
    painter.keepBackground(engine);
    const auto step = [this](const char* what, auto&& change, bool background) {
        SCOPED_TRACE(what);
        const TestBitmap before = bitmaps.frame;
        const int keptLayers = bitmaps.keptLayers;
        change();
        painter.draw(engine);
        EXPECT_EQ(bitmaps.frame, expected());
        EXPECT_EQ(painter.backgroundDrawn(), background);
        EXPECT_EQ(painter.wholeChanged(), background && bitmaps.keptLayers == keptLayers);
        expectChangesInsideTheTiles(before);
    };
    step(
        "a point", [this] { engine.PB1MD(MouseButton::Left, 250, 120); }, false);
    step(
        "another", [this] { engine.PB1MD(MouseButton::Left, 300, 200); }, false);
    step(
        "the slider", [this] { engine.trackBarScrolled("TB1", 37); }, false);
    step(
        "the axes off", [this] { engine.buttonClicked("S14"); }, true);
    // The new background is not kept yet: the next figure frame keeps it first.
    step(
        "a point after the switch", [this] { engine.PB1MD(MouseButton::Left, 100, 100); }, true);
    EXPECT_FALSE(painter.keptBehind());
    step(
        "a drag", [this] { engine.PB1MM(110, 90); }, false);
}

// Practice draws on the same layers: each frame is the engine's whole frame, and a figure frame
// of practice (a point dragged) takes no heap memory.
TEST_F(FramePainterTest, PracticeFramesAreWholeFramesWithoutHeapMemory) {
    painter.draw(engine);
    painter.keepBackground(engine);
    const auto step = [this](const char* what, auto&& change) {
        SCOPED_TRACE(what);
        const TestBitmap before = bitmaps.frame;
        change();
        painter.draw(engine);
        painter.keepBackground(engine);
        EXPECT_EQ(bitmaps.frame, expected());
        expectChangesInsideTheTiles(before);
    };
    step("into practice", [this] {
        engine.openSeries(writeSeriesCode({TaskKind::DrawImage, 1, 5, 3}));
    });
    step("a point", [this] { engine.PB1MD(MouseButton::Left, 260, 150); });
    step("dragged", [this] { engine.PB1MM(210, 100); });
    step("checked", [this] { engine.buttonClicked("D5"); });
    step("a hint", [this] { engine.buttonClicked("D5"); });
    step("moved on", [this] {
        engine.PB1MU(MouseButton::Left, 210, 100);
        engine.buttonClicked("D5");
        engine.buttonClicked("D6");
    });
    engine.PB1MD(MouseButton::Left, 260, 150);
    engine.PB1MM(210, 100);
    painter.draw(engine);
    engine.PB1MM(160, 150);
    const test::NewCount count;
    painter.draw(engine);
    EXPECT_EQ(count.news(), 0);
    step("back to the lesson", [this] { engine.buttonClicked("D4"); });
}

TEST_F(FramePainterTest, ForgettingDrawsTheWholeFrameAgain) {
    painter.draw(engine);
    painter.keepBackground(engine);
    const int frameLayers = bitmaps.frameLayers;
    painter.forget();
    painter.draw(engine);
    EXPECT_TRUE(painter.wholeChanged());
    EXPECT_EQ(bitmaps.frameLayers, frameLayers + 2) << "the background and the figure";
    EXPECT_EQ(bitmaps.frame, expected());
}

}  // namespace
}  // namespace vs
