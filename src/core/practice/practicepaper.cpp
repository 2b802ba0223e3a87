/*
 * Works out which grid points fit on the paper and rounds pixels to the grid. Results are in half
 * units, while the rounding is done in pixels with a step of one or two half units depending on
 * the level. designedPaper lays out the window at its designed size to get the paper without a
 * real window.
 */
#include "core/practice/practicepaper.h"

#include <algorithm>
#include <vector>

#include "core/controls/controlinventory.h"
#include "core/controls/controlmodel.h"
#include "core/frontend/docklayout.h"
#include "core/frontend/windowparts.h"

namespace vs {
namespace {

std::int32_t floorDivide(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // Division in C++ cuts towards zero, which is too high for a negative result: -7 / 2 gives -3
    // and is lowered to -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return static_cast<std::int32_t>(q);
}

std::int32_t ceilDivide(std::int64_t a, std::int64_t b) {
    return -floorDivide(-a, b);
}

// Nearest multiple of `step`, a tie going up.
std::int32_t nearestMultiple(std::int64_t value, std::int64_t step) {
    // With a step of 50, 30 gives 110 / 100, so 1 and thus 50. The ties 25 and -25 go up to 50 and
    // 0.
    return static_cast<std::int32_t>(floorDivide(2 * value + step, 2 * step) * step);
}

BoxSize boxOf(const std::vector<ControlBox>& boxes, int control) {
    const ControlBox& box = boxes.at(static_cast<std::size_t>(control));
    return {box.width, box.height};
}

}  // namespace

PracticePaper practicePaper(const FrameGeometry& g) {
    const std::int64_t yAxis = std::int64_t{g.OriginPx} + g.XShift;
    const std::int64_t xAxis = g.OriginPx;
    PracticePaper paper;
    // Lower limits round up and upper limits down, so a point on the limit still keeps the margin
    // to the edge.
    paper.minX = ceilDivide(PaperMarginPx - yAxis, HalfUnitPx);
    paper.maxX = floorDivide(g.PW - 1 - PaperMarginPx - yAxis, HalfUnitPx);
    paper.maxY = floorDivide(xAxis - PaperMarginPx, HalfUnitPx);
    paper.minY = ceilDivide(xAxis - (g.PH - 1) + PaperMarginPx, HalfUnitPx);
    return paper;
}

PracticePaper designedPaper(TaskKind kind) {
    ControlModel model;
    const WindowParts& parts = windowParts();
    const BoxSize client{DesignedClientWidth, DesignedClientHeight};
    std::vector<ControlBox> boxes(model.size());
    layOutWindow(model, client, boxes);
    const BoxSize panel = boxOf(boxes, parts.drawingPanel);
    BoxSize paintBox = boxOf(boxes, parts.paintBox);

    Scene scene;
    resetGeometry(scene, paintBox.width, paintBox.height);
    // The scene keeps the geometry set from the first paint box; only the box measured again here
    // reflects the panel now shown.
    if (kind == TaskKind::ComputeCoordinates) {
        model.setVisible(model.design(parts.aheadPanel).name, true);
        layOutWindow(model, client, boxes);
        paintBox = boxOf(boxes, parts.paintBox);
    }
    return practicePaper(frameGeometry(scene, panel, paintBox));
}

GridPoint snapToGrid(PixelPoint stored, std::int32_t originPx, int level) {
    const std::int64_t step = level >= HighestLevel ? 1 : 2;
    // Measured from the origin without XShift, so `stored` must not contain it, unlike the results
    // of practicePixel.
    const std::int64_t right = std::int64_t{stored.x} - originPx;
    const std::int64_t up = std::int64_t{originPx} - stored.y;
    return {nearestMultiple(right, step * HalfUnitPx) / HalfUnitPx,
            nearestMultiple(up, step * HalfUnitPx) / HalfUnitPx};
}

std::int32_t snapShift(std::int32_t pixels, int level) {
    const std::int64_t step = level >= HighestLevel ? 1 : 2;
    return nearestMultiple(pixels, step * HalfUnitPx) / HalfUnitPx;
}

}  // namespace vs
