#include "core/raster/polygonfill.h"

#include <algorithm>
#include <limits>

namespace vs {

namespace {

constexpr std::int64_t FixedOne = 65536;  // 16.16 fixed point

constexpr PolygonFill::Wide floorDiv(PolygonFill::Wide a, PolygonFill::Wide b) {  // b > 0
    const PolygonFill::Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

void PolygonFill::fill(PixelRaster& raster, std::span<const PixelPoint> corners,
                       std::uint32_t pixel) {
    if (corners.size() < 3 || raster.isNull()) {
        return;
    }
    collectEdges(raster.grid(), corners);
    // A row is crossed by the edges whose ends lie on both sides of its centre.
    const PixelRaster::Rows rows = raster.writableRows();
    std::int64_t top = std::numeric_limits<std::int64_t>::max();
    std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    for (const Edge& edge : m_edges) {
        top = std::min(top, edge.top);
        bottom = std::max(bottom, edge.bottom);
    }
    const std::int64_t right = raster.width();
    for (std::int64_t row = std::max(top, rows.first); row <= std::min(bottom, rows.last); ++row) {
        collectCrossings(row);
        for (std::size_t i = 0; i + 1 < m_crossings.size(); i += 2) {
            const std::int64_t from = std::max<std::int64_t>(m_crossings[i], 0);
            const std::int64_t to = std::min(m_crossings[i + 1], right);
            if (from < to) {
                raster.fillDeviceSpan(row, from, to - 1, pixel);
            }
        }
    }
}

// Each edge that is not horizontal, from its upper corner to its lower one on the device
// grid: the device rows whose centres it spans, and in 16.16 fixed point its column half a
// pixel to the right at the first row's centre and its slope, cut towards zero.
void PolygonFill::collectEdges(const DeviceGrid& grid, std::span<const PixelPoint> corners) {
    m_edges.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint from = corners[i];
        const PixelPoint to = corners[(i + 1) % corners.size()];
        std::int64_t ax = grid.edge(from.x), ay = grid.edge(from.y);
        std::int64_t bx = grid.edge(to.x), by = grid.edge(to.y);
        if (ay == by) {
            continue;
        }
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        const Wide slope = Wide{bx - ax} * FixedOne / (by - ay);
        m_edges.push_back(
            Edge{ay, by - 1, FixedOne / 2 + Wide{ax} * FixedOne + floorDiv(slope, 2), slope});
    }
}

// The device column where each edge crosses the centre of `row`, rounded down: the span
// between two crossings c1 <= c2 is the pixels c1..c2-1. Crossings far outside are held just
// beyond the buffer's sides.
void PolygonFill::collectCrossings(std::int64_t row) {
    m_crossings.clear();
    for (const Edge& edge : m_edges) {
        if (row < edge.top || row > edge.bottom) {
            continue;
        }
        const Wide column = floorDiv(edge.atTop + edge.slope * (row - edge.top), FixedOne);
        const Wide held = std::clamp<Wide>(column, -1, std::numeric_limits<std::int32_t>::max());
        m_crossings.push_back(static_cast<std::int64_t>(held));
    }
    std::sort(m_crossings.begin(), m_crossings.end());
}

}  // namespace vs
