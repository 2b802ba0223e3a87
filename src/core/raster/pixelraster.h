#pragma once

#include <cstddef>
#include <cstdint>

#include "core/raster/damagetiles.h"
#include "core/raster/devicegrid.h"
#include "core/raster/pixelbuffer.h"

namespace vs {

// Direct writes into a 32-bit pixel buffer. Coordinates are logical pixels unless a name says
// device; the buffer's DeviceGrid says which device pixels a logical pixel covers, so a 1-pixel
// line is as thick as one logical pixel on the device grid and a box covers its logical
// pixels' device pixels exactly. Every operation clips against the buffer, so any
// coordinates, however far outside, are safe. A row window limits the writes further to a
// band of device rows: drawing the same operations band after band gives the same pixels as
// drawing each once over the whole buffer.
class PixelRaster {
public:
    PixelRaster() = default;
    explicit PixelRaster(const PixelBuffer& buffer);

    const DeviceGrid& grid() const { return m_grid; }
    bool isNull() const { return m_pixels == nullptr || m_width <= 0 || m_height <= 0; }
    int width() const { return m_width; }  // device pixels
    int height() const { return m_height; }
    std::ptrdiff_t stride() const { return m_stride; }  // pixels from one row to the next

    // True when the logical box of columns x1..x2 and rows y1..y2 (inclusive) touches the
    // buffer (whatever the row window).
    bool touches(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;

    // Device rows first..last, inclusive; first > last when there is none.
    struct Rows {
        std::int64_t first;
        std::int64_t last;
    };
    // The device rows that the logical rows y1..y2 cover, clipped to the buffer.
    Rows deviceRows(std::int64_t y1, std::int64_t y2) const;
    // The rows that may be written now: the row window within the buffer.
    Rows writableRows() const { return Rows{m_firstRow, m_lastRow}; }

    // Device columns x1..x2 and rows y1..y2, inclusive, within the buffer.
    struct DeviceBox {
        std::int64_t x1, y1, x2, y2;
        bool isEmpty() const { return x1 > x2 || y1 > y2; }
    };
    // The device pixels of the logical box of columns x1..x2 and rows y1..y2 (inclusive).
    DeviceBox boxCovering(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;
    // The device pixels of a solid horizontal or vertical line (end point left out) of the
    // given pen width; empty for a slanted line.
    DeviceBox straightLineBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              int width = 1) const;
    // Sets the pixels of `box` that lie in the row window.
    void fill(const DeviceBox& box, std::uint32_t pixel);
    // Sets device columns x1..x2 of device row y (inclusive), clipped to the buffer and window.
    void fillDeviceSpan(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t pixel);

    // Copies device row `from` into the rows after it up to `last`, within the row window.
    void copyRowDown(std::int64_t from, std::int64_t last);

    // Marks every written pixel's tile in `damage` (none: nothing is recorded).
    void setDamage(DamageTiles* damage) { m_damage = damage; }

    // Writes only to the device rows first..last (inclusive) until the window is reset.
    void setRowWindow(std::int64_t first, std::int64_t last);
    void resetRowWindow();

    // A line from (x1, y1) up to, but not including, (x2, y2), `width` logical pixels thick.
    // With `dotted` the pixels are set three on, three off, counted in logical pixels from the
    // start point; the gaps are left as they are.
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              std::uint32_t pixel, bool dotted, int width = 1);

private:
    // Steps first..last of a line, both inclusive.
    struct Range {
        std::int64_t first;
        std::int64_t last;
        bool isEmpty() const { return first > last; }
    };
    static Range visibleSteps(std::int64_t start, std::int64_t direction, std::int64_t count,
                              std::int64_t low, std::int64_t high);

    void deviceBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   std::uint32_t pixel);
    // A dotted horizontal or vertical line: `from` to `to` along it, the device pixels across
    // it and the device pixels along it that may be written.
    struct Dots {
        bool horizontal = true;
        std::int64_t from = 0, to = 0, direction = 1;
        std::int64_t acrossFirst = 0, acrossLast = -1, alongFirst = 0, alongLast = -1;
        std::ptrdiff_t alongStride = 1, acrossStride = 1;
    };
    void dottedStraightLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                            std::uint32_t pixel, int width);
    void markDots(const Dots& dots);
    void dotsByDeviceSteps(const Dots& dots, std::int64_t scale, std::uint32_t pixel);
    void dotsByLogicalRuns(const Dots& dots, std::uint32_t pixel);
    bool acrossInside(bool xMajor, std::int64_t a, std::int64_t b, std::int64_t thickness) const;
    void slantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::uint32_t pixel, bool dotted, int width);

    std::uint32_t* m_pixels = nullptr;
    std::ptrdiff_t m_stride = 0;  // in pixels
    int m_width = 0;              // device pixels
    int m_height = 0;
    DeviceGrid m_grid;
    std::int64_t m_lastColumn = -1;  // the last logical column and row that reach the buffer
    std::int64_t m_lastLogicalRow = -1;
    std::int64_t m_firstRow = 0;  // the row window, device rows
    std::int64_t m_lastRow = -1;
    DamageTiles* m_damage = nullptr;
};

}  // namespace vs
