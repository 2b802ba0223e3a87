#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/raster/devicegrid.h"
#include "core/raster/glyphpainter.h"
#include "core/raster/pixelbuffer.h"
#include "support/pixelextent.h"

namespace vs::test {

// A bitmap for a panel of logical pixels at a device pixel ratio, as a front end would make
// it: edge(width) x edge(height) device pixels, a little wider in memory than it is (rows end
// in guard words) and with guard rows above and below, so that a write outside shows.
class TestBitmap {
public:
    static constexpr std::uint32_t Guard = 0xDEADBEEF;
    static constexpr int GuardColumns = 5;
    static constexpr int GuardRows = 3;

    TestBitmap(int logicalWidth, int logicalHeight, double ratio, Colour background,
               PixelLayout layout = PixelLayout::Argb32)
        : m_ratio(ratio), m_layout(layout) {
        const DeviceGrid grid(ratio);
        m_width = static_cast<int>(grid.edge(logicalWidth));
        m_height = static_cast<int>(grid.edge(logicalHeight));
        m_stride = m_width + GuardColumns;
        m_memory.assign(static_cast<std::size_t>(m_stride) * (m_height + 2 * GuardRows), Guard);
        for (int y = 0; y < m_height; ++y) {
            std::fill_n(&word(0, y), m_width, pixelWord(background, layout));
        }
    }

    PixelBuffer buffer() {
        return PixelBuffer{&word(0, 0), m_stride, m_width, m_height, m_ratio, m_layout};
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint32_t at(int x, int y) const { return word(x, y); }
    bool is(int x, int y, Colour colour) const { return at(x, y) == pixelWord(colour, m_layout); }
    // Equal sizes, ratios and pixels, guard words included.
    friend bool operator==(const TestBitmap&, const TestBitmap&) = default;

    // How many pixels differ from those of `other` (of the same size) where `counts(x, y)`
    // holds. Rows alike are passed over whole, which keeps the check quick in an unoptimised
    // build.
    template <typename Counts>
    int differingPixels(const TestBitmap& other, Counts&& counts) const {
        int found = 0;
        for (int y = 0; y < m_height; ++y) {
            const std::uint32_t* mine = &word(0, y);
            const std::uint32_t* theirs = &other.word(0, y);
            if (std::equal(mine, mine + m_width, theirs)) {
                continue;
            }
            for (int x = 0; x < m_width; ++x) {
                found += mine[x] != theirs[x] && counts(x, y) ? 1 : 0;
            }
        }
        return found;
    }

    int countOf(Colour colour) const {
        int count = 0;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                count += is(x, y, colour) ? 1 : 0;
            }
        }
        return count;
    }

    std::set<std::uint32_t> colours() const {
        std::set<std::uint32_t> found;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                found.insert(at(x, y));
            }
        }
        return found;
    }

    int damagedGuards() const {
        int damaged = 0;
        for (int row = 0; row < m_height + 2 * GuardRows; ++row) {
            for (int column = 0; column < m_stride; ++column) {
                const bool inside =
                    row >= GuardRows && row < GuardRows + m_height && column < m_width;
                const auto index = static_cast<std::size_t>(row) * m_stride + column;
                damaged += !inside && m_memory[index] != Guard ? 1 : 0;
            }
        }
        return damaged;
    }

    // One character per device pixel of a row: '#' for `ink`, '.' for anything else.
    std::string row(int y, Colour ink) const {
        std::string text;
        for (int x = 0; x < m_width; ++x) {
            text += is(x, y, ink) ? '#' : '.';
        }
        return text;
    }

private:
    std::uint32_t& word(int x, int y) {
        return m_memory[static_cast<std::size_t>(y + GuardRows) * m_stride + x];
    }
    const std::uint32_t& word(int x, int y) const {
        return m_memory[static_cast<std::size_t>(y + GuardRows) * m_stride + x];
    }

    double m_ratio;
    PixelLayout m_layout;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    std::vector<std::uint32_t> m_memory;
};

// Smallest box (inclusive) around the device pixels that are not `background`.
inline Extent extentOfAllBut(const TestBitmap& bitmap, Colour background) {
    return extentWhereNot(bitmap.width(), bitmap.height(),
                          [&](int x, int y) { return bitmap.is(x, y, background); });
}

// Texts 7 pixels a character wide and 16 high; every draw is recorded.
class FakeGlyphPainter final : public GlyphPainter {
public:
    struct Call {
        int x;
        int y;
        double ratio;
        std::string text;
        Colour colour;
    };

    Extent measure(const FontSpec& /*font*/, std::string_view text) override {
        return Extent{7 * static_cast<int>(text.size()), 16};
    }
    void draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
              std::string_view text) override {
        calls.push_back(Call{deviceX, deviceY, ratio, std::string(text), font.colour});
        if (onDraw) {
            onDraw();
        }
    }

    std::vector<Call> calls;
    std::function<void()> onDraw;  // called at each draw, to look at the buffer then
};

}  // namespace vs::test
