/*
 * Converts between logical and device pixels with a fixed-point ratio, so that both directions
 * agree on every edge.
 */
#include "core/raster/devicegrid.h"

#include <algorithm>
#include <cmath>

namespace vs {

namespace {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    // Division truncates towards zero, so a negative quotient with a remainder needs one less: -1
    // / 3 must give -1.
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

constexpr std::int64_t DeviceLimit = std::int64_t{1} << 42;

}  // namespace

DeviceGrid::DeviceGrid(double ratio) {
    const double held = std::isfinite(ratio) ? std::clamp(ratio, SmallestRatio, LargestRatio) : 1.0;
    m_step = std::llround(held * static_cast<double>(One));
}

double DeviceGrid::ratio() const {
    return static_cast<double>(m_step) / static_cast<double>(One);
}

int DeviceGrid::wholeScale() const {
    return m_step % One == 0 ? static_cast<int>(m_step / One) : 0;
}

// The largest x with edge(x) <= d: x * step + One/2 < (d + 1) * One.
std::int64_t DeviceGrid::logicalOf(std::int64_t d) const {
    // The limit keeps (d + 1) * 2^20 near 2^62, within 64 bits.
    d = std::clamp(d, -DeviceLimit, DeviceLimit);
    // At ratio 1.5, device pixel 1 gives 0 and 2 gives 1.
    return floorDiv((d + 1) * One - One / 2 - 1, m_step);
}

std::int64_t DeviceGrid::span(std::int64_t thickness) const {
    return std::max<std::int64_t>(edge(thickness) - edge(0), 1);
}

}  // namespace vs
