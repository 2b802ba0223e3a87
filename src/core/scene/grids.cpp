/*
 * Rules the paint box with evenly spaced lines. DrawGrid and DrawMmPaper both start from
 * gridOffset, then run verticalLines and horizontalLines with pens they set themselves, and end
 * with a black pen for whatever is drawn next.
 */
#include "core/scene/grids.h"

#include "core/scene/colour.h"
#include "core/scene/primitives.h"
#include "core/scene/unitseries.h"

namespace vs {

namespace {

constexpr Colour MmFine = 0xFFFFC0;
constexpr Colour MmCoarse = 0xFFFF80;

void verticalLines(const Frame& frame, std::int32_t offset, std::int32_t step) {
    forEachInSeries(step, static_cast<std::int64_t>(frame.PW) - offset, [&](std::int32_t k) {
        const std::int32_t x = offset + step * k;
        DrawLine(frame.canvas, x, 1, x, frame.PH);
    });
}

void horizontalLines(const Frame& frame, std::int32_t offset, std::int32_t step) {
    forEachInSeries(step, static_cast<std::int64_t>(frame.PH) - offset, [&](std::int32_t k) {
        const std::int32_t y = offset + step * k;
        DrawLine(frame.canvas, 1, y, frame.PW, y);
    });
}

}  // namespace

// Rounds a positive origin up to whole units before subtracting, which gives -49..0: 200 gives 0,
// 210 gives 210 - 250 = -40, with lines at 10, 60 and on to 210. XShift is a multiple of 50, so
// the shifted y axis still meets a line.
std::int32_t gridOffset(std::int32_t originPx) {
    if (originPx <= 0) {
        return originPx;
    }
    return originPx - (originPx + UnitPx - 1) / UnitPx * UnitPx;
}

void DrawGrid(const Frame& frame) {
    const std::int32_t s = gridOffset(frame.OriginPx);
    frame.canvas.setPenColour(clSilver);
    frame.canvas.setPenStyle(PenStyle::Dot);
    verticalLines(frame, s, UnitPx);
    horizontalLines(frame, s, UnitPx);
    frame.canvas.setPenStyle(PenStyle::Solid);
    frame.canvas.setPenColour(clBlack);
}

void DrawMmPaper(const Frame& frame) {
    const std::int32_t s = gridOffset(frame.OriginPx);
    constexpr std::int32_t Fine = 10;
    frame.canvas.setPenColour(MmFine);
    verticalLines(frame, s, Fine);
    frame.canvas.setPenColour(MmCoarse);
    // Every fifth fine line shares its place with a coarse one, so the coarse pass must follow to
    // stay visible.
    verticalLines(frame, s, UnitPx);
    frame.canvas.setPenColour(MmFine);
    horizontalLines(frame, s, Fine);
    frame.canvas.setPenColour(MmCoarse);
    horizontalLines(frame, s, UnitPx);
    frame.canvas.setPenColour(clBlack);
}

}  // namespace vs
