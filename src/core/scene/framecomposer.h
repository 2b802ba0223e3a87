#pragma once

#include "core/scene/canvas.h"
#include "core/scene/frame.h"
#include "core/scene/scene.h"

namespace vs {

// Composes one complete frame on the canvas: white background, the frame font, origin and
// XShift for this frame, the aids that are switched on, then the translation figure, whose
// last step hands the points to `table` (may be null).
void Darstellungx(Canvas& canvas, Scene& scene, const FrameInputs& inputs, TableRefresh* table);

}  // namespace vs
