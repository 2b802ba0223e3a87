#include "core/scene/framegeometry.h"

#include <algorithm>

namespace vs {
namespace {

// No widget is larger than this; holding the sizes to it keeps all pixel sums in range.
constexpr int LargestSide = 16777215;

int side(int value) {
    return std::clamp(value, 0, LargestSide);
}

}  // namespace

std::int32_t xShiftFor(int panelWidth, std::int32_t originPx) {
    return (side(panelWidth) / 2 - originPx) / UnitPx * UnitPx;
}

FrameGeometry frameGeometry(const Scene& scene, BoxSize panel, BoxSize paintBox) {
    FrameGeometry g;
    g.W = side(panel.width);
    g.H = side(panel.height);
    g.PW = side(paintBox.width);
    g.PH = side(paintBox.height);
    g.OriginPx = originPx(scene);
    g.XShift = xShiftFor(g.W, g.OriginPx);
    return g;
}

}  // namespace vs
