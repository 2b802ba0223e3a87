/*
 * Sets up the scene's scale and points; resetGeometry must run before clearPoints, which places
 * the origin handle from Scale through originPx.
 */
#include "core/scene/scene.h"

#include "core/scene/numbertext.h"

namespace vs {

// The smaller ratio wins: 600 x 400 gives Scale 1.0 and an origin at 200.
void resetGeometry(Scene& scene, int paintBoxWidth, int paintBoxHeight) {
    scene.Scale = static_cast<double>(paintBoxWidth) / 400.0;
    const double h = static_cast<double>(paintBoxHeight) / 400.0;
    if (h < scene.Scale) {
        scene.Scale = h;
    }
}

void clearPoints(Scene& scene) {
    scene.PointCount = 0;
    scene.Points.fill(PixelPoint{});
    const std::int32_t origin = originPx(scene);
    scene.Points[0] = PixelPoint{origin, origin};
}

std::int32_t originPx(const Scene& scene) {
    return ToPixels(200, scene.Scale);
}

}  // namespace vs
