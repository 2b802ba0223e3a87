#pragma once

#include <cstdint>
#include <string_view>

#include "core/scene/canvas.h"
#include "core/scene/frame.h"

namespace vs {

// The drawing primitives of a frame. Each draws with the canvas's current pen, brush and font
// and changes none of them, except DrawArrow (see there). Coordinates are pixels of the paint
// box; only the ...Shifted ones add the frame's XShift to x.

void DrawLine(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// A line between two stored points: XShift is added to both x values.
void DrawLineShifted(const Frame& frame, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                     std::int32_t y2);

// Text with its top-left corner at (x + XShift, y).
void DrawTextShifted(const Frame& frame, std::int32_t x, std::int32_t y, std::string_view text);

// The decimal text of n, with a "-" before negative numbers, top-left at (x, y).
void DrawInt(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t n);

// A circle 9 pixels across centred on (x, y): the ellipse in the box (x-4, y-4)-(x+5, y+5).
void DrawMarker(Canvas& canvas, std::int32_t x, std::int32_t y);

// DrawLine from (x1, y1) to (x2, y2) and a filled head at (x2, y2), 14 pixels long with a
// half-angle of about 15 degrees. The head sets the pen width to 1, fills in the pen colour and
// leaves the brush clear, so later texts are transparent until a brush colour is set. With
// both ends equal no head is drawn and pen and brush stay as they were.
void DrawArrow(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

}  // namespace vs
