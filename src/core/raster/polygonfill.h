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
    void fill(PixelRaster& raster, std::span<const PixelPoint> corners, std::uint32_t pixel);

private:
    struct DevicePoint {
        std::int64_t x;
        std::int64_t y;
    };
    void collectCrossings(std::int64_t row);

    std::vector<DevicePoint> m_points;
    std::vector<std::int64_t> m_crossings;
};

}  // namespace vs
