#pragma once

// The pixel rules every canvas keeps, one suite run against each of them: the core's raster
// canvas, the desktop's canvas on a QImage and the worksheets' vector canvas. A test file
// instantiates it with a target of its canvas:
//
//   struct Target {
//       static constexpr bool ExactSlants;  // slanted lines and curves cover the screen's pixels
//       void start(int width, int height, Colour background);  // a fresh picture, drawing begun
//       Canvas& canvas();
//       void finish();                                          // drawing done
//       // The colour of a pixel of the picture, or nothing where it is not one colour.
//       std::optional<Colour> at(int x, int y) const;
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, CanvasContract, Target);

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/canvas.h"
#include "core/scene/colour.h"
#include "core/scene/primitives.h"
#include "support/pixelextent.h"

namespace vs::test {

template <typename Target>
class CanvasContract : public ::testing::Test {
protected:
    static constexpr Colour Paper = 0x336699;  // a background no pen or brush of these tests uses
    static constexpr Colour Ink = 0x0000FF;    // red: shows the byte order as well
    static constexpr int Width = 200;
    static constexpr int Height = 150;

    void SetUp() override { begin(); }

    // A fresh canvas on a fresh picture, the pen in ink.
    void begin() {
        m_target.emplace();
        m_target->start(Width, Height, Paper);
        canvas().setPenColour(Ink);
    }
    Canvas& canvas() { return m_target->canvas(); }
    void finish() { m_target->finish(); }
    std::optional<Colour> at(int x, int y) const { return m_target->at(x, y); }

    bool is(int x, int y, Colour colour) const { return at(x, y) == colour; }
    int countOf(Colour colour) const {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                count += is(x, y, colour) ? 1 : 0;
            }
        }
        return count;
    }
    Extent extentOfAllBut(Colour background) const {
        return extentWhereNot(Width, Height, [&](int x, int y) { return is(x, y, background); });
    }
    // One character a pixel of a row from `x`: '#' for `ink`, '.' for anything else.
    std::string row(int x, int y, int length, Colour ink) const {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text += is(x + i, y, ink) ? '#' : '.';
        }
        return text;
    }

private:
    std::optional<Target> m_target;
};

TYPED_TEST_SUITE_P(CanvasContract);

// One pixel per step along the longer axis: the start point is drawn, the end point is not,
// and across the line it never passes the end's row or column.
TYPED_TEST_P(CanvasContract, LinesCoverTheirStartButNotTheirEnd) {
    struct LineCase {
        const char* name;
        int x1, y1, x2, y2;
    };
    constexpr std::array Cases{
        LineCase{"right", 10, 20, 110, 20},        LineCase{"left", 110, 21, 10, 21},
        LineCase{"down", 30, 5, 30, 145},          LineCase{"up", 31, 145, 31, 5},
        LineCase{"one pixel", 50, 50, 51, 50},     LineCase{"diagonal", 10, 10, 60, 60},
        LineCase{"diagonal back", 60, 60, 10, 10}, LineCase{"shallow", 5, 100, 190, 80},
        LineCase{"steep", 100, 140, 120, 2},       LineCase{"steep back", 120, 2, 100, 140},
    };
    for (const LineCase& c : Cases) {
        const bool slanted = c.x1 != c.x2 && c.y1 != c.y2;
        if (slanted && !TypeParam::ExactSlants) {
            continue;
        }
        SCOPED_TRACE(c.name);
        this->begin();
        this->canvas().line(c.x1, c.y1, c.x2, c.y2);
        this->finish();
        EXPECT_TRUE(this->is(c.x1, c.y1, this->Ink));
        EXPECT_TRUE(this->is(c.x2, c.y2, this->Paper));
        const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(this->countOf(this->Ink), steps);
        const Extent e = this->extentOfAllBut(this->Paper);
        const bool xMajor = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
        EXPECT_EQ(xMajor ? e.right - e.left : e.bottom - e.top, steps - 1);
        EXPECT_LE(xMajor ? e.bottom - e.top : e.right - e.left,
                  std::abs(xMajor ? c.y2 - c.y1 : c.x2 - c.x1));
    }
}

TYPED_TEST_P(CanvasContract, ALineOfNoLengthDrawsNothing) {
    this->canvas().line(40, 40, 40, 40);
    this->canvas().setPenStyle(PenStyle::Dot);
    this->canvas().line(40, 41, 40, 41);
    this->finish();
    EXPECT_EQ(this->countOf(this->Paper), this->Width * this->Height);
}

TYPED_TEST_P(CanvasContract, DottedLinesRunThreeOnThreeOffFromTheirStart) {
    Canvas& c = this->canvas();
    c.setPenStyle(PenStyle::Dot);
    c.line(10, 5, 30, 5);
    c.line(30, 7, 10, 7);
    c.line(3, 10, 3, 30);
    c.line(-4, 12, 20, 12);  // the pattern counts from the start, also off the picture
    if (TypeParam::ExactSlants) {
        c.line(40, 40, 61, 47);  // slanted: counted along the longer axis
    }
    this->finish();
    std::string left, down, slanted;
    for (int i = 0; i <= 21; ++i) {
        left += this->is(30 - i, 7, this->Ink) ? '#' : '.';
        down += this->is(3, 10 + i, this->Ink) ? '#' : '.';
        bool any = false;
        for (int y = 40; y <= 47; ++y) {
            any = any || this->is(40 + i, y, this->Ink);
        }
        slanted += any ? '#' : '.';
    }
    EXPECT_EQ(this->row(10, 5, 22, this->Ink), "###...###...###...##..")
        << "the end point (30, 5) is left out";
    EXPECT_EQ(left, "###...###...###...##..");
    EXPECT_EQ(down, "###...###...###...##..");
    EXPECT_EQ(this->row(0, 12, 12, this->Ink), "..###...###.");
    if (TypeParam::ExactSlants) {
        EXPECT_EQ(slanted, "###...###...###...###.");
    }
    EXPECT_TRUE(this->is(13, 5, this->Paper)) << "gaps are transparent";
}

TYPED_TEST_P(CanvasContract, ABoxCoversItsCornersLessTheLastRowAndColumn) {
    Canvas& c = this->canvas();
    c.setBrushColour(clWhite);
    c.rectangle(10, 20, 16, 27);
    c.setBrushClear();
    c.rectangle(46, 27, 40, 20);  // corners in either order
    this->finish();
    EXPECT_EQ(this->extentOfAllBut(this->Paper), (Extent{10, 20, 45, 26}));
    for (const int x : {10, 40}) {
        EXPECT_TRUE(this->is(x, 20, this->Ink)) << x;
        EXPECT_TRUE(this->is(x + 5, 26, this->Ink)) << x;
        EXPECT_TRUE(this->is(x + 6, 26, this->Paper)) << x;
        EXPECT_TRUE(this->is(x + 5, 27, this->Paper)) << x;
    }
    EXPECT_TRUE(this->is(12, 23, clWhite));
    EXPECT_TRUE(this->is(42, 23, this->Paper)) << "a clear brush leaves the inside";
    EXPECT_EQ(this->countOf(clWhite), 4 * 5);
}

TYPED_TEST_P(CanvasContract, ColoursKeepTheirByteOrder) {
    constexpr std::array<Colour, 4> Colours{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFC0};
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        this->canvas().setPenColour(Colours[i]);
        this->canvas().line(0, static_cast<int>(i), 5, static_cast<int>(i));
    }
    this->finish();
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        EXPECT_EQ(this->at(2, static_cast<int>(i)), Colours[i]) << i;
    }
}

// A marker is a circle of nine pixels across, in the pen's colour around the brush's.
TYPED_TEST_P(CanvasContract, AMarkerCoversNinePixelsAroundItsCentre) {
    if (!TypeParam::ExactSlants) {
        GTEST_SKIP() << "curves run through the same pixels, only smoother";
    }
    Canvas& c = this->canvas();
    c.setPenColour(clBlack);
    c.setBrushColour(clGreen);
    DrawMarker(c, 100, 100);
    c.setBrushClear();
    DrawMarker(c, 150, 100);
    this->finish();
    EXPECT_EQ(this->extentOfAllBut(this->Paper), (Extent{96, 96, 154, 104}));
    EXPECT_TRUE(this->is(100, 100, clGreen));
    EXPECT_TRUE(this->is(103, 101, clGreen));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {100, 96}, {100, 104}, {96, 100}, {104, 100}, {150, 96}, {154, 100}}) {
        EXPECT_TRUE(this->is(x, y, clBlack)) << x << ',' << y;
    }
    EXPECT_TRUE(this->is(150, 100, this->Paper)) << "a clear brush leaves the inside";
    EXPECT_TRUE(this->is(96, 96, this->Paper)) << "the corner of the box is outside the circle";
}

TYPED_TEST_P(CanvasContract, AnArrowHeadIsFilledInThePenColour) {
    if (!TypeParam::ExactSlants) {
        GTEST_SKIP() << "slanted edges run through the same pixels, only smoother";
    }
    this->canvas().setBrushColour(clWhite);
    DrawArrow(this->canvas(), 0, 50, 100, 50);  // head (86, 46), (100, 50), (86, 54)
    this->finish();
    EXPECT_EQ(this->extentOfAllBut(this->Paper), (Extent{0, 46, 100, 54}));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {0, 50}, {99, 50}, {100, 50}, {86, 46}, {86, 54}, {90, 49}, {90, 51}, {95, 50}}) {
        EXPECT_TRUE(this->is(x, y, this->Ink)) << x << ',' << y;
    }
    EXPECT_EQ(this->countOf(clWhite), 0) << "the head does not use the brush set before";
}

// A text of blanks has no glyph pixels: what shows is exactly the text box, at the text's
// place, at least as high as the font's em.
TYPED_TEST_P(CanvasContract, AnOpaqueTextStandsOnABoxOfTheBrushColour) {
    this->canvas().setBrushColour(clWhite);
    this->canvas().textOut(50, 60, "   ");
    this->finish();
    const Extent box = this->extentOfAllBut(this->Paper);
    EXPECT_EQ(box.left, 50);
    EXPECT_EQ(box.top, 60);
    EXPECT_GT(box.right, 50);
    EXPECT_GE(box.bottom - box.top + 1, 13);
    EXPECT_LE(box.bottom - box.top + 1, 20);
    EXPECT_EQ(this->countOf(clWhite), (box.right - box.left + 1) * (box.bottom - box.top + 1));
}

TYPED_TEST_P(CanvasContract, ATransparentTextLeavesTheLinesUnderIt) {
    Canvas& c = this->canvas();
    c.setPenColour(clSilver);
    c.line(0, 66, 200, 66);
    c.setBrushClear();
    c.textOut(50, 60, "   ");
    c.setBrushColour(clWhite);
    c.textOut(120, 60, "   ");
    this->finish();
    EXPECT_TRUE(this->is(52, 66, clSilver));
    EXPECT_TRUE(this->is(122, 66, clWhite));
    EXPECT_TRUE(this->is(119, 66, clSilver));
}

// An arrow leaves the brush clear; a brush colour set afterwards makes texts opaque again.
TYPED_TEST_P(CanvasContract, TextAfterAnArrowIsTransparentAndAfterABrushColourOpaque) {
    Canvas& c = this->canvas();
    c.setBrushColour(clWhite);
    DrawArrow(c, 0, 140, 30, 140);
    c.textOut(60, 20, "  ");
    c.setBrushColour(clRed);
    c.textOut(60, 80, "  ");
    this->finish();
    EXPECT_EQ(this->countOf(clWhite), 0);
    EXPECT_GT(this->countOf(clRed), 0);
}

REGISTER_TYPED_TEST_SUITE_P(
    CanvasContract, LinesCoverTheirStartButNotTheirEnd, ALineOfNoLengthDrawsNothing,
    DottedLinesRunThreeOnThreeOffFromTheirStart, ABoxCoversItsCornersLessTheLastRowAndColumn,
    ColoursKeepTheirByteOrder, AMarkerCoversNinePixelsAroundItsCentre,
    AnArrowHeadIsFilledInThePenColour, AnOpaqueTextStandsOnABoxOfTheBrushColour,
    ATransparentTextLeavesTheLinesUnderIt, TextAfterAnArrowIsTransparentAndAfterABrushColourOpaque);

}  // namespace vs::test
