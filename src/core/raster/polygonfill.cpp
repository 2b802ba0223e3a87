#include "core/raster/polygonfill.h"

#include <algorithm>
#include <limits>

namespace vs {

namespace {

__extension__ using Wide = __int128;

constexpr std::int64_t FixedOne = 65536;  // 16.16 fixed point

constexpr Wide floorDiv(Wide a, Wide b) {  // b > 0
    const Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

void PolygonFill::fill(PixelRaster& raster, std::span<const PixelPoint> corners,
                       std::uint32_t pixel) {
    if (corners.size() < 3 || raster.isNull()) {
        return;
    }
    const DeviceGrid& grid = raster.grid();
    m_points.clear();
    std::int64_t top = std::numeric_limits<std::int64_t>::max();
    std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    for (const PixelPoint& corner : corners) {
        const DevicePoint p{grid.edge(corner.x), grid.edge(corner.y)};
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        m_points.push_back(p);
    }
    // A row is crossed by the edges whose ends lie on both sides of its centre.
    const PixelRaster::Rows rows = raster.writableRows();
    const std::int64_t first = std::max(top, rows.first);
    const std::int64_t last = std::min(bottom - 1, rows.last);
    const std::int64_t right = raster.width();
    for (std::int64_t row = first; row <= last; ++row) {
        collectCrossings(row);
        std::sort(m_crossings.begin(), m_crossings.end());
        for (std::size_t i = 0; i + 1 < m_crossings.size(); i += 2) {
            const std::int64_t from = std::max<std::int64_t>(m_crossings[i], 0);
            const std::int64_t to = std::min(m_crossings[i + 1], right);
            if (from < to) {
                raster.fillDeviceSpan(row, from, to - 1, pixel);
            }
        }
    }
}

// The device column where each edge crosses the centre of `row`, shifted by half a pixel and
// rounded down: the span between two crossings c1 <= c2 is the pixels c1..c2-1. Crossings far
// outside are held just beyond the buffer's sides.
void PolygonFill::collectCrossings(std::int64_t row) {
    m_crossings.clear();
    const std::size_t count = m_points.size();
    for (std::size_t i = 0; i < count; ++i) {
        DevicePoint a = m_points[i];
        DevicePoint b = m_points[(i + 1) % count];
        if (a.y > b.y) {
            std::swap(a, b);
        }
        if (row < a.y || row >= b.y) {
            continue;
        }
        const Wide slope = Wide{b.x - a.x} * FixedOne / (b.y - a.y);  // cut towards zero
        const Wide atTop = FixedOne / 2 + Wide{a.x} * FixedOne + floorDiv(slope, 2);
        const Wide x = atTop + slope * (row - a.y);
        const Wide column = floorDiv(x, FixedOne);
        const Wide held = std::clamp<Wide>(column, -1, std::numeric_limits<std::int32_t>::max());
        m_crossings.push_back(static_cast<std::int64_t>(held));
    }
}

}  // namespace vs
