#include "core/scene/primitives.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/scene/numbertext.h"
#include "core/scene/pixelarithmetic.h"

namespace vs {

namespace {

constexpr double ArrowHalfAngle = 0.264346095279206;  // about 15.15 degrees
constexpr double ArrowLength = 14.0;

// Direction angle of the shaft as the head construction uses it: pi - arctan(slope), or
// -pi/2 or pi/2 for a vertical shaft.
double arrowAngle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (x2 != x1) {
        const double slope = static_cast<double>(static_cast<std::int64_t>(y2) - y1) /
                             static_cast<double>(static_cast<std::int64_t>(x2) - x1);
        return std::numbers::pi - std::atan(slope);
    }
    return y2 < y1 ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
}

}  // namespace

void DrawLine(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    canvas.line(x1, y1, x2, y2);
}

void DrawLineShifted(const Frame& frame, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                     std::int32_t y2) {
    frame.canvas.line(addPixels(x1, frame.XShift), y1, addPixels(x2, frame.XShift), y2);
}

void DrawTextShifted(const Frame& frame, std::int32_t x, std::int32_t y, std::string_view text) {
    frame.canvas.textOut(addPixels(x, frame.XShift), y, text);
}

void DrawInt(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t n) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
    canvas.textOut(x, y, std::string_view(buffer.data(), length));
}

void DrawMarker(Canvas& canvas, std::int32_t x, std::int32_t y) {
    canvas.ellipse(addPixels(x, -4), addPixels(y, -4), addPixels(x, 5), addPixels(y, 5));
}

void DrawArrow(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    DrawLine(canvas, x1, y1, x2, y2);
    if (x2 == x1 && y2 == y1) {
        return;
    }
    const double angle = arrowAngle(x1, y1, x2, y2);
    // The offsets are rounded to the nearest pixel, a half to the even neighbour; for a shaft
    // pointing left the whole head is mirrored through the tip.
    const auto basePoint = [&](double side) {
        std::int32_t dx = ClampRound(ArrowLength * std::cos(side));
        std::int32_t dy = ClampRound(ArrowLength * std::sin(side));
        if (x1 > x2) {
            dx = -dx;
            dy = -dy;
        }
        return PixelPoint{addPixels(x2, dx), addPixels(y2, -static_cast<std::int64_t>(dy))};
    };
    const std::array<PixelPoint, 3> head{basePoint(angle - ArrowHalfAngle), PixelPoint{x2, y2},
                                         basePoint(angle + ArrowHalfAngle)};
    canvas.setPenWidth(1);
    canvas.setBrushColour(canvas.pen().colour);
    canvas.polygon(head);
    canvas.setBrushClear();
}

}  // namespace vs
