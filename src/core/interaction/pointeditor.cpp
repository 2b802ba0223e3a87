#include "core/interaction/pointeditor.h"

#include <cstdint>
#include <cstdlib>

namespace vs {
namespace {

// Distances in 64 bits: stored points may lie far outside the paint box.
bool within(std::int64_t a, std::int64_t b) {
    return std::llabs(a - b) < HitTolerance;
}

}  // namespace

std::optional<int> PointAt(const Scene& scene, int x, int y) {
    std::optional<int> hit;
    for (int slot = 0; slot <= scene.PointCount && slot < PointSlots; ++slot) {
        const PixelPoint& p = scene.Points[static_cast<std::size_t>(slot)];
        if (within(x, static_cast<std::int64_t>(p.x) + scene.XShift) && within(y, p.y)) {
            hit = slot;
        }
    }
    return hit;
}

void AddPoint(Scene& scene, int limit, int x, int y) {
    if (scene.PointCount >= limit || scene.PointCount >= MaxPoints) {
        return;
    }
    ++scene.PointCount;
    scene.Points[static_cast<std::size_t>(scene.PointCount)] = PixelPoint{x - scene.XShift, y};
}

void DeletePoint(Scene& scene, int slot) {
    if (slot < 1 || slot > scene.PointCount) {
        return;
    }
    for (int k = slot; k <= MaxPoints; ++k) {
        scene.Points[static_cast<std::size_t>(k)] = scene.Points[static_cast<std::size_t>(k + 1)];
    }
    --scene.PointCount;
}

bool pressOnPaper(Scene& scene, MouseButton button, int x, int y) {
    const std::optional<int> hit = PointAt(scene, x, y);
    if (hit) {
        scene.SelectedPoint = *hit;
        if (button == MouseButton::Left) {
            scene.Dragging = true;
            return false;  // the first move redraws
        }
        if (button == MouseButton::Right && scene.SelectedPoint != 0) {
            DeletePoint(scene, scene.SelectedPoint);
            return true;
        }
        return false;
    }
    if (button == MouseButton::Left) {
        AddPoint(scene, MaxPoints, x, y);
        return true;  // also when the point was refused: eight exist
    }
    return false;
}

bool moveOnPaper(Scene& scene, int x, int y) {
    if (!scene.Dragging) {
        return false;
    }
    scene.Points[static_cast<std::size_t>(scene.SelectedPoint)] = PixelPoint{x - scene.XShift, y};
    return true;
}

void releaseOnPaper(Scene& scene) {
    scene.Dragging = false;
}

bool isOverPoint(const Scene& scene, int x, int y) {
    return PointAt(scene, x, y).has_value();
}

}  // namespace vs
