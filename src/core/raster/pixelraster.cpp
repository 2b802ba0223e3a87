#include "core/raster/pixelraster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vs {

namespace {

// Wide enough for the products of two 39-bit distances (device pixels) that a slope needs.
__extension__ using Wide = __int128;

constexpr bool isByteRepeated(std::uint32_t pixel) {
    return pixel == (pixel & 0xFFU) * 0x01010101U;
}

// Three logical pixels on, three off, counted from the start of the line.
constexpr bool dotAt(std::int64_t step) {
    return step % 6 < 3;
}

// The first of `width` logical pixels across a line, counted from the line's own pixel.
constexpr std::int64_t acrossOffset(int width) {
    return -static_cast<std::int64_t>((width - 1) / 2);
}

}  // namespace

PixelRaster::PixelRaster(const PixelBuffer& buffer)
    : m_pixels(buffer.pixels),
      m_stride(buffer.stride),
      m_width(buffer.width),
      m_height(buffer.height),
      m_grid(buffer.ratio) {
    m_lastColumn = m_grid.logicalOf(std::int64_t{m_width} - 1);
    m_lastLogicalRow = m_grid.logicalOf(std::int64_t{m_height} - 1);
    resetRowWindow();
}

// The steps i in 0..count-1 for which start + direction * i lies in low..high.
PixelRaster::Range PixelRaster::visibleSteps(std::int64_t start, std::int64_t direction,
                                             std::int64_t count, std::int64_t low,
                                             std::int64_t high) {
    Range range =
        direction > 0 ? Range{low - start, high - start} : Range{start - high, start - low};
    range.first = std::max<std::int64_t>(range.first, 0);
    range.last = std::min(range.last, count - 1);
    return range;
}

bool PixelRaster::touches(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                          std::int64_t y2) const {
    return !isNull() && x2 >= 0 && y2 >= 0 && x1 <= m_lastColumn && y1 <= m_lastLogicalRow &&
           x1 <= x2 && y1 <= y2;
}

PixelRaster::Rows PixelRaster::deviceRows(std::int64_t y1, std::int64_t y2) const {
    return Rows{std::max<std::int64_t>(m_grid.edge(y1), 0),
                std::min<std::int64_t>(m_grid.edge(y2 + 1) - 1, m_height - 1)};
}

void PixelRaster::setRowWindow(std::int64_t first, std::int64_t last) {
    m_firstRow = std::max<std::int64_t>(first, 0);
    m_lastRow = std::min<std::int64_t>(last, m_height - 1);
}

void PixelRaster::resetRowWindow() {
    m_firstRow = 0;
    m_lastRow = m_height - 1;
}

// Device columns x1..x2 and rows y1..y2, all inclusive, clipped to the buffer and the window.
void PixelRaster::deviceBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                            std::uint32_t pixel) {
    x1 = std::max<std::int64_t>(x1, 0);
    x2 = std::min<std::int64_t>(x2, m_width - 1);
    y1 = std::max(y1, m_firstRow);
    y2 = std::min(y2, m_lastRow);
    if (isNull() || x1 > x2 || y1 > y2) {
        return;
    }
    if (m_damage != nullptr) {
        m_damage->mark(x1, y1, x2, y2);
    }
    std::uint32_t* row = m_pixels + y1 * m_stride + x1;
    if (x1 == x2) {
        for (std::int64_t y = y1; y <= y2; ++y, row += m_stride) {
            *row = pixel;
        }
        return;
    }
    const auto count = static_cast<std::size_t>(x2 - x1 + 1);
    if (isByteRepeated(pixel)) {
        // White, for example: the C library's memset is the fastest fill there is.
        for (std::int64_t y = y1; y <= y2; ++y, row += m_stride) {
            std::memset(row, static_cast<int>(pixel & 0xFFU), count * sizeof(std::uint32_t));
        }
        return;
    }
    for (std::int64_t y = y1; y <= y2; ++y, row += m_stride) {
        std::fill_n(row, count, pixel);
    }
}

void PixelRaster::copyRowDown(std::int64_t from, std::int64_t last) {
    if (isNull() || from < 0 || from >= m_height) {
        return;
    }
    const std::int64_t first = std::max(from + 1, m_firstRow);
    last = std::min(last, m_lastRow);
    if (first > last) {
        return;
    }
    if (m_damage != nullptr) {
        m_damage->mark(0, first, m_width - 1, last);
    }
    const std::uint32_t* source = m_pixels + from * m_stride;
    const auto count = static_cast<std::size_t>(m_width);
    for (std::int64_t y = first; y <= last; ++y) {
        std::memcpy(m_pixels + y * m_stride, source, count * sizeof(std::uint32_t));
    }
}

PixelRaster::DeviceBox PixelRaster::boxCovering(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                                std::int64_t y2) const {
    if (!touches(x1, y1, x2, y2)) {
        return DeviceBox{0, 0, -1, -1};
    }
    return DeviceBox{std::max<std::int64_t>(m_grid.edge(x1), 0),
                     std::max<std::int64_t>(m_grid.edge(y1), 0),
                     std::min<std::int64_t>(m_grid.edge(x2 + 1) - 1, m_width - 1),
                     std::min<std::int64_t>(m_grid.edge(y2 + 1) - 1, m_height - 1)};
}

PixelRaster::DeviceBox PixelRaster::straightLineBox(std::int64_t x1, std::int64_t y1,
                                                    std::int64_t x2, std::int64_t y2,
                                                    int width) const {
    const std::int64_t across = acrossOffset(width);
    const std::int64_t thickness = std::max(width, 1);
    if (x1 == x2 && y1 != y2) {
        const std::int64_t direction = y2 > y1 ? 1 : -1;
        return boxCovering(x1 + across, std::min(y1, y2 - direction), x1 + across + thickness - 1,
                           std::max(y1, y2 - direction));
    }
    if (y1 == y2 && x1 != x2) {
        const std::int64_t direction = x2 > x1 ? 1 : -1;
        return boxCovering(std::min(x1, x2 - direction), y1 + across, std::max(x1, x2 - direction),
                           y1 + across + thickness - 1);
    }
    return DeviceBox{0, 0, -1, -1};
}

void PixelRaster::fill(const DeviceBox& box, std::uint32_t pixel) {
    deviceBox(box.x1, box.y1, box.x2, box.y2, pixel);
}

void PixelRaster::fillDeviceSpan(std::int64_t y, std::int64_t x1, std::int64_t x2,
                                 std::uint32_t pixel) {
    deviceBox(x1, y, x2, y, pixel);
}

void PixelRaster::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       std::uint32_t pixel, bool dotted, int width) {
    width = std::max(width, 1);
    if (isNull() || (x1 == x2 && y1 == y2)) {
        return;
    }
    if (x1 != x2 && y1 != y2) {
        slantedLine(x1, y1, x2, y2, pixel, dotted, width);
    } else if (dotted) {
        dottedStraightLine(x1, y1, x2, y2, pixel, width);
    } else {
        fill(straightLineBox(x1, y1, x2, y2, width), pixel);
    }
}

// A dotted horizontal or vertical line: where it lies along and across, within the buffer
// and the row window.
void PixelRaster::dottedStraightLine(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                     std::int64_t y2, std::uint32_t pixel, int width) {
    Dots dots;
    dots.horizontal = y1 == y2;
    dots.from = dots.horizontal ? x1 : y1;
    dots.to = dots.horizontal ? x2 : y2;
    dots.direction = dots.to > dots.from ? 1 : -1;
    const std::int64_t side = (dots.horizontal ? y1 : x1) + acrossOffset(width);
    dots.acrossFirst = std::max(m_grid.edge(side), dots.horizontal ? m_firstRow : 0);
    dots.acrossLast = std::min(m_grid.edge(side + width) - 1,
                               dots.horizontal ? m_lastRow : std::int64_t{m_width} - 1);
    dots.alongFirst = dots.horizontal ? 0 : m_firstRow;
    dots.alongLast = dots.horizontal ? std::int64_t{m_width} - 1 : m_lastRow;
    dots.alongStride = dots.horizontal ? 1 : m_stride;
    dots.acrossStride = dots.horizontal ? m_stride : 1;
    if (dots.acrossFirst > dots.acrossLast) {
        return;
    }
    if (m_damage != nullptr) {
        markDots(dots);
    }
    if (const int scale = m_grid.wholeScale(); scale > 0) {
        dotsByDeviceSteps(dots, scale, pixel);
    } else {
        dotsByLogicalRuns(dots, pixel);
    }
}

// Marks the whole of a dotted line, gaps included, with its end pixel.
void PixelRaster::markDots(const Dots& dots) {
    const std::int64_t alongFirst =
        std::max(m_grid.edge(std::min(dots.from, dots.to)), dots.alongFirst);
    const std::int64_t alongLast =
        std::min(m_grid.edge(std::max(dots.from, dots.to) + 1) - 1, dots.alongLast);
    if (dots.horizontal) {
        m_damage->mark(alongFirst, dots.acrossFirst, alongLast, dots.acrossLast);
    } else {
        m_damage->mark(dots.acrossFirst, alongFirst, dots.acrossLast, alongLast);
    }
}

// At a whole ratio s the runs are 3s device pixels on, 3s off from the start pixel's first
// device pixel along the line (its last when the line runs backwards): walked in device
// steps, which is the fastest way through the hundreds of dots of the unit grid.
void PixelRaster::dotsByDeviceSteps(const Dots& dots, std::int64_t scale, std::uint32_t pixel) {
    const std::int64_t start = dots.from * scale + (dots.direction < 0 ? scale - 1 : 0);
    const Range steps = visibleSteps(start, dots.direction, std::abs(dots.to - dots.from) * scale,
                                     dots.alongFirst, dots.alongLast);
    if (steps.isEmpty()) {
        return;
    }
    // An index rather than a pointer: past the last step it may point outside the buffer.
    const std::ptrdiff_t advance = dots.direction * dots.alongStride;
    const std::ptrdiff_t first = dots.acrossFirst * dots.acrossStride +
                                 (start + dots.direction * steps.first) * dots.alongStride;
    const std::int64_t thickness = dots.acrossLast - dots.acrossFirst + 1;
    const std::ptrdiff_t aside = dots.acrossStride;
    std::uint32_t* const pixels = m_pixels;
    const std::int64_t period = 6 * scale;
    const std::int64_t on = 3 * scale;
    std::int64_t position = steps.first % period;
    for (std::int64_t i = steps.first; i <= steps.last; i += period - position, position = 0) {
        if (position >= on) {
            continue;
        }
        const std::int64_t runEnd = std::min(steps.last, i + on - position - 1);
        std::ptrdiff_t at = first + (i - steps.first) * advance;
        for (std::int64_t j = i; j <= runEnd; ++j, at += advance) {
            pixels[at] = pixel;
            for (std::int64_t t = 1; t < thickness; ++t) {
                pixels[at + t * aside] = pixel;
            }
        }
    }
}

// At a fractional ratio each run of three logical pixels that shows covers its logical
// pixels' device pixels.
void PixelRaster::dotsByLogicalRuns(const Dots& dots, std::uint32_t pixel) {
    const Range steps =
        visibleSteps(dots.from, dots.direction, std::abs(dots.to - dots.from),
                     m_grid.logicalOf(dots.alongFirst), m_grid.logicalOf(dots.alongLast));
    std::uint32_t* const base = m_pixels + dots.acrossFirst * dots.acrossStride;
    const std::int64_t thickness = dots.acrossLast - dots.acrossFirst + 1;
    // Runs start every six steps from the line's start; the first one that shows may be cut.
    for (std::int64_t run = steps.first - steps.first % 6; run <= steps.last; run += 6) {
        if (run + 2 < steps.first) {
            continue;
        }
        const std::int64_t a = dots.from + dots.direction * std::max(run, steps.first);
        const std::int64_t b = dots.from + dots.direction * std::min(run + 2, steps.last);
        const std::int64_t first = std::max(m_grid.edge(std::min(a, b)), dots.alongFirst);
        const std::int64_t last = std::min(m_grid.edge(std::max(a, b) + 1) - 1, dots.alongLast);
        std::uint32_t* row = base + first * dots.alongStride;
        for (std::int64_t t = 0; t < thickness; ++t, row += dots.acrossStride) {
            std::uint32_t* at = row;
            for (std::int64_t i = first; i <= last; ++i, at += dots.alongStride) {
                *at = pixel;
            }
        }
    }
}

// Whether device pixels a..b across a line, and `thickness` - 1 more, all lie in the buffer
// and the row window: rows for a line along x, columns for a line along y.
bool PixelRaster::acrossInside(bool xMajor, std::int64_t a, std::int64_t b,
                               std::int64_t thickness) const {
    const std::int64_t low = std::min(a, b);
    const std::int64_t high = std::max(a, b) + thickness - 1;
    return xMajor ? low >= m_firstRow && high <= m_lastRow
                  : low >= 0 && high <= std::int64_t{m_width} - 1;
}

// Midpoint stepping along the longer axis, in device pixels: the line runs from the corner
// of its start pixel (the near corner across, the side it leaves from along) over the device
// pixels of the logical pixels up to its end pixel, which it leaves out. At step i the
// shorter axis has moved round(i * minor / major) device pixels, a half rounded away from the
// start, and each step sets one pen width of device pixels across the line (one logical
// pixel on the grid, rounded: 2 at ratio 1.5). The first visible step is found by
// arithmetic, so a line far outside costs no more than one across the buffer. At a whole
// ratio s this is the line of s x s blocks smoothed to device pixels; at ratio 1 the logical
// pixels themselves.
void PixelRaster::slantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              std::uint32_t pixel, bool dotted, int width) {
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    const std::int64_t a1 = xMajor ? x1 : y1;
    const std::int64_t a2 = xMajor ? x2 : y2;
    const std::int64_t b1 = xMajor ? y1 : x1;
    const std::int64_t b2 = xMajor ? y2 : x2;
    const std::int64_t majorDirection = a2 > a1 ? 1 : -1;
    const std::int64_t minorDirection = b2 > b1 ? 1 : -1;
    // A logical pixel entered from its far side starts at its last device pixel.
    const std::int64_t majorStart = majorDirection > 0 ? m_grid.edge(a1) : m_grid.edge(a1 + 1) - 1;
    const std::int64_t major = majorDirection > 0 ? m_grid.edge(a2) - m_grid.edge(a1)
                                                  : m_grid.edge(a1 + 1) - m_grid.edge(a2 + 1);
    const std::int64_t minor = std::abs(m_grid.edge(b2) - m_grid.edge(b1));
    const std::int64_t thickness = m_grid.span(width);
    const std::int64_t minorStart =
        m_grid.edge(b1) - (m_grid.edge((width - 1) / 2) - m_grid.edge(0));
    const Range steps =
        xMajor ? visibleSteps(majorStart, majorDirection, major, 0, m_width - 1)
               : visibleSteps(majorStart, majorDirection, major, m_firstRow, m_lastRow);
    if (steps.isEmpty()) {
        return;
    }
    const Wide numerator = Wide{2} * steps.first * minor + major;
    auto offset = static_cast<std::int64_t>(numerator / (Wide{2} * major));
    auto remainder = static_cast<std::int64_t>(numerator % (Wide{2} * major));
    // For the dots: the logical pixel under the current step and where it ends.
    std::int64_t logical = a1;
    std::int64_t boundary = 0;
    if (dotted) {
        logical = m_grid.logicalOf(majorStart + majorDirection * steps.first);
        boundary = majorDirection > 0 ? m_grid.edge(logical + 1) : m_grid.edge(logical);
    }
    // A line whose pixels all lie in the buffer and the row window across it, as the figure's
    // lines do, is written straight into the rows; its steps along it are within already.
    const Wide lastNumerator = Wide{2} * steps.last * minor + major;
    const auto lastOffset = static_cast<std::int64_t>(lastNumerator / (Wide{2} * major));
    const bool direct =
        !dotted && acrossInside(xMajor, minorStart + minorDirection * offset,
                                minorStart + minorDirection * lastOffset, thickness);
    const std::ptrdiff_t aside = xMajor ? m_stride : 1;
    // The line's tiles are marked a stretch of steps at a time, not pixel by pixel.
    DamageTiles* const damage = std::exchange(m_damage, nullptr);
    std::int64_t stretchAlong = majorStart + majorDirection * steps.first;
    std::int64_t stretchAcross = minorStart + minorDirection * offset;
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        const std::int64_t along = majorStart + majorDirection * i;
        if (damage != nullptr &&
            ((i - steps.first) % DamageTiles::TileSide == DamageTiles::TileSide - 1 ||
             i == steps.last)) {
            const std::int64_t across = minorStart + minorDirection * offset;
            const std::int64_t alongFrom = std::min(stretchAlong, along);
            const std::int64_t alongTo = std::max(stretchAlong, along);
            const std::int64_t acrossFrom = std::min(stretchAcross, across);
            const std::int64_t acrossTo = std::max(stretchAcross, across) + thickness - 1;
            if (xMajor) {
                damage->mark(alongFrom, acrossFrom, alongTo, acrossTo);
            } else {
                damage->mark(acrossFrom, alongFrom, acrossTo, alongTo);
            }
            stretchAlong = along + majorDirection;
            stretchAcross = across;
        }
        if (dotted && (majorDirection > 0 ? along >= boundary : along < boundary)) {
            logical += majorDirection;
            boundary = majorDirection > 0 ? m_grid.edge(logical + 1) : m_grid.edge(logical);
        }
        if (!dotted || dotAt(std::abs(logical - a1))) {
            const std::int64_t across = minorStart + minorDirection * offset;
            if (direct) {
                std::uint32_t* at =
                    m_pixels + (xMajor ? across * m_stride + along : along * m_stride + across);
                for (std::int64_t t = 0; t < thickness; ++t, at += aside) {
                    *at = pixel;
                }
            } else if (xMajor) {
                deviceBox(along, across, along, across + thickness - 1, pixel);
            } else {
                deviceBox(across, along, across + thickness - 1, along, pixel);
            }
        }
        remainder += 2 * minor;
        if (remainder >= 2 * major) {
            remainder -= 2 * major;
            ++offset;
        }
    }
    m_damage = damage;
}

}  // namespace vs
