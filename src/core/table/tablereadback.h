#pragma once

#include <array>
#include <string_view>

#include "core/scene/scene.h"
#include "core/table/tableplaces.h"

namespace vs {

// The texts of the x and y cells of the eight points' places, slot k for point k (slot 0 is
// unused), as the pupil left them (UTF-8).
struct TypedCoordinates {
    std::array<std::string_view, MaxPoints + 1> x{};
    std::array<std::string_view, MaxPoints + 1> y{};
};

// The cells read back for point k (1..8): its x cell; the y cell is the next column.
TableCell typedXCell(int k);

// Turns the typed texts into the user points. All eight slots are rewritten, each coordinate
// read in units from the origin of the current scale, rounded and clamped to the pixel range;
// an empty text reads 0. PointCount becomes the last k whose x text is not empty (a text of
// blanks counts as text); the y texts play no part in the count.
void readBackTable(Scene& scene, const TypedCoordinates& typed);

// A point (u, v) in units from the origin of the current scale as the read-back places it:
// each coordinate rounded to a pixel once and clamped to the pixel range.
PixelPoint pointFromUnits(const Scene& scene, double u, double v);

}  // namespace vs
