/*
 * Draws both coordinate axes in pixels, with ticks and numbers running outward from their
 * crossing. DrawAxes draws the x arrow, has DrawAxisTicks add all four tick series, then draws the
 * y arrow. Each function works out the crossing from the frame itself, so the two calculations
 * must stay equal. The arrows' lengths follow PW and PH, the ticks' reach W and H.
 */
#include "core/scene/axes.h"

#include <cstdint>

#include "core/scene/colour.h"
#include "core/scene/primitives.h"
#include "core/scene/unitseries.h"

namespace vs {

namespace {

// Ticks are 5 pixels long and cross the axis 2 pixels before it.
void xTick(Canvas& canvas, std::int32_t x, std::int32_t row) {
    // The end point is left out, so the tick covers rows row - 2 to row + 2.
    DrawLine(canvas, x, row - 2, x, row + 3);
}

void yTick(Canvas& canvas, std::int32_t column, std::int32_t y) {
    DrawLine(canvas, column - 2, y, column + 3, y);
}

}  // namespace

void DrawAxes(const Frame& frame) {
    Canvas& canvas = frame.canvas;
    const std::int32_t row = frame.OriginPx;
    const std::int32_t column = frame.OriginPx + frame.XShift;
    canvas.setPenColour(clBlack);
    DrawArrow(canvas, 10, row, frame.PW - 20, row);
    canvas.textOut(frame.PW - 30, row - 25, "x");
    DrawAxisTicks(frame);
    DrawArrow(canvas, column, frame.PH - 20, column, 20);
    canvas.textOut(column - 15, 10, "y");
    canvas.setPenColour(clBlack);
}

void DrawAxisTicks(const Frame& frame) {
    Canvas& canvas = frame.canvas;
    const std::int32_t row = frame.OriginPx;
    const std::int32_t column = frame.OriginPx + frame.XShift;
    // Widened before subtracting, so a far-off column cannot overflow 32 bits; W 800 and column
    // 300 leave 430.
    const std::int64_t rightRoom = static_cast<std::int64_t>(frame.W) - column - 70;
    forEachInSeries(UnitPx, rightRoom, [&](std::int32_t k) {
        const std::int32_t x = column + UnitPx * k;
        DrawInt(canvas, x, row + 2, k);
        xTick(canvas, x, row);
    });
    forEachInSeries(UnitPx, column, [&](std::int32_t k) {
        const std::int32_t x = column - UnitPx * k;
        DrawInt(canvas, x, row + 2, -k);
        xTick(canvas, x, row);
    });
    // Rows grow downwards, so positive y is subtracted from the axis row.
    forEachInSeries(UnitPx, row, [&](std::int32_t k) {
        const std::int32_t y = row - UnitPx * k;
        DrawInt(canvas, column - 18, y, k);
        yTick(canvas, column, y);
    });
    forEachInSeries(UnitPx, static_cast<std::int64_t>(frame.H) - row, [&](std::int32_t k) {
        const std::int32_t y = row + UnitPx * k;
        DrawInt(canvas, column - 24, y, -k);
        yTick(canvas, column, y);
    });
}

}  // namespace vs
