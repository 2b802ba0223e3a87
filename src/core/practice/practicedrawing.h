#pragma once

#include <optional>
#include <span>

#include "core/practice/practicetask.h"
#include "core/scene/canvas.h"
#include "core/scene/framegeometry.h"

namespace vs {

// What the paper shows of a task while the pupil practises, over the background of grid and
// axes: the task's given points, the pupil's answer, the marks of the last check, the hint's
// arrow and the solution.
struct PracticePicture {
    const PracticeTask* task = nullptr;  // nothing is drawn without one (after the last task)
    // The pupil's points (placed on the paper, or typed on the task's grid), in the task's order.
    std::span<const std::optional<GridPoint>> answer;
    int selected = -1;   // the point the arrow keys move, ringed
    GridPoint shift;     // "Verschiebung finden": the shift the sliders set, moving the figure
    bool moving = true;  // the moved figure is drawn (a task on paper has none)
    // The last check's marks: the answer's wrong points ringed in red, or a right answer's points
    // ringed in green.
    std::span<const int> wrongPoints;
    bool right = false;
    int hintPoint = -1;     // the hint: the arrow of this point of the figure
    bool solution = false;  // the right answer with every point's arrow
};

// Draws the picture with its points on the task's grid: a point of half units (x, y) stands at
// x * 25 pixels right of the y axis and y * 25 above the x axis. The canvas starts as a figure
// layer starts (prepareFigureLayer); only drawing calls, nothing is allocated.
void drawPracticeFigure(Canvas& canvas, const FrameGeometry& geometry,
                        const PracticePicture& picture);

// Where a point of the grid is drawn on the paint box, XShift included.
PixelPoint practicePixel(const FrameGeometry& geometry, GridPoint point);

}  // namespace vs
