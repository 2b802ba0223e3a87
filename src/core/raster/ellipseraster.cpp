#include "core/raster/ellipseraster.h"

#include <algorithm>
#include <cmath>

namespace vs {

namespace {

// Up to this size the stepping's sums stay well inside 64 bits.
constexpr std::int64_t LargestStepped = 16384;

struct Span {
    std::int64_t left;
    std::int64_t right;
    bool isEmpty() const { return left > right; }
};

constexpr Span NoSpan{0, -1};

// The midpoint stepping of one quarter (x >= 0 to the right of the centre, y >= 0 above it),
// in sixteenths so that the half-pixel radii of even sizes stay whole numbers. A = width - 1
// and B = height - 1 are the box's sizes from the first pixel centre to the last.
class SteppedEllipse {
public:
    SteppedEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   std::int64_t firstRow, std::int64_t lastRow, EllipseSpans& spans)
        : m_x1(x1),
          m_y1(y1),
          m_a(x2 - x1 - 1),
          m_b(y2 - y1 - 1),
          m_firstRow(firstRow),
          m_lastRow(lastRow),
          m_spans(spans) {}

    void run() {
        const std::int64_t a2 = m_a * m_a;
        const std::int64_t b2 = m_b * m_b;
        const std::int64_t xMax = m_a / 2;
        const std::int64_t yEnd = m_b % 2;
        std::int64_t x = 0;
        std::int64_t y = (m_b + 1) / 2;
        std::int64_t rowStart = 0;
        // Flat part: a step to the right each time, down when the midpoint below is outside.
        std::int64_t d = 4 * b2 - 2 * a2 * m_b + a2;
        while (y > yEnd && a2 * (2 * y - 1) > 2 * b2 * (x + 1)) {
            if (d < 0) {
                d += 4 * b2 * (2 * x + 3);
            } else {
                d += 4 * b2 * (2 * x + 3) + 4 * a2 * (2 - 2 * y);
                row(y, rowStart, x);
                --y;
                rowStart = x + 1;
            }
            ++x;
        }
        if (y == yEnd) {
            row(y, rowStart, xMax);
            return;
        }
        row(y, rowStart, x);
        // Steep part: a row down each time, right when the midpoint beside is inside.
        d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - a2 * b2;
        while (y > yEnd) {
            if (d < 0) {
                d += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
                ++x;
            } else {
                d += 4 * a2 * (3 - 2 * y);
            }
            --y;
            row(y, x, y == yEnd ? xMax : x);
        }
    }

private:
    // The quarter's row y with outline columns xs..xe, mirrored to all four quarters.
    void row(std::int64_t y, std::int64_t xs, std::int64_t xe) {
        xe = std::min(xe, m_a / 2);
        xs = std::min(xs, xe);
        const std::int64_t centreLeft = m_x1 + m_a / 2;         // column of x = 0, left half
        const std::int64_t centreRight = m_x1 + m_a - m_a / 2;  // and right half
        const std::int64_t top = m_y1 + (m_b + 1) / 2 - y;
        const std::int64_t bottom = m_y1 + m_b - ((m_b + 1) / 2 - y);
        emit(top, centreLeft, centreRight, xs, xe);
        if (bottom != top) {
            emit(bottom, centreLeft, centreRight, xs, xe);
        }
    }

    void emit(std::int64_t r, std::int64_t centreLeft, std::int64_t centreRight, std::int64_t xs,
              std::int64_t xe) {
        if (r < m_firstRow || r > m_lastRow) {
            return;
        }
        m_spans.outline(r, centreLeft - xe, centreLeft - xs);
        m_spans.outline(r, centreRight + xs, centreRight + xe);
        if (centreLeft - xs + 1 <= centreRight + xs - 1) {
            m_spans.inside(r, centreLeft - xs + 1, centreRight + xs - 1);
        }
    }

    std::int64_t m_x1, m_y1, m_a, m_b;
    std::int64_t m_firstRow, m_lastRow;
    EllipseSpans& m_spans;
};

// The columns of row y that the ellipse in the box covers: those whose centres lie within
// half a pixel of the curve's half width at the row's centre.
Span rowSpan(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t y) {
    if (x1 >= x2 || y1 >= y2 || y < y1 || y >= y2) {
        return NoSpan;
    }
    const double a = static_cast<double>(x2 - x1 - 1) / 2.0;
    const double b = static_cast<double>(y2 - y1 - 1) / 2.0;
    const double cx = static_cast<double>(x1) + a;
    const double v = static_cast<double>(y - y1) - b;
    const double share = b > 0.0 ? std::max(0.0, 1.0 - (v / b) * (v / b)) : 1.0;
    const double half = a * std::sqrt(share);
    const auto left = static_cast<std::int64_t>(std::ceil(cx - half - 0.5));
    const auto right = static_cast<std::int64_t>(std::floor(cx + half + 0.5));
    return Span{std::max(left, x1), std::min(right, x2 - 1)};
}

// Span minus the columns of `hole` (one or two pieces), then the hole within the span.
void emitRow(std::int64_t y, Span outer, Span hole, EllipseSpans& spans) {
    if (outer.isEmpty()) {
        return;
    }
    hole.left = std::max(hole.left, outer.left);
    hole.right = std::min(hole.right, outer.right);
    if (hole.isEmpty()) {
        spans.outline(y, outer.left, outer.right);
        return;
    }
    if (outer.left < hole.left) {
        spans.outline(y, outer.left, hole.left - 1);
    }
    if (hole.right < outer.right) {
        spans.outline(y, hole.right + 1, outer.right);
    }
    spans.inside(y, hole.left, hole.right);
}

void computedEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     int penWidth, std::int64_t firstRow, std::int64_t lastRow,
                     EllipseSpans& spans) {
    const std::int64_t from = std::max(y1, firstRow);
    const std::int64_t to = std::min(y2 - 1, lastRow);
    for (std::int64_t y = from; y <= to; ++y) {
        const Span outer = rowSpan(x1, y1, x2, y2, y);
        Span hole = NoSpan;
        if (penWidth <= 1) {
            const Span above = rowSpan(x1, y1, x2, y2, y - 1);
            const Span below = rowSpan(x1, y1, x2, y2, y + 1);
            hole = Span{std::max(above.left, below.left), std::min(above.right, below.right)};
            if (above.isEmpty() || below.isEmpty()) {
                hole = NoSpan;
            }
        } else {
            hole = rowSpan(x1 + penWidth, y1 + penWidth, x2 - penWidth, y2 - penWidth, y);
        }
        emitRow(y, outer, hole, spans);
    }
}

}  // namespace

void rasteriseEllipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      int penWidth, std::int64_t firstRow, std::int64_t lastRow,
                      EllipseSpans& spans) {
    if (x1 >= x2 || y1 >= y2 || firstRow > lastRow || y2 - 1 < firstRow || y1 > lastRow) {
        return;
    }
    if (penWidth <= 1 && x2 - x1 <= LargestStepped && y2 - y1 <= LargestStepped) {
        SteppedEllipse(x1, y1, x2, y2, firstRow, lastRow, spans).run();
    } else {
        computedEllipse(x1, y1, x2, y2, penWidth, firstRow, lastRow, spans);
    }
}

}  // namespace vs
