#include "core/raster/pixelraster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// A dotted horizontal or vertical line: one box for each run of three logical pixels that
// shows, so that a run covers its logical pixels' device pixels whatever the ratio.
void PixelRaster::dottedStraightLine(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                     std::int64_t y2, std::uint32_t pixel, int width) {
    const bool horizontal = y1 == y2;
    const std::int64_t from = horizontal ? x1 : y1;
    const std::int64_t to = horizontal ? x2 : y2;
    const std::int64_t direction = to > from ? 1 : -1;
    const std::int64_t acrossFirst = (horizontal ? y1 : x1) + acrossOffset(width);
    const std::int64_t acrossLast = acrossFirst + width - 1;
    // The logical pixels along the line that reach the buffer (and the row window).
    const std::int64_t low = horizontal ? 0 : m_grid.logicalOf(m_firstRow);
    const std::int64_t high = horizontal ? m_lastColumn : m_grid.logicalOf(m_lastRow);
    const Range steps = visibleSteps(from, direction, std::abs(to - from), low, high);
    for (std::int64_t step = steps.first; step <= steps.last;) {
        const std::int64_t position = step % 6;
        if (position >= 3) {
            step += 6 - position;
            continue;
        }
        const std::int64_t runEnd = std::min(steps.last, step + 2 - position);
        const std::int64_t a = from + direction * step;
        const std::int64_t b = from + direction * runEnd;
        fill(horizontal ? boxCovering(std::min(a, b), acrossFirst, std::max(a, b), acrossLast)
                        : boxCovering(acrossFirst, std::min(a, b), acrossLast, std::max(a, b)),
             pixel);
        step = runEnd + 4;
    }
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
    std::int64_t logical = m_grid.logicalOf(majorStart + majorDirection * steps.first);
    std::int64_t boundary = majorDirection > 0 ? m_grid.edge(logical + 1) : m_grid.edge(logical);
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        const std::int64_t along = majorStart + majorDirection * i;
        if (dotted && (majorDirection > 0 ? along >= boundary : along < boundary)) {
            logical += majorDirection;
            boundary = majorDirection > 0 ? m_grid.edge(logical + 1) : m_grid.edge(logical);
        }
        if (!dotted || dotAt(std::abs(logical - a1))) {
            const std::int64_t across = minorStart + minorDirection * offset;
            if (xMajor) {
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
}

}  // namespace vs
