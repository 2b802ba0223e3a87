#include "shell/scene/pixelraster.h"

#include <algorithm>
#include <cstdlib>

namespace vs {

namespace {

// Wide enough for the products of two 33-bit distances that a line's slope needs.
__extension__ using Wide = __int128;

// Three pixels on, three off, counted from the start of the line.
constexpr bool dotAt(std::int64_t step) {
    return step % 6 < 3;
}

// The steps i in 0..count-1 for which start + direction * i lies in 0..size-1.
PixelRaster::Range visibleSteps(std::int64_t start, std::int64_t direction, std::int64_t count,
                                std::int64_t size) {
    PixelRaster::Range range = direction > 0 ? PixelRaster::Range{-start, size - 1 - start}
                                             : PixelRaster::Range{start - (size - 1), start};
    range.first = std::max<std::int64_t>(range.first, 0);
    range.last = std::min(range.last, count - 1);
    return range;
}

}  // namespace

bool PixelRaster::touches(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                          std::int64_t y2) const {
    return !isNull() && x2 >= 0 && y2 >= 0 && x1 < m_width && y1 < m_height && x1 <= x2 && y1 <= y2;
}

void PixelRaster::fillSpan(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t pixel) {
    if (!touches(x1, y, x2, y)) {
        return;
    }
    const std::int64_t first = std::max<std::int64_t>(x1, 0);
    const std::int64_t last = std::min<std::int64_t>(x2, m_width - 1);
    std::fill_n(m_pixels + y * m_stride + first, last - first + 1, pixel);
}

void PixelRaster::fillBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                          std::uint32_t pixel) {
    if (!touches(x1, y1, x2, y2)) {
        return;
    }
    const std::int64_t last = std::min<std::int64_t>(y2, m_height - 1);
    for (std::int64_t y = std::max<std::int64_t>(y1, 0); y <= last; ++y) {
        fillSpan(y, x1, x2, pixel);
    }
}

void PixelRaster::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       std::uint32_t pixel, bool dotted) {
    if (isNull() || (x1 == x2 && y1 == y2)) {
        return;
    }
    if (y1 == y2) {
        horizontalLine(y1, x1, x2, pixel, dotted);
    } else if (x1 == x2) {
        verticalLine(x1, y1, y2, pixel, dotted);
    } else {
        slantedLine(x1, y1, x2, y2, pixel, dotted);
    }
}

void PixelRaster::horizontalLine(std::int64_t y, std::int64_t x1, std::int64_t x2,
                                 std::uint32_t pixel, bool dotted) {
    if (y < 0 || y >= m_height) {
        return;
    }
    const std::int64_t direction = x2 > x1 ? 1 : -1;
    if (!dotted) {
        fillSpan(y, std::min(x1, x2 - direction), std::max(x1, x2 - direction), pixel);
        return;
    }
    const Range steps = visibleSteps(x1, direction, std::abs(x2 - x1), m_width);
    runPixels(x1 + direction * steps.first, y, direction, steps, pixel, true);
}

void PixelRaster::verticalLine(std::int64_t x, std::int64_t y1, std::int64_t y2,
                               std::uint32_t pixel, bool dotted) {
    if (x < 0 || x >= m_width) {
        return;
    }
    const std::int64_t direction = y2 > y1 ? 1 : -1;
    const Range steps = visibleSteps(y1, direction, std::abs(y2 - y1), m_height);
    runPixels(x, y1 + direction * steps.first, direction * m_stride, steps, pixel, dotted);
}

// Sets the pixels of the steps `steps` of a straight run, the first at (x, y), each next one
// `advance` words further; a dotted run keeps its phase from step 0 of the line.
void PixelRaster::runPixels(std::int64_t x, std::int64_t y, std::ptrdiff_t advance, Range steps,
                            std::uint32_t pixel, bool dotted) {
    if (steps.isEmpty()) {
        return;
    }
    // An index rather than a pointer: after the last step it may point outside the buffer.
    std::ptrdiff_t at = y * m_stride + x;
    const std::int64_t count = steps.last - steps.first + 1;
    if (!dotted) {
        for (std::int64_t i = 0; i < count; ++i, at += advance) {
            m_pixels[at] = pixel;
        }
        return;
    }
    std::int64_t phase = steps.first % 6;
    for (std::int64_t i = 0; i < count; ++i, at += advance) {
        if (phase < 3) {
            m_pixels[at] = pixel;
        }
        phase = phase == 5 ? 0 : phase + 1;
    }
}

// Midpoint stepping along the longer axis: at step i the shorter axis has moved
// round(i * minor / major) pixels, a half rounded away from the start. The first visible step
// is found by arithmetic, so a line far outside costs no more than one across the buffer.
void PixelRaster::slantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              std::uint32_t pixel, bool dotted) {
    const std::int64_t adx = std::abs(x2 - x1);
    const std::int64_t ady = std::abs(y2 - y1);
    const std::int64_t sx = x2 > x1 ? 1 : -1;
    const std::int64_t sy = y2 > y1 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    const PixelRaster::Range steps =
        xMajor ? visibleSteps(x1, sx, major, m_width) : visibleSteps(y1, sy, major, m_height);
    if (steps.isEmpty()) {
        return;
    }
    const Wide numerator = Wide{2} * steps.first * minor + major;
    auto offset = static_cast<std::int64_t>(numerator / (Wide{2} * major));
    auto remainder = static_cast<std::int64_t>(numerator % (Wide{2} * major));
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        const std::int64_t x = xMajor ? x1 + sx * i : x1 + sx * offset;
        const std::int64_t y = xMajor ? y1 + sy * offset : y1 + sy * i;
        if ((!dotted || dotAt(i)) && x >= 0 && x < m_width && y >= 0 && y < m_height) {
            set(x, y, pixel);
        }
        remainder += 2 * minor;
        if (remainder >= 2 * major) {
            remainder -= 2 * major;
            ++offset;
        }
    }
}

}  // namespace vs
