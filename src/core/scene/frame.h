#pragma once

#include <array>
#include <cstdint>

#include "core/scene/canvas.h"
#include "core/scene/scene.h"

namespace vs {

// What the window tells a frame about itself: the drawing panel (W x H), the paint box
// (PW x PH, shorter than the panel while the table is shown) and whether the arrows are on.
struct FrameInputs {
    int W = 0;
    int H = 0;
    int PW = 0;
    int PH = 0;
    bool arrows = false;
};

// The values fixed at the start of a frame; constant for the rest of it.
struct Frame {
    Canvas& canvas;
    int W = 0;
    int H = 0;
    int PW = 0;
    int PH = 0;
    std::int32_t OriginPx = 0;
    std::int32_t XShift = 0;
    bool arrows = false;
};

// Slot k (1..8) holds the image of point k; slot 0 is unused.
using ImagePoints = std::array<PixelPoint, MaxPoints + 1>;

// The last step of every frame hands the points and their images to the coordinate table.
class TableRefresh {
public:
    virtual ~TableRefresh() = default;
    virtual void refreshTable(const Scene& scene, const ImagePoints& images,
                              std::int32_t originPx) = 0;
};

}  // namespace vs
