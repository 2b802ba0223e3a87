#pragma once

#include "core/scene/frame.h"

namespace vs {

// The x axis along the row OriginPx and the y axis at the column OriginPx + XShift, both with
// arrow heads, their letters and numbered unit ticks. Leaves the pen black and 1 pixel wide
// and the brush clear, so the numbers stand transparently on the grid or the paper.
void DrawAxes(const Frame& frame);

// The four tick series one unit apart, positive x, negative x, positive y, negative y; each
// tick's number is written before its tick line. The origin gets neither.
void DrawAxisTicks(const Frame& frame);

}  // namespace vs
