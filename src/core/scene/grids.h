#pragma once

#include <cstdint>

#include "core/scene/frame.h"

namespace vs {

// Where the lines of the unit grid and the millimetre paper start: OriginPx reduced by 50 as
// long as it is positive, so the lines pass through the x axis row and the y axis column.
std::int32_t gridOffset(std::int32_t originPx);

// The dotted silver unit grid over the paint box; leaves the pen solid and black.
void DrawGrid(const Frame& frame);

// Millimetre paper: fine lines every 10 pixels, coarse ones every 50, vertical before
// horizontal so that the coarse horizontal lines cross everything. Leaves the pen black.
void DrawMmPaper(const Frame& frame);

}  // namespace vs
