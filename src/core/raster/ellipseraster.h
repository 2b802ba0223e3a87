#pragma once

#include <cstdint>

namespace vs {

// Receives the rows of an ellipse in logical pixels, each as spans of inclusive columns.
class EllipseSpans {
public:
    virtual ~EllipseSpans() = default;
    virtual void outline(std::int64_t y, std::int64_t x1, std::int64_t x2) = 0;
    virtual void inside(std::int64_t y, std::int64_t x1, std::int64_t x2) = 0;

protected:
    EllipseSpans() = default;
    EllipseSpans(const EllipseSpans&) = default;
    EllipseSpans& operator=(const EllipseSpans&) = default;
};

// The ellipse in the logical box of columns x1..x2-1 and rows y1..y2-1 (x1 < x2, y1 < y2):
// its outline, `penWidth` pixels thick, and the inside within it; nothing lies outside the
// box. Only rows firstRow..lastRow are reported, so a huge ellipse costs no more than the rows
// that show.
//
// With a 1-pixel pen an ellipse up to 16384 pixels across is stepped by the midpoint rule,
// pixel by pixel along the flatter axis near the top and bottom and row by row near the
// sides: the markers then cover exactly the pixels Qt's aliased ellipse has always given them,
// as does every ellipse whose sides are no more than about twice as long as each other. Where
// the stepping runs out of rows before it reaches the box's sides (flat ellipses), the
// middle row is carried out to them, so the outline stays closed and inside the box. Larger
// ellipses, and those with a wider pen, are worked out row by row from their equation: a row
// covers the columns whose centres lie within half a pixel of the curve's width at the row's
// centre, its outline the pixels that have no neighbour above or below in the ellipse (for a
// wide pen, those outside the ellipse shrunk by the pen width).
void rasteriseEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      int penWidth, std::int64_t firstRow, std::int64_t lastRow,
                      EllipseSpans& spans);

}  // namespace vs
