#pragma once

#include <cstddef>
#include <cstdint>

namespace vs {

// Direct writes into a 32-bit pixel buffer (one 0xAARRGGBB word per pixel). Coordinates are
// logical pixels; with a scale of s every logical pixel covers s x s device pixels of the
// buffer, so a 1-pixel line is s device pixels wide and a box covers s times its width and
// height. Every operation clips against the buffer, so any coordinates, however far outside,
// are safe. A row window limits the writes further to a band of device rows: drawing the same
// operations band after band gives the same pixels as drawing each once over the whole buffer.
class PixelRaster {
public:
    PixelRaster() = default;
    // `width` and `height` in device pixels, `stride` in pixels; `scale` is at least 1.
    PixelRaster(std::uint32_t* pixels, std::ptrdiff_t stride, int width, int height, int scale = 1);

    int scale() const { return m_scale; }
    bool isNull() const { return m_pixels == nullptr || m_width <= 0 || m_height <= 0; }

    // True when the logical box of columns x1..x2 and rows y1..y2 (inclusive) touches the
    // buffer (whatever the row window).
    bool touches(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;

    // The device rows that the logical rows y1..y2 cover, clipped to the buffer; first > last
    // when none is.
    struct Rows {
        std::int64_t first;
        std::int64_t last;
    };
    Rows deviceRows(std::int64_t y1, std::int64_t y2) const;

    // Device columns x1..x2 and rows y1..y2, inclusive, within the buffer.
    struct DeviceBox {
        std::int64_t x1, y1, x2, y2;
        bool isEmpty() const { return x1 > x2 || y1 > y2; }
    };
    // The device pixels of the logical box of columns x1..x2 and rows y1..y2 (inclusive).
    DeviceBox boxCovering(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;
    // The device pixels of a solid horizontal or vertical line (end point left out); empty for
    // a slanted line.
    DeviceBox straightLineBox(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                              std::int64_t y2) const;
    // Sets the pixels of `box` that lie in the row window.
    void fill(const DeviceBox& box, std::uint32_t pixel);

    // Writes only to the device rows first..last (inclusive) until the window is reset.
    void setRowWindow(std::int64_t first, std::int64_t last);
    void resetRowWindow();

    // Columns x1..x2 of row y, both inclusive.
    void fillSpan(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t pixel);

    // Columns x1..x2 and rows y1..y2, all inclusive.
    void fillBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                 std::uint32_t pixel);

    // A 1-pixel line from (x1, y1) up to, but not including, (x2, y2). With `dotted` the
    // pixels are set three on, three off, counted from the start point; the gaps are left
    // as they are.
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              std::uint32_t pixel, bool dotted);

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
    void straightLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      std::uint32_t pixel, bool dotted);
    void slantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::uint32_t pixel, bool dotted);

    std::uint32_t* m_pixels = nullptr;
    std::ptrdiff_t m_stride = 0;  // in pixels
    int m_width = 0;              // device pixels
    int m_height = 0;
    int m_scale = 1;
    std::int64_t m_firstRow = 0;  // the row window, device rows
    std::int64_t m_lastRow = -1;
};

}  // namespace vs
