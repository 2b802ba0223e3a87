// A figure over a kept background: copying back only the last figure's tiles gives the pixels
// of copying the whole background, and the tiles called changed hold every pixel that differs
// from the last frame, at whole and fractional ratios, with figures that reach outside.
#include "core/raster/framelayers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/raster/damagetiles.h"
#include "core/raster/devicegrid.h"
#include "core/raster/rastercanvas.h"
#include "testbitmap.h"

namespace vs {
namespace {

using test::TestBitmap;

using Box = DamageTiles::Box;

std::vector<Box> boxesOf(const DamageTiles& tiles) {
    std::vector<Box> boxes;
    tiles.forEachBox([&](const Box& box) { boxes.push_back(box); });
    return boxes;
}

struct MarkCase {
    const char* name;
    // 64 bits wide, so that a case can lie far beyond the int range.
    std::array<std::int64_t, 4> box;  // x1, y1, x2, y2 inclusive
    std::vector<Box> expected;        // on a bitmap of 100 x 70
};

// Tiles are 32 pixels square, cut short at the right and bottom: columns begin at 0, 32, 64 and
// 96, rows at 0, 32 and 64. In "two rows", x 40 to 70 touches columns 1 and 2, and y 20 to 40
// touches rows 0 and 1, giving one box from 32 to 95 in each row.
TEST(DamageTiles, MarksTheTilesABoxTouchesClippedToTheBitmap) {
    const std::vector<MarkCase> cases{
        {"one pixel", {0, 0, 0, 0}, {{0, 0, 31, 31}}},
        {"a tile's last pixel", {31, 31, 31, 31}, {{0, 0, 31, 31}}},
        {"across a tile edge", {31, 5, 32, 5}, {{0, 0, 63, 31}}},
        {"the ragged last tiles", {99, 69, 99, 69}, {{96, 64, 99, 69}}},
        {"far outside", {-5000, -5000, -1, -1}, {}},
        {"everything and more",
         {-9000000000, -9000000000, 9000000000, 9000000000},
         {{0, 0, 99, 31}, {0, 32, 99, 63}, {0, 64, 99, 69}}},
        {"two rows", {40, 20, 70, 40}, {{32, 0, 95, 31}, {32, 32, 95, 63}}},
        {"inside out", {50, 50, 40, 40}, {}},
    };
    for (const MarkCase& c : cases) {
        DamageTiles tiles;
        tiles.resize(100, 70);
        tiles.mark(c.box[0], c.box[1], c.box[2], c.box[3]);
        EXPECT_EQ(boxesOf(tiles), c.expected) << c.name;
        EXPECT_EQ(tiles.isEmpty(), c.expected.empty()) << c.name;
    }
}

TEST(DamageTiles, UnitesClearsAndMarksAll) {
    DamageTiles a;
    DamageTiles b;
    a.resize(100, 70);
    b.resize(100, 70);
    a.mark(0, 0, 0, 0);
    b.mark(64, 0, 64, 0);
    a.unite(b);
    // Neighbouring marked tiles in a row share a box, but here column 1 is free between columns 0
    // and 2, so two boxes remain.
    EXPECT_EQ(boxesOf(a), (std::vector<Box>{{0, 0, 31, 31}, {64, 0, 95, 31}}));
    // The answer is for the whole tile: only pixel (64, 0) was marked, yet (70, 3) lies in the
    // same tile and counts.
    EXPECT_TRUE(a.contains(70, 3));
    EXPECT_FALSE(a.contains(40, 3));
    EXPECT_FALSE(a.contains(-1, 3));

    a.clear();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(boxesOf(a).empty());

    DamageTiles other;
    other.resize(10, 10);
    a.unite(other);  // of another size: nothing can be said, so all of it
    // One full-width box for each of the three tile rows; `a` keeps its own size of 100 x 70.
    EXPECT_EQ(boxesOf(a).size(), 3U);
    EXPECT_TRUE(a.contains(99, 69));
}

// A span runs from a row's first marked tile to its last, including unmarked ones between, and
// rows below each other with equal spans become one box. Columns 0 and 3 in rows 0 and 1 thus give
// a single box, 0 to 127 by 0 to 63.
std::vector<Box> spansOf(const DamageTiles& tiles) {
    std::vector<Box> boxes;
    tiles.forEachSpan([&](const Box& box) { boxes.push_back(box); });
    return boxes;
}

TEST(DamageTiles, SpansHoldEveryMarkedTileInFewBoxes) {
    DamageTiles tiles;
    tiles.resize(200, 150);  // 7 x 5 tiles, the last ones ragged
    EXPECT_TRUE(spansOf(tiles).empty());
    tiles.mark(5, 5, 5, 40);         // rows 0 and 1: column 0
    tiles.mark(100, 5, 100, 40);     // ... and column 3
    tiles.mark(199, 149, 199, 149);  // the last tile alone
    EXPECT_EQ(spansOf(tiles), (std::vector<Box>{{0, 0, 127, 63}, {192, 128, 199, 149}}));
    tiles.mark(40, 70, 40, 70);  // row 2: column 1, between two rows of other spans
    EXPECT_EQ(spansOf(tiles),
              (std::vector<Box>{{0, 0, 127, 63}, {32, 64, 63, 95}, {192, 128, 199, 149}}));
    tiles.markAll();
    EXPECT_EQ(spansOf(tiles), (std::vector<Box>{{0, 0, 199, 149}}));
}

// Glyphs as blocks of ink that reach one logical pixel beyond the measured box on each side,
// as a slanted or smoothed glyph does.
class InkGlyphs final : public GlyphPainter {
public:
    // draw() writes straight into this buffer and not through the canvas, so it must be set to the
    // bitmap the canvas is about to begin on; otherwise the text lands in the previous one.
    void setTarget(const PixelBuffer& buffer) { m_buffer = buffer; }
    // The overhang is left out of the measured size on purpose: "P'" measures 12 x 12 although its
    // ink is two logical pixels wider.
    Extent measure(const FontSpec& /*font*/, std::string_view text) override {
        return Extent{6 * static_cast<int>(text.size()), 12};
    }
    void draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
              std::string_view text) override {
        const DeviceGrid grid(ratio);
        // The overhang in device pixels: one logical pixel is 2 at ratio 1.5 and 1 at ratio 1.25.
        const auto reach = static_cast<int>(grid.span(1));
        const int right = deviceX + static_cast<int>(grid.span(6 * static_cast<int>(text.size())));
        const int bottom = deviceY + static_cast<int>(grid.span(12));
        const std::uint32_t ink = pixelWord(font.colour, m_buffer.layout);
        for (int y = deviceY; y < bottom; ++y) {
            for (int x = deviceX - reach; x < right + reach; ++x) {
                // Clipped here because figures place text partly or wholly outside the bitmap.
                // Every third pixel along a row stays bare, so the background must also be right
                // between the ink.
                if (x >= 0 && y >= 0 && x < m_buffer.width && y < m_buffer.height &&
                    (x + y) % 3 != 0) {
                    m_buffer.pixels[y * m_buffer.stride + x] = ink;
                }
            }
        }
    }

private:
    PixelBuffer m_buffer;
};

// Pixels that no drawing has written yet.
constexpr Colour Unwritten = 0x563412;

// A background of stripes and dotted lines, so that a wrongly restored pixel shows.
void drawBackground(Canvas& canvas, int width, int height) {
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setBrushColour(clWhite);
    canvas.setPenColour(clWhite);
    canvas.rectangle(0, 0, width, height);
    // The stripes repeat every 30 columns: 0 is silver and dotted, 5 green, 10 silver, 15 green
    // and dotted, 20 silver, 25 green. At ratio 1 a tile copied from one tile aside would not
    // match.
    for (int x = 0; x < width; x += 5) {
        canvas.setPenColour(x % 10 == 0 ? clSilver : clGreen);
        canvas.setPenStyle(x % 15 == 0 ? PenStyle::Dot : PenStyle::Solid);
        canvas.line(x, 0, x, height);
    }
}

// One figure of many kinds of shape, its places drawn from `random`, some of it outside.
void drawFigure(Canvas& canvas, std::mt19937& random, int width, int height) {
    std::uniform_int_distribution<int> x(-40, width + 40);
    std::uniform_int_distribution<int> y(-40, height + 40);
    std::uniform_int_distribution<int> pen(1, 4);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(pen(random));
    canvas.setPenColour(clRed);
    canvas.setBrushColour(clSilver);
    const std::array<PixelPoint, 4> corners{
        PixelPoint{x(random), y(random)}, PixelPoint{x(random), y(random)},
        PixelPoint{x(random), y(random)}, PixelPoint{x(random), y(random)}};
    canvas.polygon(corners);
    canvas.setPenColour(clBlue);
    // The order in which the arguments draw from `random` is up to the compiler. That does no
    // harm, since both drawings of a figure run this same code.
    canvas.line(x(random), y(random), x(random), y(random));
    // Shared by both ends, which makes the line horizontal; `down` does the same for a vertical
    // one.
    const int across = y(random);
    canvas.line(x(random), across, x(random), across);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Dot);
    const int down = x(random);
    canvas.line(down, y(random), down, y(random));
    canvas.line(x(random), y(random), x(random), y(random));
    canvas.setPenStyle(PenStyle::Solid);
    const int cx = x(random);
    const int cy = y(random);
    canvas.ellipse(cx - 6, cy - 6, cx + 7, cy + 7);
    canvas.setFont(FontSpec{.colour = clNavy});
    canvas.textOut(x(random), y(random), "P'");
    // Without a brush no text box is filled behind the "A", so the glyph's own ink, overhang
    // included, is what has to be restored later.
    canvas.setBrushClear();
    canvas.textOut(x(random), y(random), "A");
}

class FrameLayersTest : public ::testing::TestWithParam<double> {};

TEST_P(FrameLayersTest, FiguresOverTheKeptBackgroundAreThoseOverAWholeCopy) {
    const double ratio = GetParam();
    constexpr int Width = 230;
    constexpr int Height = 170;
    TestBitmap background(Width, Height, ratio, Unwritten);
    // The frame starts unlike the background, so the first step passes only if the whole
    // background is copied in.
    TestBitmap frame(Width, Height, ratio, Unwritten);
    TestBitmap whole(Width, Height, ratio, Unwritten);
    InkGlyphs glyphs;
    RasterCanvas canvas;
    canvas.setGlyphPainter(&glyphs);
    glyphs.setTarget(background.buffer());
    canvas.begin(background.buffer());
    drawBackground(canvas, Width, Height);
    canvas.end();

    FrameLayers layers;
    // A fixed seed, so a failing step number can be reproduced.
    std::mt19937 random(7);
    TestBitmap last = frame;
    for (int step = 0; step < 150; ++step) {
        // The generator's state before the figure, kept so that the reference below can replay the
        // same figure.
        const std::mt19937 figure = random;
        // beginFigure comes before the canvas begins on the frame and endFigure after it ends;
        // changed() is read only after that.
        layers.beginFigure(canvas, frame.buffer(), background.buffer());
        glyphs.setTarget(frame.buffer());
        canvas.begin(frame.buffer());
        drawFigure(canvas, random, Width, Height);
        canvas.end();
        layers.endFigure(canvas);

        // The reference is drawn outside the beginFigure and endFigure pair, so it is not part of
        // the layers' figure. A tile not restored in `frame` would still show the previous figure
        // here.
        whole = background;
        std::mt19937 again = figure;
        glyphs.setTarget(whole.buffer());
        canvas.begin(whole.buffer());
        drawFigure(canvas, again, Width, Height);
        canvas.end();
        ASSERT_TRUE(frame == whole) << "step " << step;

        const DamageTiles& changed = layers.changed();
        int outside = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // A pixel can differ because the new figure covers it or because the last one has
                // gone from it, so the changed tiles have to hold both figures.
                outside += frame.at(x, y) != last.at(x, y) && !changed.contains(x, y) ? 1 : 0;
            }
        }
        ASSERT_EQ(outside, 0) << "changed pixels outside the changed tiles, step " << step;
        if (step > 0) {
            EXPECT_LT(boxesOf(changed).size(), std::size_t(frame.height() / 32 + 1) * 8)
                << "a figure frame changes some tiles, not all";
        }
        last = frame;
    }
}

// At 1.5 logical pixels are by turns two and one device pixels wide, with edges 0, 2, 3, 5. Marks
// rounded differently from the drawing would miss pixels there.
INSTANTIATE_TEST_SUITE_P(Ratios, FrameLayersTest, ::testing::Values(1.0, 1.25, 1.5, 2.0));

TEST(FrameLayers, AfterANewBackgroundOrSizeTheWholeFrameIsCopiedAndChanged) {
    TestBitmap background(100, 70, 1.0, Unwritten);
    TestBitmap frame(100, 70, 1.0, Unwritten);
    RasterCanvas canvas;
    canvas.begin(background.buffer());
    drawBackground(canvas, 100, 70);
    canvas.end();
    FrameLayers layers;
    // All calls share `layers`, so each result depends on the calls before it and their order
    // matters.
    const auto drawDot = [&](TestBitmap& target, TestBitmap& under) {
        layers.beginFigure(canvas, target.buffer(), under.buffer());
        canvas.begin(target.buffer());
        canvas.setPenColour(clRed);
        canvas.line(3, 3, 4, 3);
        canvas.end();
        layers.endFigure(canvas);
        return boxesOf(layers.changed());
    };
    const std::vector<Box> all{{0, 0, 99, 31}, {0, 32, 99, 63}, {0, 64, 99, 69}};
    EXPECT_EQ(drawDot(frame, background), all) << "the first frame";
    // This pixel is far from the dot, so it can only match if the background was copied there.
    EXPECT_EQ(background.at(50, 50), frame.at(50, 50));
    // The same dot again alters no pixel, yet its tile is reported: changed tiles may hold more
    // than the real differences, never less.
    EXPECT_EQ(drawDot(frame, background), (std::vector<Box>{{0, 0, 31, 31}}));

    // The call alone is enough to make the next frame whole again; the background's pixels and
    // size are the same as before.
    layers.backgroundRedrawn();
    EXPECT_EQ(drawDot(frame, background), all);

    TestBitmap larger(120, 70, 1.0, Unwritten);
    TestBitmap largerBackground(120, 70, 1.0, Unwritten);
    // Here the new size does it, without a call to backgroundRedrawn.
    EXPECT_EQ(drawDot(larger, largerBackground).front(), (Box{0, 0, 119, 31}));

    TestBitmap smaller(60, 70, 1.0, Unwritten);  // a background of another size is not copied
    // Taken in a tile the dot does not touch, so only a copy of the background could alter it.
    const std::uint32_t before = smaller.at(40, 40);
    drawDot(smaller, larger);
    EXPECT_EQ(smaller.at(40, 40), before);
}

}  // namespace
}  // namespace vs
