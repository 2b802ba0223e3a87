#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/raster/pixelraster.h"
#include "core/scene/scene.h"

namespace vs {

// The inside of a polygon by the even-odd rule, filled at device resolution: the corners go
// to the device edges of their logical pixels, and a device pixel is inside when its centre
// is. Each row's crossings are worked out in 16.16 fixed point, from the corner's pixel
// centre down the edge with a slope cut towards zero: the arithmetic of Qt's aliased fill,
// so that a filled shape covers the pixels the desktop has always shown, arrow heads
// included. Only the rows of the buffer (and its row window) are visited, so a polygon of
// any size costs at most one pass over the buffer's rows. The buffer of crossings is kept
// from polygon to polygon.
class PolygonFill {
public:
    __extension__ using Wide = __int128;  // fixed-point columns of coordinates up to 2^37

    void fill(PixelRaster& raster, std::span<const PixelPoint> corners, std::uint32_t pixel);

private:
    struct Edge {
        std::int64_t top;  // the first and last device row the edge crosses
        std::int64_t bottom;
        Wide atTop;  // 16.16: the column at the first row's centre, half a pixel to the right
        Wide slope;  // 16.16: columns per row
    };
    void collectEdges(const DeviceGrid& grid, std::span<const PixelPoint> corners);
    void collectCrossings(std::int64_t row);

    std::vector<Edge> m_edges;
    std::vector<std::int64_t> m_crossings;
};

}  // namespace vs
