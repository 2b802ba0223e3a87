#pragma once

#include <cstdint>

#include "core/scene/scene.h"

namespace vs {

struct BoxSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

// Where a frame puts things: the drawing panel (W x H), the paint box (PW x PH, shorter than
// the panel while the table is shown), the origin's row and the shift that brings the y axis
// near the middle of the panel. Drawing and hit test both take it from frameGeometry(), so a
// click is read with the same geometry the frame shown was drawn with.
struct FrameGeometry {
    int W = 0;
    int H = 0;
    int PW = 0;
    int PH = 0;
    std::int32_t OriginPx = 0;
    std::int32_t XShift = 0;
    friend bool operator==(const FrameGeometry&, const FrameGeometry&) = default;
};

FrameGeometry frameGeometry(const Scene& scene, BoxSize panel, BoxSize paintBox);

// The shift that brings the y axis near the middle of a panel: ((width div 2) - originPx)
// div 50 * 50, both divisions truncating toward zero, so a value just below zero gives 0.
std::int32_t xShiftFor(int panelWidth, std::int32_t originPx);

}  // namespace vs
