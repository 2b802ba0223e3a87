#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vs {

// A whole pixel of the paint box: x to the right, y downwards.
struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

inline constexpr int UnitPx = 50;      // pixels per coordinate unit, at every window size
inline constexpr int PointSlots = 61;  // slot 0 the origin handle, 1..8 the pupil's points
inline constexpr int MaxPoints = 8;

// The state every handler of the window works on. It lives as long as the window; the
// handlers change it and every visible change ends in a new frame drawn from it.
struct Scene {
    std::array<PixelPoint, PointSlots> Points{};
    std::int32_t PointCount = 0;
    std::int32_t SelectedPoint = 0;
    bool Dragging = false;
    double Scale = 0.0;       // smaller side of the paint box / 400; places the origin only
    std::int32_t HShift = 0;  // position of the horizontal slider
    std::int32_t VShift = 0;  // position of the vertical slider
    std::int32_t StepWidth = 0;
    bool Direction = true;  // animation forward: positions increase
    bool Running = false;
    bool ShowGrid = false;
    bool ShowMmPaper = false;
    bool ShowAxes = false;
    bool Updating = false;  // set while the window is configured; slider handlers ignore changes
    std::int32_t LessonNo = 0;
    std::int32_t ScriptPos = 0;
    std::vector<std::string> Script;
    std::string LastTitle;
};

// Geometry of the scene reset: the scale from the paint box size and the origin row/column.
void resetGeometry(Scene& scene, int paintBoxWidth, int paintBoxHeight);

// The point-clearing group of the scene reset: no user points, the origin handle in slot 0.
void clearPoints(Scene& scene);

// Half the smaller side of the paint box, in pixels: the row of the x axis.
std::int32_t originPx(const Scene& scene);

}  // namespace vs
