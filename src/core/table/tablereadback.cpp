#include "core/table/tablereadback.h"

#include "core/scene/numbertext.h"

namespace vs {

TableCell typedXCell(int k) {
    const TableCell letter = pointPlace(k);
    return letter.row < 0 ? letter : TableCell{letter.column + 1, letter.row};
}

void readBackTable(Scene& scene, const TypedCoordinates& typed) {
    // Formed in extended precision as the origin and the unit product are exact there, so a
    // typed value is rounded to a pixel only once.
    const auto origin = static_cast<long double>(originPx(scene));
    constexpr long double unit = UnitPx;
    scene.PointCount = 0;
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const long double u = ParseNumber(typed.x[slot]);
        const long double v = ParseNumber(typed.y[slot]);
        scene.Points[slot] =
            PixelPoint{ClampRound(origin + unit * u), ClampRound(origin - unit * v)};
        if (!typed.x[slot].empty()) {
            scene.PointCount = k;
        }
    }
}

}  // namespace vs
