#include "core/interaction/pointeditor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/scene/pixelarithmetic.h"

namespace vs {
namespace {

// Distances in 64 bits: stored points may lie far outside the paint box.
bool within(std::int64_t a, std::int64_t b) {
    return std::llabs(a - b) < HitTolerance;
}

// The mouse position as the store keeps it: without the frame's shift.
PixelPoint stored(std::int32_t xShift, int x, int y) {
    return PixelPoint{addPixels(x, -static_cast<std::int64_t>(xShift)), y};
}

bool isSlot(int slot) {
    return slot >= 0 && slot < PointSlots;
}

}  // namespace

std::optional<int> PointAt(const Scene& scene, std::int32_t xShift, int x, int y) {
    std::optional<int> hit;
    for (int slot = 0; slot <= scene.PointCount && slot < PointSlots; ++slot) {
        const PixelPoint& p = scene.Points[static_cast<std::size_t>(slot)];
        if (within(x, static_cast<std::int64_t>(p.x) + xShift) && within(y, p.y)) {
            hit = slot;
        }
    }
    return hit;
}

void AddPoint(Scene& scene, std::int32_t xShift, int limit, int x, int y) {
    // The store has eight user slots whatever the caller asks for.
    if (scene.PointCount < 0 || scene.PointCount >= limit || scene.PointCount >= MaxPoints) {
        return;
    }
    ++scene.PointCount;
    scene.Points[static_cast<std::size_t>(scene.PointCount)] = stored(xShift, x, y);
}

void deletePoint(Scene& scene, int slot) {
    if (slot < 1 || slot > scene.PointCount || slot > MaxPoints) {
        return;
    }
    // Slot 9 is never a user slot and holds (0, 0), so slot 8 ends empty.
    for (int k = slot; k <= MaxPoints; ++k) {
        const auto at = static_cast<std::size_t>(k);
        scene.Points[at] = scene.Points[at + 1];
    }
    --scene.PointCount;
}

bool pressOnPaper(Scene& scene, std::int32_t xShift, MouseButton button, int x, int y) {
    const std::optional<int> hit = PointAt(scene, xShift, x, y);
    if (hit) {
        scene.SelectedPoint = *hit;
        if (button == MouseButton::Left) {
            scene.Dragging = true;
            return false;  // the first move redraws
        }
        if (button == MouseButton::Right && scene.SelectedPoint != 0) {
            deletePoint(scene, scene.SelectedPoint);
            return true;
        }
        return false;
    }
    if (button == MouseButton::Left) {
        AddPoint(scene, xShift, MaxPoints, x, y);
        return true;  // also when the point was refused: eight exist
    }
    return false;
}

bool moveOnPaper(Scene& scene, std::int32_t xShift, int x, int y) {
    if (!scene.Dragging || !isSlot(scene.SelectedPoint)) {
        return false;
    }
    scene.Points[static_cast<std::size_t>(scene.SelectedPoint)] = stored(xShift, x, y);
    return true;
}

void releaseOnPaper(Scene& scene) {
    scene.Dragging = false;
}

bool isOverPoint(const Scene& scene, std::int32_t xShift, int x, int y) {
    return PointAt(scene, xShift, x, y).has_value();
}

}  // namespace vs
