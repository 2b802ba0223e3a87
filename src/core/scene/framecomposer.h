#pragma once

#include "core/scene/canvas.h"
#include "core/scene/framegeometry.h"
#include "core/scene/scene.h"

namespace vs {

// Composes one complete frame on the canvas: white background, the frame font, then the aids
// that are switched on and the translation figure, placed by `geometry`. It only draws.
void Darstellungx(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry, bool arrows);

}  // namespace vs
