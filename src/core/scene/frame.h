#pragma once

#include <array>

#include "core/scene/canvas.h"
#include "core/scene/framegeometry.h"
#include "core/scene/scene.h"

namespace vs {

// What the drawing steps of one frame share: the frame's geometry, fixed at its start, the
// canvas and whether the arrows are on.
struct Frame : FrameGeometry {
    Canvas& canvas;
    bool arrows = false;
};

// Slot k (1..8) holds the image of point k; slot 0 is unused.
using ImagePoints = std::array<PixelPoint, MaxPoints + 1>;

}  // namespace vs
