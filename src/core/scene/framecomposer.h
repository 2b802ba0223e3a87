#pragma once

#include <cstdint>

#include "core/scene/canvas.h"
#include "core/scene/frame.h"
#include "core/scene/scene.h"

namespace vs {

// Composes one complete frame on the canvas: white background, the frame font, origin and
// XShift for this frame, the aids that are switched on, then the translation figure, whose
// last step hands the points to `table` (may be null).
void Darstellungx(Canvas& canvas, Scene& scene, const FrameInputs& inputs, TableRefresh* table);

// The shift that brings the y axis near the middle of a panel: ((width div 2) - originPx)
// div 50 * 50, both divisions truncating toward zero, so a value just below zero gives 0.
std::int32_t xShiftFor(int panelWidth, std::int32_t originPx);

}  // namespace vs
