#pragma once

#include "core/scene/scene.h"

namespace vs {

// One unit of the lesson (50 pixels of the frame) is 1 cm on a worksheet, so a pupil can
// measure a translation with a ruler: a pixel is 0.2 mm, the millimetre paper's coarse lines
// are 1 cm apart and its fine lines, 10 pixels apart, 2 mm.
inline constexpr double MillimetresPerUnit = 10.0;
inline constexpr double MillimetresPerPixel = MillimetresPerUnit / UnitPx;

}  // namespace vs
