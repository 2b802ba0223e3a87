// Ellipses stepped in logical pixels: the marker's exact shape, and for every size the shape
// rules: inside its box, touching all four sides, symmetric, closed, convex.
#include "core/raster/ellipseraster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace vs {
namespace {

// The box's pixels: '.' outside, '#' outline, 'o' inside.
class EllipsePicture final : public EllipseSpans {
public:
    // Rows start out as '.', so a pixel no span reports reads as outside, and a gap left by the
    // rasteriser shows up in the shape checks.
    EllipsePicture(int width, int height)
        : m_width(width), m_rows(static_cast<std::size_t>(height), std::string(width, '.')) {}

    void outline(std::int64_t y, std::int64_t x1, std::int64_t x2) override { set(y, x1, x2, '#'); }
    void inside(std::int64_t y, std::int64_t x1, std::int64_t x2) override { set(y, x1, x2, 'o'); }

    // Coordinates beyond the box read as outside instead of failing. The shape rules depend on
    // this: they look at x - 1 in column 0 and at y + 1 in the last row without bounds checks of
    // their own.
    char at(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_width || y >= static_cast<int>(m_rows.size())) {
            return '.';
        }
        return m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }
    const std::vector<std::string>& rows() const { return m_rows; }
    int strays = 0;  // pixels reported outside the box

private:
    // Both ends of a span belong to it, so x1 = 0, x2 = 2 sets three pixels. Outline wins over
    // inside in either order of reporting: '#' replaces 'o', but 'o' never replaces '#'. Pixels
    // outside the box are only counted, never written.
    void set(std::int64_t y, std::int64_t x1, std::int64_t x2, char c) {
        for (std::int64_t x = x1; x <= x2; ++x) {
            if (x < 0 || y < 0 || x >= m_width || y >= static_cast<std::int64_t>(m_rows.size())) {
                ++strays;
            } else if (m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#') {
                m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
            }
        }
    }

    int m_width;
    std::vector<std::string> m_rows;
};

EllipsePicture picture(int width, int height, int penWidth = 1) {
    EllipsePicture p(width, height);
    // The box's right and bottom edges are exclusive while the row range is inclusive: a 9 x 9
    // picture passes the box 0, 0, 9, 9 and asks for rows 0 to 8, which is all of them.
    rasteriseEllipse(0, 0, width, height, penWidth, 0, height - 1, p);
    return p;
}

// The marker's circle, as the desktop has always drawn it.
TEST(EllipseRasterTest, TheMarkerIsTheCircleOfNinePixels) {
    const std::vector<std::string> marker{"...###...", "..#ooo#..", ".#ooooo#.",
                                          "#ooooooo#", "#ooooooo#", "#ooooooo#",
                                          ".#ooooo#.", "..#ooo#..", "...###..."};
    EXPECT_EQ(picture(9, 9).rows(), marker);
}

TEST(EllipseRasterTest, SmallEvenSizesStayRound) {
    EXPECT_EQ(picture(6, 6).rows(), (std::vector<std::string>{".####.", "#oooo#", "#oooo#",
                                                              "#oooo#", "#oooo#", ".####."}));
    // In boxes this small the outline takes up every pixel and no inside is left.
    EXPECT_EQ(picture(2, 2).rows(), (std::vector<std::string>{"##", "##"}));
    EXPECT_EQ(picture(1, 3).rows(), (std::vector<std::string>{"#", "#", "#"}));
    EXPECT_EQ(picture(4, 1).rows(), (std::vector<std::string>{"####"}));
}

bool isIn(char c) {
    return c != '.';
}

// Every size up to 40 x 40, flat and tall ones included.
TEST(EllipseRasterTest, EverySizeKeepsTheShapeRules) {
    for (int w = 1; w <= 40; ++w) {
        for (int h = 1; h <= 40; ++h) {
            const EllipsePicture p = picture(w, h);
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            ASSERT_EQ(p.strays, 0) << "nothing outside the box";
            bool left = false, right = false, top = false, bottom = false;
            // One loop serves both directions, because at() gives '.' past the shorter side: in a
            // box 3 wide and 10 high, at(5, 0) adds nothing to `top`.
            for (int i = 0; i < std::max(w, h); ++i) {
                left = left || isIn(p.at(0, i));
                right = right || isIn(p.at(w - 1, i));
                top = top || isIn(p.at(i, 0));
                bottom = bottom || isIn(p.at(i, h - 1));
            }
            EXPECT_TRUE(left && right && top && bottom) << "touches all four sides";
            for (int y = 0; y < h; ++y) {
                int runs = 0;
                for (int x = 0; x < w; ++x) {
                    const char c = p.at(x, y);
                    EXPECT_EQ(c, p.at(w - 1 - x, y)) << "mirrored left-right at " << x << ',' << y;
                    EXPECT_EQ(c, p.at(x, h - 1 - y)) << "mirrored top-bottom at " << x << ',' << y;
                    // A run begins at a pixel that is in while its left neighbour is not. In
                    // column 0 that neighbour is at(-1, y), which reads as outside, so a run
                    // touching the left side is counted too.
                    runs += isIn(c) && !isIn(p.at(x - 1, y)) ? 1 : 0;
                    if (c == 'o') {
                        // Only the four direct neighbours count, so outline pixels may meet at
                        // their corners. An inside pixel on the box's border fails, since its
                        // neighbour beyond the box reads as outside.
                        EXPECT_TRUE(isIn(p.at(x - 1, y)) && isIn(p.at(x + 1, y)) &&
                                    isIn(p.at(x, y - 1)) && isIn(p.at(x, y + 1)))
                            << "the outline closes the inside at " << x << ',' << y;
                    }
                }
                // Exactly one run also rules out an empty row, which would count zero.
                EXPECT_EQ(runs, 1) << "one run of pixels in row " << y;
            }
        }
    }
}

TEST(EllipseRasterTest, AWidePenIsThatManyPixelsThickAtTheSides) {
    // Row 15 of 31 and column 20 of 41 are the middle ones, where the outline is crossed squarely.
    // The pen's 4 pixels are columns 0 to 3 on the left, 37 to 40 on the right and rows 0 to 3 at
    // the top.
    const EllipsePicture p = picture(41, 31, 4);
    EXPECT_EQ(p.strays, 0);
    EXPECT_EQ(p.rows()[15].substr(0, 6), "####oo");
    EXPECT_EQ(p.rows()[15].substr(35), "oo####");
    EXPECT_EQ(p.at(20, 3), '#');
    EXPECT_EQ(p.at(20, 4), 'o');
}

// A huge ellipse reports only the rows asked for, so its cost follows the rows that show.
TEST(EllipseRasterTest, OnlyTheRowsAskedForAreReported) {
    // Keeps only extremes, not pixels, because no picture could hold a box as wide as the int
    // range.
    class Rows final : public EllipseSpans {
    public:
        void outline(std::int64_t y, std::int64_t /*x1*/, std::int64_t /*x2*/) override { seen(y); }
        void inside(std::int64_t y, std::int64_t x1, std::int64_t x2) override {
            seen(y);
            widest = std::max(widest, x2 - x1);
        }
        void seen(std::int64_t y) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // The extremes start at opposite ends, so the first row seen sets both; with no row
        // reported they would stay there and fail the comparison.
        std::int64_t low = std::numeric_limits<std::int64_t>::max();
        std::int64_t high = std::numeric_limits<std::int64_t>::min();
        std::int64_t widest = 0;
    };
    // Held in 64 bits because the width Max - Min is 4294967295, more than an int can hold.
    constexpr std::int64_t Min = std::numeric_limits<int>::min();
    constexpr std::int64_t Max = std::numeric_limits<int>::max();
    for (const auto& [x1, y1, x2, y2] :
         std::vector<std::array<std::int64_t, 4>>{{-100000, -100000, 100000, 100000},
                                                  {-5000, -3000, 5000, 3000},
                                                  {Min, Min, Max, Max}}) {
        Rows rows;
        rasteriseEllipse(x1, y1, x2, y2, 1, 10, 19, rows);
        EXPECT_EQ(rows.low, 10);
        EXPECT_EQ(rows.high, 19);
        // All three boxes are centred on or next to row 0, so rows 10 to 19 cut them close to full
        // width. The first box is 200000 wide and must report an inside span reaching over more
        // than 100000.
        EXPECT_GT(rows.widest, (x2 - x1) / 2) << "the middle rows are wide";
    }
}

}  // namespace
}  // namespace vs
