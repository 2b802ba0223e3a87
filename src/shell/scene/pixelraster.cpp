#include "shell/scene/pixelraster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vs {

namespace {

// Wide enough for the products of two 39-bit distances (device pixels) that a slope needs.
__extension__ using Wide = __int128;

constexpr int LargestScale = 64;

constexpr bool isByteRepeated(std::uint32_t pixel) {
    return pixel == (pixel & 0xFFU) * 0x01010101U;
}

// Three pixels on, three off, counted from the start of the line.
constexpr bool dotAt(std::int64_t step) {
    return step % 6 < 3;
}

}  // namespace

PixelRaster::PixelRaster(std::uint32_t* pixels, std::ptrdiff_t stride, int width, int height,
                         int scale)
    : m_pixels(pixels),
      m_stride(stride),
      m_width(width),
      m_height(height),
      m_scale(std::clamp(scale, 1, LargestScale)) {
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
    const std::int64_t columns = (m_width + m_scale - 1) / m_scale;
    const std::int64_t rows = (m_height + m_scale - 1) / m_scale;
    return !isNull() && x2 >= 0 && y2 >= 0 && x1 < columns && y1 < rows && x1 <= x2 && y1 <= y2;
}

PixelRaster::Rows PixelRaster::deviceRows(std::int64_t y1, std::int64_t y2) const {
    return Rows{std::max<std::int64_t>(y1 * m_scale, 0),
                std::min<std::int64_t>(y2 * m_scale + m_scale - 1, m_height - 1)};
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
    const std::int64_t s = m_scale;
    return DeviceBox{std::max<std::int64_t>(x1 * s, 0), std::max<std::int64_t>(y1 * s, 0),
                     std::min<std::int64_t>(x2 * s + s - 1, m_width - 1),
                     std::min<std::int64_t>(y2 * s + s - 1, m_height - 1)};
}

PixelRaster::DeviceBox PixelRaster::straightLineBox(std::int64_t x1, std::int64_t y1,
                                                    std::int64_t x2, std::int64_t y2) const {
    if (x1 == x2 && y1 != y2) {
        const std::int64_t direction = y2 > y1 ? 1 : -1;
        return boxCovering(x1, std::min(y1, y2 - direction), x1, std::max(y1, y2 - direction));
    }
    if (y1 == y2 && x1 != x2) {
        const std::int64_t direction = x2 > x1 ? 1 : -1;
        return boxCovering(std::min(x1, x2 - direction), y1, std::max(x1, x2 - direction), y1);
    }
    return DeviceBox{0, 0, -1, -1};
}

void PixelRaster::fill(const DeviceBox& box, std::uint32_t pixel) {
    deviceBox(box.x1, box.y1, box.x2, box.y2, pixel);
}

void PixelRaster::fillSpan(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t pixel) {
    fillBox(x1, y, x2, y, pixel);
}

void PixelRaster::fillBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                          std::uint32_t pixel) {
    fill(boxCovering(x1, y1, x2, y2), pixel);
}

void PixelRaster::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       std::uint32_t pixel, bool dotted) {
    if (isNull() || (x1 == x2 && y1 == y2)) {
        return;
    }
    if (x1 == x2 || y1 == y2) {
        straightLine(x1, y1, x2, y2, pixel, dotted);
    } else {
        slantedLine(x1, y1, x2, y2, pixel, dotted);
    }
}

// A horizontal or vertical line. A solid one is one box; a dotted one is walked in device
// pixels, each step setting the line's thickness across, three logical pixels on and three
// off from the start point.
void PixelRaster::straightLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               std::uint32_t pixel, bool dotted) {
    if (!dotted) {
        fill(straightLineBox(x1, y1, x2, y2), pixel);
        return;
    }
    const std::int64_t s = m_scale;
    const bool horizontal = y1 == y2;
    const std::int64_t from = horizontal ? x1 : y1;
    const std::int64_t to = horizontal ? x2 : y2;
    const std::int64_t direction = to > from ? 1 : -1;
    const std::int64_t start = from * s + (direction < 0 ? s - 1 : 0);
    // The device rows or columns across the line that can show.
    const std::int64_t across = (horizontal ? y1 : x1) * s;
    const std::int64_t acrossFirst = std::max(across, horizontal ? m_firstRow : 0);
    const std::int64_t acrossLast =
        std::min(across + s - 1, horizontal ? m_lastRow : std::int64_t{m_width} - 1);
    const Range steps =
        horizontal ? visibleSteps(start, direction, std::abs(to - from) * s, 0, m_width - 1)
                   : visibleSteps(start, direction, std::abs(to - from) * s, m_firstRow, m_lastRow);
    if (acrossFirst > acrossLast || steps.isEmpty()) {
        return;
    }
    // An index rather than a pointer: past the last step it may point outside the buffer.
    const std::ptrdiff_t advance = horizontal ? direction : direction * m_stride;
    const std::ptrdiff_t aside = horizontal ? m_stride : 1;
    const std::int64_t thickness = acrossLast - acrossFirst + 1;
    const std::int64_t along = start + direction * steps.first;
    const std::ptrdiff_t first =
        horizontal ? acrossFirst * m_stride + along : along * m_stride + acrossFirst;
    // Runs of three logical pixels on, then three off, from the first visible step.
    const std::int64_t period = 6 * s;
    const std::int64_t on = 3 * s;
    std::int64_t position = steps.first % period;
    for (std::int64_t i = steps.first; i <= steps.last; i += period - position, position = 0) {
        if (position >= on) {
            continue;
        }
        const std::int64_t runEnd = std::min(steps.last, i + on - position - 1);
        std::ptrdiff_t at = first + (i - steps.first) * advance;
        for (std::int64_t j = i; j <= runEnd; ++j, at += advance) {
            m_pixels[at] = pixel;
            for (std::int64_t t = 1; t < thickness; ++t) {
                m_pixels[at + t * aside] = pixel;
            }
        }
    }
}

// Midpoint stepping along the longer axis, in device pixels: at step i the shorter axis has
// moved round(i * minor / major) pixels, a half rounded away from the start, and each step
// sets `scale` pixels across the line. The first visible step is found by arithmetic, so a
// line far outside costs no more than one across the buffer. With a scale of 1 these are the
// logical pixels themselves.
void PixelRaster::slantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              std::uint32_t pixel, bool dotted) {
    const std::int64_t s = m_scale;
    const std::int64_t sx = x2 > x1 ? 1 : -1;
    const std::int64_t sy = y2 > y1 ? 1 : -1;
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    const std::int64_t major = (xMajor ? std::abs(x2 - x1) : std::abs(y2 - y1)) * s;
    const std::int64_t minor = (xMajor ? std::abs(y2 - y1) : std::abs(x2 - x1)) * s;
    const std::int64_t majorDirection = xMajor ? sx : sy;
    const std::int64_t minorDirection = xMajor ? sy : sx;
    // A logical pixel entered from its far side starts at its last device pixel.
    const std::int64_t majorStart = (xMajor ? x1 : y1) * s + (majorDirection < 0 ? s - 1 : 0);
    const std::int64_t minorStart = (xMajor ? y1 : x1) * s;
    const Range steps = xMajor ? visibleSteps(majorStart, sx, major, 0, m_width - 1)
                               : visibleSteps(majorStart, sy, major, m_firstRow, m_lastRow);
    if (steps.isEmpty()) {
        return;
    }
    const Wide numerator = Wide{2} * steps.first * minor + major;
    auto offset = static_cast<std::int64_t>(numerator / (Wide{2} * major));
    auto remainder = static_cast<std::int64_t>(numerator % (Wide{2} * major));
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        if (!dotted || dotAt(i / s)) {
            const std::int64_t along = majorStart + majorDirection * i;
            const std::int64_t across = minorStart + minorDirection * offset;
            if (xMajor) {
                deviceBox(along, across, along, across + s - 1, pixel);
            } else {
                deviceBox(across, along, across + s - 1, along, pixel);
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
