// Coordinates far outside the bitmap, up to the whole int range, at several ratios: nothing
// is written outside the bitmap, and what reaches it is drawn. And the band-by-band writing
// of lines and boxes gives the pixels of drawing each call in turn.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/raster/damagetiles.h"
#include "core/raster/rastercanvas.h"
#include "core/scene/primitives.h"
#include "testbitmap.h"

namespace vs {
namespace {

using test::FakeGlyphPainter;
using test::TestBitmap;

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

enum class Expect { Untouched, Touched, Filled };

struct ClipCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    Expect expect;
};

const std::array<ClipCase, 12> ClipCases{{
    {"LineAlongTheEdges",
     [](Canvas& c) {
         c.line(-1, 0, 61, 0);
         c.line(59, -5, 59, 45);
         c.line(70, 39, -10, 39);
         c.line(0, 50, 0, -10);
     },
     Expect::Touched},
    {"LinesJustOutside",
     [](Canvas& c) {
         c.line(-1, -10, -1, 50);
         c.line(60, -10, 60, 50);
         c.line(-10, -1, 70, -1);
         c.line(-10, 40, 70, 40);
         c.line(-20, 20, 0, 60);
     },
     Expect::Untouched},
    {"FarAcross",
     [](Canvas& c) {
         c.line(-100000, 20, 100000, 21);
         c.line(30, -100000, 29, 100000);
         c.line(Min, Min, Max, Max);
         c.line(Max, Min, Min, Max);
     },
     Expect::Touched},
    {"FarOutside",
     [](Canvas& c) {
         c.line(Min, Min, Max, Min);
         c.line(Max, Max, Max, Min);
         c.line(100000, 100000, 200000, 100001);
         DrawMarker(c, Max, Max);
         DrawMarker(c, -100000, 20);
         c.textOut(Max, 10, "G'");
         c.textOut(10, Min, "G'");
         c.textOut(-100000, 10, "G'");
         DrawArrow(c, 100000, 100000, 100000, 100100);
         c.ellipse(Min, Min, Min + 10, Max);
     },
     Expect::Untouched},
    {"DottedFarAcross",
     [](Canvas& c) {
         c.setPenStyle(PenStyle::Dot);
         c.line(Min, 5, Max, 5);
         c.line(5, Max, 5, Min);
         c.line(-99999, -100000, 100000, 100001);
         c.line(Max, Min, Min, Max);
     },
     Expect::Touched},
    {"HugeRectangle", [](Canvas& c) { c.rectangle(Min, Min, Max, Max); }, Expect::Filled},
    {"HugeEllipse", [](Canvas& c) { c.ellipse(-100000, -100000, 100000, 100000); }, Expect::Filled},
    {"WholeRangeEllipse", [](Canvas& c) { c.ellipse(Min, Min, Max, Max); }, Expect::Filled},
    {"HugePolygon",
     [](Canvas& c) {
         const std::array<PixelPoint, 3> corners{
             PixelPoint{-100000, -100000}, PixelPoint{100000, 0}, PixelPoint{-100000, 100000}};
         c.polygon(corners);
     },
     Expect::Filled},
    {"ExtremePolygon",
     [](Canvas& c) {
         const std::array<PixelPoint, 4> corners{PixelPoint{Min, Min}, PixelPoint{Max, Min},
                                                 PixelPoint{Max, Max}, PixelPoint{Min, Max}};
         c.polygon(corners);
     },
     Expect::Filled},
    {"TextAcrossTheCorner",
     [](Canvas& c) {
         c.textOut(-5, -5, "-8");
         c.textOut(55, 35, "-8");
     },
     Expect::Touched},
    {"WidePens",
     [](Canvas& c) {
         c.setPenWidth(9);
         c.line(-100000, -3, 100000, 1);
         c.line(Min, 10, Max, 10);
         c.setPenWidth(Max);
         c.line(30, Min, 30, Max);
         c.ellipse(-100000, -100000, 100000, 100000);
     },
     Expect::Touched},
}};

class RasterClippingTest : public ::testing::TestWithParam<std::tuple<ClipCase, double>> {};

TEST_P(RasterClippingTest, NothingIsWrittenOutsideTheBitmap) {
    const auto& [clip, ratio] = GetParam();
    TestBitmap bitmap(60, 40, ratio, clWhite);
    FakeGlyphPainter glyphs;
    RasterCanvas canvas;
    canvas.setGlyphPainter(&glyphs);
    canvas.begin(bitmap.buffer());
    canvas.setPenColour(clBlack);
    canvas.setBrushColour(clRed);
    clip.draw(canvas);
    canvas.end();
    EXPECT_EQ(bitmap.damagedGuards(), 0);
    const int all = bitmap.width() * bitmap.height();
    switch (clip.expect) {
        case Expect::Untouched:
            EXPECT_EQ(bitmap.countOf(clWhite), all);
            EXPECT_TRUE(glyphs.calls.empty());
            break;
        case Expect::Touched:
            EXPECT_LT(bitmap.countOf(clWhite), all);
            break;
        case Expect::Filled:  // the inside of a shape around the whole bitmap
            EXPECT_EQ(bitmap.countOf(clRed), all);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RasterClippingTest,
                         ::testing::Combine(::testing::ValuesIn(ClipCases),
                                            ::testing::Values(1.0, 1.5, 2.0)),
                         [](const auto& row) {
                             const double ratio = std::get<1>(row.param);
                             return std::string(std::get<0>(row.param).name) + (ratio == 1.0 ? "_1"
                                                                                : ratio == 1.5
                                                                                    ? "_1_5"
                                                                                    : "_2");
                         });

// Lines and boxes wait and are written band by band: whatever band a line starts, crosses
// or ends in, the pixels are those of drawing each call on its own.
TEST(RasterBandsTest, BandByBandGivesThePixelsOfEachCallInTurn) {
    // 2000 logical pixels wide at ratio 1.5: a band holds only about 87 rows.
    const auto calls = std::array<std::function<void(Canvas&)>, 14>{
        [](Canvas& c) { c.setPenColour(clRed); },
        [](Canvas& c) { DrawLine(c, 20, 0, 20, 700); },
        [](Canvas& c) { c.setPenColour(clBlue); },
        [](Canvas& c) {
            for (const int y : {10, 300, 650}) {
                DrawLine(c, 0, y, 2000, y);
            }
        },
        [](Canvas& c) {
            c.setPenStyle(PenStyle::Dot);
            DrawLine(c, 5, 0, 5, 700);
            DrawLine(c, 9, 699, 9, -1);
            DrawLine(c, 1999, 400, -5, 400);
            c.setPenStyle(PenStyle::Solid);
        },
        [](Canvas& c) { c.setPenColour(clGreen); },
        [](Canvas& c) { DrawLine(c, 30, 699, 30, -1); },
        // Vertical lines side by side and over each other, written row by row together.
        [](Canvas& c) {
            c.setPenColour(clNavy);
            c.setPenWidth(2);
            DrawLine(c, 40, 0, 40, 700);
        },
        [](Canvas& c) {
            c.setPenWidth(1);
            c.setPenColour(clSilver);
            DrawLine(c, 41, 50, 41, 650);
        },
        [](Canvas& c) { c.setPenColour(clGreen); },
        [](Canvas& c) { c.setBrushColour(clSilver); },
        [](Canvas& c) { c.rectangle(100, 80, 200, 140); },
        [](Canvas& c) { c.textOut(15, 85, "ab"); },
        [](Canvas& c) { DrawLine(c, 0, 90, 2000, 90); },
    };
    FakeGlyphPainter glyphs;
    TestBitmap together(2000, 700, 1.5, clWhite);
    TestBitmap oneByOne(2000, 700, 1.5, clWhite);
    RasterCanvas canvas;
    canvas.setGlyphPainter(&glyphs);
    canvas.begin(together.buffer());
    for (const auto& call : calls) {
        call(canvas);
    }
    canvas.end();
    RasterCanvas single;  // a frame per call: each is written at once, not in bands
    single.setGlyphPainter(&glyphs);
    for (const auto& call : calls) {
        single.begin(oneByOne.buffer());
        call(single);
        single.end();
    }
    int differing = 0;
    for (int y = 0; y < together.height(); ++y) {
        for (int x = 0; x < together.width(); ++x) {
            differing += together.at(x, y) != oneByOne.at(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Device column 30 is logical column 20, 45 is 30; device rows 450 and 451 are logical
    // row 300, 452 is row 301.
    EXPECT_TRUE(together.is(30, 450, clBlue)) << "a later line lies over an earlier one";
    EXPECT_TRUE(together.is(45, 450, clGreen));
    EXPECT_TRUE(together.is(30, 451, clBlue));
    EXPECT_TRUE(together.is(30, 452, clRed));
}

// A frame's background: a white box over all of it, then lines from its top to its bottom,
// which leave all rows of a band alike. Whatever follows, and whichever band the lines end
// in, the pixels are those of drawing each call on its own, and the tiles marked as written
// hold every pixel that changed.
using Calls = std::vector<std::function<void(Canvas&)>>;

struct AlikeRowsCase {
    const char* name;
    Calls calls;  // each draws at most one thing
};

void addLine(Calls& calls, Colour colour, int width, std::array<int, 4> ends,
             PenStyle style = PenStyle::Solid) {
    calls.emplace_back([=](Canvas& c) {
        c.setPenColour(colour);
        c.setPenWidth(width);
        c.setPenStyle(style);
        DrawLine(c, ends[0], ends[1], ends[2], ends[3]);
    });
}

void addWhiteBackground(Calls& calls) {
    calls.emplace_back([](Canvas& c) {
        c.setPenStyle(PenStyle::Solid);
        c.setPenWidth(1);
        c.setPenColour(clWhite);
        c.setBrushColour(clWhite);
        c.rectangle(-1, -1, 2001, 701);
    });
}

void addPaperLines(Calls& calls) {
    for (int x = 3; x < 2000; x += 10) {
        addLine(calls, clSilver, 1, {x, 0, x, 700});
    }
    addLine(calls, clGreen, 2, {55, 700, 55, -1});  // upwards, two pixels wide
}

std::vector<AlikeRowsCase> alikeRowsCases() {
    std::vector<AlikeRowsCase> cases;
    {
        AlikeRowsCase& c = cases.emplace_back(AlikeRowsCase{"paper", {}});
        addWhiteBackground(c.calls);
        addPaperLines(c.calls);
    }
    {
        AlikeRowsCase& c = cases.emplace_back(AlikeRowsCase{"paper, rows, shorter lines", {}});
        addWhiteBackground(c.calls);
        addPaperLines(c.calls);
        for (int y = 0; y < 700; y += 10) {
            addLine(c.calls, clBlue, 1, {0, y, 2000, y});
        }
        addLine(c.calls, clRed, 1, {13, 90, 13, 400});  // ends in a band, over a paper line
        addLine(c.calls, clRed, 1, {1000, 0, 1000, 700});
    }
    {
        AlikeRowsCase& c = cases.emplace_back(AlikeRowsCase{"a line in the first band only", {}});
        addWhiteBackground(c.calls);
        addLine(c.calls, clNavy, 1, {7, 0, 7, 700});
        addLine(c.calls, clNavy, 1, {9, 0, 9, 130});
        addLine(c.calls, clNavy, 1, {11, 0, 11, 700});
    }
    {
        AlikeRowsCase& c = cases.emplace_back(AlikeRowsCase{"a dotted line among them", {}});
        addWhiteBackground(c.calls);
        addLine(c.calls, clNavy, 1, {7, 0, 7, 700});
        addLine(c.calls, clNavy, 1, {9, 0, 9, 700}, PenStyle::Dot);
        addLine(c.calls, clNavy, 1, {11, 0, 11, 700});
    }
    {
        AlikeRowsCase& c = cases.emplace_back(AlikeRowsCase{"short of the left edge", {}});
        addLine(c.calls, clWhite, 1000, {501, 0, 501, 700});  // columns 2 to 1001
        addPaperLines(c.calls);
    }
    return cases;
}

class AlikeRowsTest : public ::testing::TestWithParam<double> {};

TEST_P(AlikeRowsTest, RowsLeftAlikeAreThoseOfEachCallInTurn) {
    const double ratio = GetParam();
    for (const AlikeRowsCase& c : alikeRowsCases()) {
        TestBitmap together(2000, 700, ratio, clPanelGrey);
        TestBitmap oneByOne(2000, 700, ratio, clPanelGrey);
        for (TestBitmap* bitmap : {&together, &oneByOne}) {
            // Rows that differ before: what is not written over must stay as it was.
            RasterCanvas history;
            history.begin(bitmap->buffer());
            history.setPenColour(clRed);
            for (int y = 0; y < 700; y += 7) {
                DrawLine(history, 0, y, 2000, y);
            }
            history.end();
        }
        const TestBitmap before = together;
        DamageTiles written;
        written.resize(together.width(), together.height());
        RasterCanvas canvas;
        canvas.setDamage(&written);
        canvas.begin(together.buffer());
        for (const auto& call : c.calls) {
            call(canvas);
        }
        canvas.end();
        RasterCanvas single;
        for (const auto& call : c.calls) {
            single.begin(oneByOne.buffer());
            call(single);
            single.end();
        }
        const int differing = together.differingPixels(oneByOne, [](int, int) { return true; });
        const int unmarked = together.differingPixels(
            before, [&written](int x, int y) { return !written.contains(x, y); });
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_EQ(unmarked, 0) << c.name;
        EXPECT_EQ(together.damagedGuards(), 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, AlikeRowsTest, ::testing::Values(1.0, 1.25, 1.5, 2.0));

}  // namespace
}  // namespace vs
