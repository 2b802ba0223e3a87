#pragma once

#include <cstddef>
#include <cstdint>

namespace vs {

// Direct writes into a 32-bit pixel buffer (one 0xAARRGGBB word per pixel). Every operation
// clips against the buffer, so any coordinates, however far outside, are safe.
class PixelRaster {
public:
    // Steps first..last of a line, both inclusive.
    struct Range {
        std::int64_t first;
        std::int64_t last;
        bool isEmpty() const { return first > last; }
    };

    PixelRaster() = default;
    PixelRaster(std::uint32_t* pixels, std::ptrdiff_t stride, int width, int height)
        : m_pixels(pixels), m_stride(stride), m_width(width), m_height(height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isNull() const { return m_pixels == nullptr || m_width <= 0 || m_height <= 0; }

    // True when the box of columns x1..x2 and rows y1..y2 (inclusive) touches the buffer.
    bool touches(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;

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
    void verticalLine(std::int64_t x, std::int64_t y1, std::int64_t y2, std::uint32_t pixel,
                      bool dotted);
    void horizontalLine(std::int64_t y, std::int64_t x1, std::int64_t x2, std::uint32_t pixel,
                        bool dotted);
    void slantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::uint32_t pixel, bool dotted);
    void runPixels(std::int64_t x, std::int64_t y, std::ptrdiff_t advance, Range steps,
                   std::uint32_t pixel, bool dotted);
    void set(std::int64_t x, std::int64_t y, std::uint32_t pixel) {
        m_pixels[y * m_stride + x] = pixel;
    }

    std::uint32_t* m_pixels = nullptr;
    std::ptrdiff_t m_stride = 0;  // in pixels
    int m_width = 0;
    int m_height = 0;
};

}  // namespace vs
