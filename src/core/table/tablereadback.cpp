#include "core/table/tablereadback.h"

#include "core/scene/numbertext.h"

namespace vs {

TableCell typedXCell(int k) {
    const TableCell letter = pointPlace(k);
    return letter.row < 0 ? letter : TableCell{letter.column + 1, letter.row};
}

PixelPoint pointFromUnits(const Scene& scene, double u, double v) {
    // Formed in extended precision as the origin and the unit product are exact there, so a
    // value is rounded to a pixel only once.
    const auto origin = static_cast<long double>(originPx(scene));
    constexpr long double unit = UnitPx;
    return PixelPoint{ClampRound(origin + unit * static_cast<long double>(u)),
                      ClampRound(origin - unit * static_cast<long double>(v))};
}

void readBackTable(Scene& scene, const TypedCoordinates& typed) {
    scene.PointCount = 0;
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        scene.Points[slot] =
            pointFromUnits(scene, ParseNumber(typed.x[slot]), ParseNumber(typed.y[slot]));
        if (!typed.x[slot].empty()) {
            scene.PointCount = k;
        }
    }
}

}  // namespace vs
