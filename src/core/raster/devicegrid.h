#pragma once

#include <algorithm>
#include <cstdint>

namespace vs {

// Where logical pixels lie on a screen's device pixels. Logical pixel x covers the device
// columns edge(x) to edge(x + 1) - 1, with edge(x) = x * ratio rounded half up: every logical
// pixel is a whole number of device pixels, at least one, and neighbours touch exactly. At
// ratio 2 every logical pixel is 2 x 2 device pixels; at ratio 1.5 the columns alternate
// between 2 and 1 device pixels (edges 0, 2, 3, 5, 6...).
//
// The ratio is held in fixed point (2^-20 steps) and all arithmetic is on integers, so the
// desktop and the browser, given the same ratio, put every edge at the same device pixel.
// Front ends size their bitmap with edge(logical width) x edge(logical height).
class DeviceGrid {
public:
    static constexpr double SmallestRatio = 1.0;
    static constexpr double LargestRatio = 64.0;

    DeviceGrid() = default;
    // Ratios below 1, above 64 or not finite are held to that range (1 for not finite).
    explicit DeviceGrid(double ratio);

    double ratio() const;
    // Device pixels per logical pixel when that is a whole number, else 0.
    int wholeScale() const;

    // The first device pixel of logical pixel x. Arguments are held to +-2^36, far beyond
    // any bitmap, so that nothing overflows. (A right shift of a negative number rounds
    // down, as the rule wants.)
    std::int64_t edge(std::int64_t x) const {
        x = std::clamp(x, -LogicalLimit, LogicalLimit);
        return (x * m_step + One / 2) >> FractionBits;
    }
    // The logical pixel that covers device pixel d (held to +-2^42 likewise).
    std::int64_t logicalOf(std::int64_t d) const;
    // Device pixels across `thickness` logical pixels, at least 1: the width of a pen.
    std::int64_t span(std::int64_t thickness) const;

    friend bool operator==(const DeviceGrid&, const DeviceGrid&) = default;

private:
    static constexpr int FractionBits = 20;
    static constexpr std::int64_t One = std::int64_t{1} << FractionBits;
    static constexpr std::int64_t LogicalLimit = std::int64_t{1} << 36;
    std::int64_t m_step = One;  // device pixels per logical pixel, in 2^-20
};

}  // namespace vs
