#pragma once

#include <cstdint>
#include <optional>

#include "core/scene/scene.h"

namespace vs {

enum class MouseButton { Left, Right, Middle, Other };

// A point is under the mouse when both distances to it, as drawn, are below this.
inline constexpr int HitTolerance = 5;

// Mouse positions are pixels of the paint box; the stored points leave out the frame's
// XShift, which the caller passes (FrameGeometry::XShift).

// The highest slot among 0 (the origin handle) and the user points whose 9 x 9 square around
// the drawn point contains (x, y); none when no slot does.
std::optional<int> PointAt(const Scene& scene, std::int32_t xShift, int x, int y);

// Appends a user point at the mouse position unless `limit` points exist.
void AddPoint(Scene& scene, std::int32_t xShift, int limit, int x, int y);

// Removes user point `slot` (1..PointCount); the later points move down one slot.
void deletePoint(Scene& scene, int slot);

// What the paint box's mouse handlers do to the scene. Each returns whether a new frame must
// be drawn.
bool pressOnPaper(Scene& scene, std::int32_t xShift, MouseButton button, int x, int y);
bool moveOnPaper(Scene& scene, std::int32_t xShift, int x, int y);
void releaseOnPaper(Scene& scene);

// Whether (x, y) lies over a slot, the origin handle included: where the hand cursor belongs
// while no point is dragged.
bool isOverPoint(const Scene& scene, std::int32_t xShift, int x, int y);

}  // namespace vs
