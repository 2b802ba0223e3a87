#pragma once

#include <cstdint>

#include "core/practice/taskkind.h"
#include "core/scene/framegeometry.h"

namespace vs {

// A place on the practice grid in half units: x = 3 is 1,5 units right of the y axis. Whole
// units are the even values; everything stays exact in integers.
struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

inline constexpr std::int32_t HalfUnitPx = UnitPx / 2;

// The part of the paper where a practice point may stand, in half units, both ends included: a
// point's marker and its label (below right of it) stay inside the paint box.
struct PracticePaper {
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    bool contains(GridPoint p) const {
        return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
    }
    friend bool operator==(const PracticePaper&, const PracticePaper&) = default;
};

// The room left at each edge of the paint box, in pixels.
inline constexpr std::int32_t PaperMarginPx = HalfUnitPx;

// The paper of a frame's geometry.
PracticePaper practicePaper(const FrameGeometry& geometry);

// The paper of a kind of task in the window as designed: the lesson's paint box at the
// designed client size, shorter by the coordinate table for "Koordinaten berechnen", which
// shows the table (the origin stays where the lesson put it for the whole paint box).
PracticePaper designedPaper(TaskKind kind);

// The grid point nearest to a paint box position as the lesson stores it (x without XShift),
// on the grid of whole units at level 1 and of half units at level 2; a position exactly
// between two grid lines goes to the one further right or up.
GridPoint snapToGrid(PixelPoint stored, std::int32_t originPx, int level);

// A slider's position (pixels of shift) on the task's grid, the same way.
std::int32_t snapShift(std::int32_t pixels, int level);

}  // namespace vs
