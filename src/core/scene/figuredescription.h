#pragma once

#include <cstdint>
#include <string>

#include "core/scene/scene.h"

namespace vs {

// The figure in words, for a screen reader: the points with their coordinates in units, the
// translation as the sliders show it and the images, in the lesson's terms, for example
// "2 Punkte: A x 1, y 1; B x 3, y 0. Verschiebung: horizontal 2, vertikal -1. Bildpunkte:
// A' x 3, y 0; B' x 5, y -1."
std::string describeFigure(const Scene& scene, std::int32_t originPx);

}  // namespace vs
