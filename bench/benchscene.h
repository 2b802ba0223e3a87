#pragma once

#include "core/scene/scene.h"

namespace vs::bench {

// The scene the frame benchmarks draw: millimetre paper and axes, eight points around the
// origin (an octagon of radius 150 pixels) and a translation of (2, 1) units.
void fillScene(Scene& scene);

// One step of the animation with step width 1: the horizontal translation goes back and forth
// by one pixel, so the images, their arrows and the image cells of the table change.
void nextTick(Scene& scene);

}  // namespace vs::bench
